/*
 * Looks the achievement up by id on each call and keeps no copy.
 */
#include "yard/UserAchievementData.h"

#include "data/ConfigManager.h"

std::shared_ptr<DataAchievement> UserAchievementData::Data() const {
    return ConfigManager::dataAchievements.Get(id);
}
