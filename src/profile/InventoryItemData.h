#pragma once

#include "data/StoreFields.h"

// A consumable of the profile and how many the user holds.
struct InventoryItemData {
    int id{0};
    int count{0};

    InventoryItemData() = default;
    InventoryItemData(int id, int count) : id(id), count(count) {}

    STORE_FIELDS(id, count)
};
