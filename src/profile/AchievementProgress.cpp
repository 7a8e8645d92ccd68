/*
 * Passes each progress report straight to the one registered receiver, or drops it when none is
 * set.
 */
#include "profile/AchievementProgress.h"

void AchievementProgress::UpdateAchievement(AchievementType type, int value) {
    if (receiver) receiver(type, value);
}

void AchievementProgress::SetReceiver(Receiver next) {
    receiver = std::move(next);
}
