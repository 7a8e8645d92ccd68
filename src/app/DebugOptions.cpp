/*
 * Fills the debug console with two editable numbers and a table of actions that change the
 * profile, yard, achievements, tutorials and language or send test analytics. Register does this
 * once the mode check passes, and its callbacks work on the single options object. The numbers are
 * written to AchievementType and AwardId, which DebugUnlockAchievement and DebugGetReward read, so
 * a number is set before its action is run.
 */
#include "app/DebugOptions.h"

#include <vector>

#include "app/GameManager.h"
#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "framework/TimeUtil.h"
#include "framework/TutorialManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/DebugConsole.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicStatisticsManager.h"
#include "yard/AchievementManager.h"
#include "yard/YardManager.h"

using namespace platform;

namespace {

// Only the initialisation matters: it adds a hook that puts both fields back to their defaults.
// The hook assigns into the existing object, so pointers to it held by console callbacks stay
// valid.
[[maybe_unused]] const bool reset = Runtime::AddReset([] { DebugOptions::Instance() = DebugOptions{}; });

// The order matters: UnlockOneYard takes the first locked id it meets.
constexpr int kYardScenes[] = {1, 2, 3};
constexpr float kLastAchievementType = static_cast<float>(AchievementType::social);
// A float holds whole numbers exactly up to 16777216, so an award id within this limit survives
// the trip through the console's float.
constexpr float kLargestAwardId = 1000000;

// One row of the action table. The category is a reference to one of the class's static strings,
// so a row must not be given a temporary.
struct Operation {
    const char* name;
    const char* label;
    const std::string& category;
    int sort;
    void (DebugOptions::*run)();
};

}  // namespace

DebugOptions& DebugOptions::Instance() {
    static DebugOptions options;
    return options;
}

bool DebugOptions::Available() {
    return Available(DebugConsole::Get());
}

// Both conditions are needed: debug mode with a disabled console, or the reverse, gives no
// options.
bool DebugOptions::Available(const DebugConsole& console) {
    return GameManager::IsDebugMode() && console.enabled();
}

bool DebugOptions::Register(DebugConsole& console) {
    if (!Available(console)) return false;
    DebugOptions* self = &Instance();
    // The value travels as a float and is cut towards zero, so 2.7 selects the enumerator with
    // value 2. The leading :: names the enum, which the field of the same name hides inside the
    // class.
    console.AddNumber(
        "AchievementType", [self] { return static_cast<float>(self->AchievementType); },
        [self](float v) { self->AchievementType = static_cast<::AchievementType>(static_cast<int>(v)); }, 0,
        kLastAchievementType, {K_CATAGORY_ARCHIEVEMENT, 1, "成就ID"});
    static const Operation kOperations[] = {
        {"DebugUnlockAchievement", "解锁成就", K_CATAGORY_ARCHIEVEMENT, 2,
         &DebugOptions::DebugUnlockAchievement},
        {"DebugLogin", "模拟登录", K_CATAGORY_GAME, 1, &DebugOptions::DebugLogin},
        {"DebugAddGachaTicket", "抽卡券 +100", K_CATAGORY_GAME, 2, &DebugOptions::DebugAddGachaTicket},
        {"DebugAddCoin", "金币 +1000", K_CATAGORY_GAME, 3, &DebugOptions::DebugAddCoin},
        {"DebugGetAllItems", "全部解锁(全道具发奖)", K_CATAGORY_GAME, 4, &DebugOptions::DebugGetAllItems},
        {"UnlockOneYard", "解锁单一场景", K_CATAGORY_GAME, 4, &DebugOptions::UnlockOneYard},
        {"DebugSetLoginDay", "激活每日登录", K_CATAGORY_GAME, 5, &DebugOptions::DebugSetLoginDay},
        {"DebugAnimalOut", "设置动物外出", K_CATAGORY_YARD, 1, &DebugOptions::DebugAnimalOut},
        {"DebugAnimalReturn", "设置动物返回", K_CATAGORY_YARD, 2, &DebugOptions::DebugAnimalReturn},
        {"CleanAllPetPlayCounts", "清除宠物互动次数", K_CATAGORY_YARD, 2,
         &DebugOptions::CleanAllPetPlayCounts},
        {"SetAllPetLove99", "宠物好感度 99", K_CATAGORY_YARD, 2, &DebugOptions::SetAllPetLove99},
        {"DebugResetUserData", "重置用户数据", K_CATAGORY_SYSTEM, 1, &DebugOptions::DebugResetUserData},
        {"DebugResetTutorialData", "重置新手教程", K_CATAGORY_SYSTEM, 2,
         &DebugOptions::DebugResetTutorialData},
        {"DebugSkipTutorialData", "跳过新手教程", K_CATAGORY_SYSTEM, 3, &DebugOptions::DebugSkipTutorialData},
        {"DebugGetReward", "获得奖励", K_CATAGORY_AWARD, 2, &DebugOptions::DebugGetReward},
        {"DebugSetLangToUS", "国家(语言)设置为美国", K_CATAGORY_LANGUAGE, 1, &DebugOptions::DebugSetLangToUS},
        {"DebugSetLangToCN", "国家(语言)设置为中国", K_CATAGORY_LANGUAGE, 1, &DebugOptions::DebugSetLangToCN},
        {"StatisticsTestNoArguments", "单抽【无参数据统计示例】", K_CATAGORY_STATISTICS, 1,
         &DebugOptions::StatisticsTestNoArguments},
        {"StatisticsTestWithArguments", "宠物礼包【带参数据统计示例】", K_CATAGORY_STATISTICS, 2,
         &DebugOptions::StatisticsTestWithArguments},
        {"StatisticsTestOnline", "发送在线编辑的数据统计", K_CATAGORY_STATISTICS, 3,
         &DebugOptions::StatisticsTestOnline},
    };
    for (const Operation& op : kOperations) {
        // The award id joins its category where the table reaches it, so the categories keep their order.
        if (op.run == &DebugOptions::DebugGetReward)
            console.AddNumber(
                "AwardId", [self] { return static_cast<float>(self->AwardId); },
                [self](float v) { self->AwardId = static_cast<int>(v); }, 0, kLargestAwardId,
                {K_CATAGORY_AWARD, 1, "奖励ID"});
        // The member pointer is copied into the callback, which therefore does not depend on the
        // loop's reference.
        console.AddAction(op.name, [self, run = op.run] { (self->*run)(); },
                          {op.category, op.sort, op.label});
    }
    return true;
}

void DebugOptions::OpenConsole() {
    if (Available()) DebugConsole::Get().ShowOptions();
}

void DebugOptions::DebugUnlockAchievement() {
    // Adds to the type picked in the console, or to charge while none has been picked.
    AchievementManager::Instance()->UpdateAchievement(AchievementType, 1);
}

void DebugOptions::DebugLogin() {
    AchievementManager::Instance()->UpdateAchievement(::AchievementType::login, 1);
}

void DebugOptions::DebugAddGachaTicket() {
    UserInfoManager::Instance()->AddTicket(100);
}

void DebugOptions::DebugAddCoin() {
    UserInfoManager::Instance()->AddCoin(1000);
}

void DebugOptions::DebugGetAllItems() {
    UserInfoManager::Instance()->DebugUnlockAll();
}

void DebugOptions::UnlockOneYard() {
    // With scene 1 unlocked and 2 and 3 locked, one run unlocks 2 and returns, and the next
    // unlocks 3. The log line is reached only when none of the three is locked.
    for (int id : kYardScenes) {
        if (!YardManager::Instance()->SceneIsUnlock(id)) {
            UserInfoManager::Instance()->UnlockYard(id);
            return;
        }
    }
    Log::Info("--- No Yard locked !! ---");
}

void DebugOptions::DebugSetLoginDay() {
    UserInfoManager* profile = UserInfoManager::Instance();
    // The bonus time is counted back from the last login, not from now: a login on the 10th at
    // 08:00 gives the 9th at 08:00. The save then stores it.
    profile->SetUserNextDailyBonusTime(profile->UserLastLoginTime().AddDays(-1));
    profile->Save();
}

void DebugOptions::DebugAnimalOut() {
    YardManager* yard = YardManager::Instance();
    // Read once, so the animals sent out by one run share the same start time.
    DateTime now = Clock::Now();
    for (const auto& row : ConfigManager::dataYardAnimals.datas) {
        if (!yard->IsAnimalUnlock(row->id)) {
            Log::Info("<color=red>橘猫还没有解锁!! 先去解锁!</color>");
            continue;
        }
        // An animal already out keeps its outing.
        if (yard->IsAnimalOut(row->id)) continue;
        yard->AddOutAnimal(*row, now);
        Log::Info(Lang::Replace("添加外出动物: {0} [{1}]\n 外出时间: {2}",
                                {row->name, std::to_string(row->id), row->outTime}));
        // Runs after each animal added; a locked or already absent one moves on to the next row
        // before reaching it.
        yard->UpdateAnimalOutState();
    }
}

void DebugOptions::DebugAnimalReturn() {
    YardManager* yard = YardManager::Instance();
    // A return time already past: at 12:00:00, going back 1000 seconds gives 11:43:20.
    int64_t backTime = TimeUtil::ConvertDateTimeToInt(Clock::Now().AddSeconds(-RETURN_SECONDS_AGO));
    // By index: the yard's listeners run inside the loop.
    for (size_t i = 0; i < YardManager::yardData.outAnimals.size(); ++i) {
        YardManager::yardData.outAnimals[i].backTime = backTime;
        yard->UpdateAnimalOutState();
    }
    Log::Info("没有找到已经外出的动物");
}

void DebugOptions::CleanAllPetPlayCounts() {
    // The list may hold null entries, which are passed over.
    for (const auto& animal : UserInfoManager::Instance()->UnlockAnimals())
        if (animal) animal->ClearPlayCount();
}

void DebugOptions::SetAllPetLove99() {
    for (const auto& animal : UserInfoManager::Instance()->UnlockAnimals())
        if (animal) animal->SetLoveCount(LOVE_99);
}

void DebugOptions::DebugResetUserData() {
    // Profile and achievements belong to separate managers, so each is reset on its own.
    UserInfoManager::Instance()->ResetUserInfo();
    AchievementManager::Instance()->ResetAllAchievements();
}

void DebugOptions::DebugResetTutorialData() {
    TutorialManager::ResetTutorials();
}

void DebugOptions::DebugSkipTutorialData() {
    TutorialManager::SkipTutorials();
}

void DebugOptions::DebugGetReward() {
    // AwardId is 0 until the console sets it, and is passed on without a check here.
    UserInfoManager::Instance()->AddReward(AwardId);
}

void DebugOptions::DebugSetLangToUS() {
    // Takes a language name, not a code such as en, and does not restart the game itself, unlike
    // the script's language command.
    Lang::SetLang("English");
}

void DebugOptions::DebugSetLangToCN() {
    Lang::SetLang("Chinese");
}

void DebugOptions::StatisticsTestNoArguments() {
    ZorvicStatisticsManager::Instance().GameAnalytics("gacha_one");
}

void DebugOptions::StatisticsTestWithArguments() {
    // Both values are digits but are sent as strings.
    ZorvicStatisticsManager::Instance().GameAnalytics(
        "pet_gift", AnalyticsDictionary{{"pet", std::string("10086")}, {"gift", std::string("233333")}});
}

void DebugOptions::StatisticsTestOnline() {
    ZorvicStatisticsManager::Instance().GameAnalyticsOnline();
}
