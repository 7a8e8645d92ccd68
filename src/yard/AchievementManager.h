#pragma once

#include "framework/Singleton.h"
#include "platform/core/Signal.h"

// Counts the progress every subsystem reports. Reports made before Init are dropped, so start-up
// initialises it before the profile is loaded.
class AchievementManager : public Singleton<AchievementManager> {
    PLATFORM_COMPONENT(AchievementManager)
public:
    // The progress vocabulary; achievement and timed-event rows name their type by these names.
    enum class AchievementType {
        charge = 0,
        notepad = 1,
        share = 2,
        petUnlock = 3,
        buildingUnlock = 4,
        yardUnlock = 5,
        tags = 6,
        tape = 7,
        noteCover = 8,
        noteTemplate = 9,
        chargeCover = 10,
        petInteractive = 11,
        petReward = 12,
        login = 13,
        gacha = 14,
        achievement = 15,
        social = 16,
    };

    bool inited{false};

    // Every report the manager takes, in the order made.
    platform::Signal<AchievementType, int> onReport;

    void Init();
    void UpdateAchievement(AchievementType type, int value);
};
