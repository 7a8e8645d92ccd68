#pragma once

#include "framework/Singleton.h"
#include "platform/core/Signal.h"
#include "profile/AchievementProgress.h"

// Counts the progress every subsystem reports. Reports made before Init are dropped, so start-up
// initialises it before the profile is loaded.
class AchievementManager : public Singleton<AchievementManager> {
    PLATFORM_COMPONENT(AchievementManager)
public:
    // The vocabulary lives with the progress call, below every reporter.
    using AchievementType = ::AchievementType;

    bool inited{false};

    // Every report the manager takes, in the order made.
    platform::Signal<AchievementType, int> onReport;

    // Also makes this manager the receiver of AchievementProgress.
    void Init();
    void UpdateAchievement(AchievementType type, int value);

protected:
    void OnDestroy() override;
};
