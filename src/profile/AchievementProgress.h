#pragma once

#include <functional>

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

// The one progress call every subsystem reports to. The yard's AchievementManager counts the
// reports; it lives above the reporters, so it registers itself here when it is initialised, and
// reports made before that are dropped.
class AchievementProgress {
public:
    using Receiver = std::function<void(AchievementType type, int value)>;

    static void UpdateAchievement(AchievementType type, int value);
    // An empty receiver stops the reports (the manager going away).
    static void SetReceiver(Receiver receiver);

private:
    static inline Receiver receiver{};
};
