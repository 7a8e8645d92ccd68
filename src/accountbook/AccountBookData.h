#pragma once

#include <string>

#include "data/StoreFields.h"

// One account book. `property` uses the notebook's numbers: 0 public, 1 private.
struct AccountBookData {
    static constexpr int kPublic = 0;
    static constexpr int kPrivate = 1;

    int id{0};
    std::string name;
    int iconID{0};  // DataAccountCover id
    int property{kPublic};

    // The gates ask for the PIN on exactly 1; the lock icons show for anything above 0.
    bool IsPrivate() const { return property == kPrivate; }
    bool ShowsLock() const { return property > 0; }

    STORE_FIELDS(id, name, iconID, property)
};
