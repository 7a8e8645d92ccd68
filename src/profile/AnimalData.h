#pragma once

#include "data/StoreFields.h"

// An animal unlocked in the yard. `clean` 0 is dirty; anything else washed.
struct AnimalData {
    int id{0};
    int love{0};
    int playCount{0};
    int clean{0};

    AnimalData() = default;
    explicit AnimalData(int id) : id(id) {}

    STORE_FIELDS(id, love, playCount, clean)
};
