#pragma once

#include <string>

#include "data/StoreFields.h"

// One income or expense kind of the user; the list it sits in gives its direction.
struct KindItemData {
    // The DataSystemKind id for a system kind, the DataCreateKind id of its icon for a custom one.
    int id{0};
    std::string kindName;
    int iconID{0};
    bool isSystem{false};
    // Display order within the direction; equal indexes keep list order.
    int index{0};

    STORE_FIELDS(id, kindName, iconID, isSystem, index)
};
