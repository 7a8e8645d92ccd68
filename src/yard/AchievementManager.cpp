#include "yard/AchievementManager.h"

PLATFORM_REGISTER_COMPONENT(AchievementManager);

void AchievementManager::Init() {
    inited = true;
    AchievementProgress::SetReceiver(
        [this](AchievementType type, int value) { UpdateAchievement(type, value); });
}

void AchievementManager::UpdateAchievement(AchievementType type, int value) {
    if (!inited) return;
    onReport.Raise(type, value);
}

void AchievementManager::OnDestroy() {
    // The receiver holds this manager: it must not outlive it.
    if (inited) AchievementProgress::SetReceiver({});
    Singleton::OnDestroy();
}
