#pragma once

#include <memory>

#include "data/DataTimeEventItem.h"
#include "data/StoreFields.h"

// One task of the held timed event: its progress and whether it was claimed.
struct UserTimeEventItem {
    int id{0};
    int progress{0};
    bool gotReward{false};

    UserTimeEventItem() = default;
    explicit UserTimeEventItem(int id) : id(id) {}

    STORE_FIELDS(id, progress, gotReward)

    // The first configured task of this id; null when the configuration no longer has it.
    std::shared_ptr<DataTimeEventItem> Data() const;
};
