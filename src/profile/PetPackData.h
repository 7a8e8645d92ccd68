#pragma once

#include <string>
#include <vector>

#include "data/StoreFields.h"

// A reward box and the item ids, as decimal texts, it has already given.
struct PetPackData {
    int id{0};
    std::vector<std::string> packs;

    STORE_FIELDS(id, packs)
};
