#include "yard/AchievementManager.h"

PLATFORM_REGISTER_COMPONENT(AchievementManager);

void AchievementManager::Init() {
    inited = true;
}

void AchievementManager::UpdateAchievement(AchievementType type, int value) {
    if (!inited) return;
    onReport.Raise(type, value);
}
