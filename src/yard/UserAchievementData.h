#pragma once

#include <memory>

#include "data/DataAchievement.h"
#include "data/StoreFields.h"

// One achievement's progress and whether its award was claimed.
struct UserAchievementData {
    int id{0};
    int progress{0};
    bool gotReward{false};

    UserAchievementData() = default;
    explicit UserAchievementData(int id) : id(id) {}

    STORE_FIELDS(id, progress, gotReward)

    // The configured achievement of this id; null when the configuration no longer has it.
    std::shared_ptr<DataAchievement> Data() const;
};
