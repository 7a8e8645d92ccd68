#pragma once

#include <optional>
#include <string>

#include "data/StoreFields.h"
#include "platform/core/DateTime.h"

// One income or expense entry. The kind is copied at entry time, so renaming or deleting a kind
// later leaves the entries as they were written.
struct ChargeItemData {
    int bookID{0};
    // A system kind's localization key, or the user's own name for a custom kind.
    std::string kind;
    std::string kindIcon;
    bool kindIsSystem{false};
    platform::DateTime date{};
    float expense{0};
    float income{0};
    std::optional<std::string> note;
    int currency{0};

    STORE_FIELDS(bookID, kind, kindIcon, kindIsSystem, date, expense, income, note, currency)
};
