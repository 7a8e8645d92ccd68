#pragma once

#include <cstdint>

#include "data/StoreFields.h"

// An animal away from the yard and the moment (milliseconds of the local clock reading) from
// which it may come back.
struct OutAnimal {
    int id{0};
    int64_t backTime{0};

    STORE_FIELDS(id, backTime)
};
