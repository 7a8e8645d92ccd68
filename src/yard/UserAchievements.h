#pragma once

#include <memory>
#include <vector>

#include "data/StoreFields.h"
#include "yard/UserAchievementData.h"

// The achievement store "AchievementData.json": one record per configured achievement, first in
// configuration order, then in the order the achievement panel last sorted them.
struct UserAchievements {
    std::vector<std::shared_ptr<UserAchievementData>> achievements;

    STORE_FIELDS(achievements)

    bool Save() const;
};
