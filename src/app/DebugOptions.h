#pragma once

#include <string>

#include "profile/AchievementProgress.h"

namespace platform {
class DebugConsole;
}

// The options the debug console lists in debug builds: two fields and the operations that grant,
// unlock, reset, drive the yard's outings and the sign-in board, switch the language and send test
// analytics events. A release build registers none of them.
class DebugOptions {
public:
    static inline const std::string K_CATAGORY_ARCHIEVEMENT{"成就设置"};
    static inline const std::string K_CATAGORY_GAME{"常规操作"};
    static inline const std::string K_CATAGORY_YARD{"庭院功能"};
    static inline const std::string K_CATAGORY_SYSTEM{"系统功能"};
    static inline const std::string K_CATAGORY_STATISTICS{"数据统计"};
    static inline const std::string K_CATAGORY_AWARD{"获得奖励"};
    // The two language options have no category of their own; they are listed with the system's.
    static inline const std::string K_CATAGORY_LANGUAGE{K_CATAGORY_SYSTEM};

    static constexpr int LOVE_99{99};
    static constexpr int RETURN_SECONDS_AGO{1000};

    // --- fields ----------------------------------------------------------------------------------
    ::AchievementType AchievementType{::AchievementType::charge};
    int AwardId{0};

    // --- the one options object of the run --------------------------------------------------------
    static DebugOptions& Instance();
    // The console and its options exist only in debug mode on a debug build.
    static bool Available();
    static bool Available(const platform::DebugConsole& console);
    // Lists every option in `console`; false, adding nothing, when not Available.
    static bool Register(platform::DebugConsole& console);
    // The settings' debug entry: the console on its options tab.
    static void OpenConsole();

    // --- operations ------------------------------------------------------------------------------
    void DebugUnlockAchievement();
    void DebugLogin();
    void DebugAddGachaTicket();
    void DebugAddCoin();
    void DebugGetAllItems();
    // Unlocks the first locked of scenes 1, 2, 3. Not saved: the next save of the profile keeps it.
    void UnlockOneYard();
    void DebugSetLoginDay();
    // Every unlocked animal that is not out goes out now.
    void DebugAnimalOut();
    // Every animal that is out may come back at once. The yard store is saved only by the yard's own
    // next save.
    void DebugAnimalReturn();
    // In memory only: the profile is saved by the next operation that saves it.
    void CleanAllPetPlayCounts();
    void SetAllPetLove99();
    void DebugResetUserData();
    void DebugResetTutorialData();
    void DebugSkipTutorialData();
    void DebugGetReward();
    void DebugSetLangToUS();
    void DebugSetLangToCN();
    void StatisticsTestNoArguments();
    void StatisticsTestWithArguments();
    void StatisticsTestOnline();
};
