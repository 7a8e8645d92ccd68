/*
 * Runs the debug options by name against a started application and reads their effect from the
 * profile, the yard, the tours, the preferences and the recorded analytics. SetUp replaces the
 * statistics manager with one over recording back ends, and TearDown takes it out before the
 * application goes. Options that need a number read it from a value set beforehand through
 * SetNumber. Whether an option saves is part of its behaviour, so several tests reload the profile
 * or compare the file. The last test repeats the calls on a console that is not enabled.
 */
#include "app/DebugOptions.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "SettingsFixture.h"
#include "data/ConfigManager.h"
#include "data/GameConfig.h"
#include "data/Lang.h"
#include "framework/TimeUtil.h"
#include "framework/TutorialManager.h"
#include "platform/core/Clock.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/DebugConsole.h"
#include "platform/services/Preferences.h"
#include "profile/ManualHostedAnalytics.h"
#include "profile/RecordingPlatformAnalytics.h"
#include "profile/UserInfoManager.h"
#include "profile/ZorvicStatisticsManager.h"
#include "yard/AchievementManager.h"
#include "yard/YardManager.h"

using namespace platform;

namespace {

// The options over the application started on the shipped content: a first run, the cat (animal 1)
// the only unlocked animal, scene 1 the only unlocked scene.
class DebugOptionsTest : public app::test::SettingsFixture {
protected:
    void SetUp() override {
        SettingsFixture::SetUp();
        analytics->completeAtOnce = true;
        // Comes after the base SetUp, so it replaces the instance in use once the application has
        // started. The recorder is handed over for good; the tests keep access through the shared
        // analytics state.
        ZorvicStatisticsManager::SetInstance(std::make_unique<ZorvicStatisticsManager>(
            std::make_unique<app::test::RecordingPlatformAnalytics>(analytics),
            std::make_shared<app::test::ManualHostedAnalytics>()));
        ZorvicStatisticsManager::Instance().Init();
        Step();
    }
    void TearDown() override {
        // Goes first, so that the manager made in SetUp does not outlive the application under it.
        ZorvicStatisticsManager::SetInstance(nullptr);
        SettingsFixture::TearDown();
    }
    // A refused name fails with the name printed, but the assertion leaves just this helper: the
    // calling test goes on.
    void Run(const std::string& name) {
        ASSERT_TRUE(DebugConsole::Get().Run(name)) << name;
        Step();
    }
    // The profile as it is on disk.
    static std::string SavedProfile() { return AtomicFile::Read(GameConfig::UserInfoPath()).value_or(""); }
    static UserInfoManager& Profile() { return *UserInfoManager::Instance(); }
    // Returns -1 when the achievement has no row, which keeps a missing row apart from one whose
    // progress is 0.
    static int Progress(int achievement) {
        auto row = AchievementManager::Instance()->GetUserAchievement(achievement);
        return row ? row->progress : -1;
    }

    // Shared with the recorder that the statistics manager owns, so a test can read and clear the
    // events after handing the recorder over.
    std::shared_ptr<app::test::RecordingPlatformAnalytics::State> analytics =
        std::make_shared<app::test::RecordingPlatformAnalytics::State>();
};

TEST_F(DebugOptionsTest, EveryOptionIsListedUnderItsCategoryBySortNumberWithItsLabel) {
    // Compares the whole list in order, so adding, renaming or moving an option means changing it
    // here too. A number option also shows its value and range, as in "0 (0..16)"; 1e+06 is one
    // million printed with six significant digits.
    EXPECT_EQ(DebugConsole::Get().Lines(), (std::vector<std::string>{
                                               "[成就设置]",
                                               "成就ID (AchievementType): 0 (0..16)",
                                               "解锁成就 (DebugUnlockAchievement)",
                                               "[常规操作]",
                                               "模拟登录 (DebugLogin)",
                                               "抽卡券 +100 (DebugAddGachaTicket)",
                                               "金币 +1000 (DebugAddCoin)",
                                               "全部解锁(全道具发奖) (DebugGetAllItems)",
                                               "解锁单一场景 (UnlockOneYard)",
                                               "激活每日登录 (DebugSetLoginDay)",
                                               "[庭院功能]",
                                               "设置动物外出 (DebugAnimalOut)",
                                               "设置动物返回 (DebugAnimalReturn)",
                                               "清除宠物互动次数 (CleanAllPetPlayCounts)",
                                               "宠物好感度 99 (SetAllPetLove99)",
                                               "[系统功能]",
                                               "重置用户数据 (DebugResetUserData)",
                                               "国家(语言)设置为美国 (DebugSetLangToUS)",
                                               "国家(语言)设置为中国 (DebugSetLangToCN)",
                                               "重置新手教程 (DebugResetTutorialData)",
                                               "跳过新手教程 (DebugSkipTutorialData)",
                                               "[获得奖励]",
                                               "奖励ID (AwardId): 0 (0..1e+06)",
                                               "获得奖励 (DebugGetReward)",
                                               "[数据统计]",
                                               "单抽【无参数据统计示例】 (StatisticsTestNoArguments)",
                                               "宠物礼包【带参数据统计示例】 (StatisticsTestWithArguments)",
                                               "发送在线编辑的数据统计 (StatisticsTestOnline)",
                                           }));
}

TEST_F(DebugOptionsTest, CoinsTicketsAndRewardsAreGrantedAndSaved) {
    // Each row holds the exact change it expects, with 0 for the purse that must not move. An
    // awardId of 0 means the row sets no award.
    struct Case {
        std::string option;
        int awardId;
        int coins;
        int tickets;
    } cases[] = {
        {"DebugAddCoin", 0, 1000, 0},
        {"DebugAddGachaTicket", 0, 0, 100},
        {"DebugGetReward", 3, 500, 0},  // the award row "coin_500"
        {"DebugGetReward", 999, 0, 0},  // no such award: nothing
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.option + " " + std::to_string(c.awardId));
        // Differences are compared because the start has already paid some coins and the rows
        // build on each other. After the +1000 row, for example, the "coin_500" row must add
        // exactly 500 to whatever is held by then.
        int coins = Profile().UserCoin();
        int tickets = Profile().UserTickets();
        if (c.awardId) {
            ASSERT_TRUE(DebugConsole::Get().SetNumber("AwardId", static_cast<float>(c.awardId)));
        }
        Run(c.option);
        EXPECT_EQ(Profile().UserCoin() - coins, c.coins);
        EXPECT_EQ(Profile().UserTickets() - tickets, c.tickets);
        // LoadData puts the stored profile in place of the one in memory, so a grant that was not
        // written would fall back to the earlier total.
        int held = Profile().UserCoin();
        Profile().LoadData();
        EXPECT_EQ(Profile().UserCoin(), held) << "saved";
    }
}

TEST_F(DebugOptionsTest, AchievementsAdvanceByTheChosenTypeAndByTheLogin) {
    // Read before anything runs, because the checks look for a step of one from wherever the start
    // left the two achievements.
    int charge = Progress(1), login = Progress(16);
    ASSERT_TRUE(
        DebugConsole::Get().SetNumber("AchievementType", static_cast<float>(AchievementType::charge)));
    // With charge chosen, achievement 1 moves and 16 stays. The login below then moves 16 without
    // using the chosen type.
    Run("DebugUnlockAchievement");
    EXPECT_EQ(Progress(1), charge + 1);
    EXPECT_EQ(Progress(16), login);
    Run("DebugLogin");
    EXPECT_EQ(Progress(16), login + 1);
    // A number beyond the range is clamped and not refused: 99 returns true, and the option ends
    // up at 16, the top of the range.
    EXPECT_TRUE(DebugConsole::Get().SetNumber("AchievementType", 99));
    EXPECT_EQ(DebugOptions::Instance().AchievementType, AchievementType::social) << "kept within the types";
}

TEST_F(DebugOptionsTest, TheYardOptionsSendOutBringBackAndChangeThePetsInMemoryOnly) {
    YardManager* yard = YardManager::Instance();
    ASSERT_TRUE(yard->IsAnimalUnlock(1));
    ASSERT_FALSE(yard->IsAnimalUnlock(2));
    Run("DebugAnimalOut");
    EXPECT_TRUE(yard->IsAnimalOut(1));
    EXPECT_FALSE(yard->IsAnimalOut(2)) << "a locked animal stays";
    EXPECT_TRUE(log.Contains("橘猫还没有解锁"));
    EXPECT_FALSE(yard->CanAnimalComeBack(1));
    // A copy, so that the list as it stands now can be compared with the one after the second run.
    std::vector<OutAnimal> first = YardManager::yardData.outAnimals;

    // Moves the clock so that sending the cat out again would give a different return time. At an
    // unchanged time, a repeated send could produce the same value and go unnoticed.
    Clock::Set(Clock::Now().AddMinutes(1));
    Run("DebugAnimalOut");
    ASSERT_EQ(YardManager::yardData.outAnimals.size(), first.size()) << "an animal out is skipped";
    EXPECT_EQ(YardManager::yardData.outAnimals[0].backTime, first[0].backTime);

    // Does not remove the cat from outAnimals. It moves the return time to 1000 seconds before
    // now, which is enough for CanAnimalComeBack to turn true while the entry stays in the list.
    Run("DebugAnimalReturn");
    EXPECT_TRUE(yard->CanAnimalComeBack(1));
    EXPECT_EQ(YardManager::yardData.outAnimals[0].backTime,
              TimeUtil::ConvertDateTimeToInt(Clock::Now().AddSeconds(-1000)));

    // The same object is read again after each option, so the options have to change the animal in
    // place.
    auto cat = Profile().GetAnimal(1);
    ASSERT_NE(cat, nullptr);
    cat->playCount = 4;
    // Taken after playCount was set in memory, which writes nothing. The file must still match
    // this text once both options have run.
    std::string saved = SavedProfile();
    Run("CleanAllPetPlayCounts");
    EXPECT_EQ(cat->playCount, 0);
    Run("SetAllPetLove99");
    EXPECT_EQ(cat->love, 99);
    EXPECT_EQ(SavedProfile(), saved) << "neither saves";
}

TEST_F(DebugOptionsTest, OneSceneIsUnlockedAtATimeUntilNoneIsLocked) {
    YardManager* yard = YardManager::Instance();
    std::string saved = SavedProfile();
    // Scene 1 is open from the start, so the first run has to open scene 2 and the second scene 3.
    for (int scene : {2, 3}) {
        Run("UnlockOneYard");
        EXPECT_TRUE(yard->SceneIsUnlock(scene)) << scene;
        // On the first pass this demands that scene 3 is still locked, so one run opens one scene.
        // On the second pass the left side is false and the check holds by itself.
        EXPECT_FALSE(scene == 2 && yard->SceneIsUnlock(3));
    }
    EXPECT_EQ(SavedProfile(), saved) << "unlocking does not save";
    Run("UnlockOneYard");
    EXPECT_TRUE(log.Contains("--- No Yard locked !! ---"));
}

TEST_F(DebugOptionsTest, TheLoginDayMakesTheDailyBoardDueAndIsSaved) {
    Run("DebugSetLoginDay");
    // The next bonus is put one day before the last login: a login on the 10th gives the 9th, a
    // time already past, which makes the board due.
    EXPECT_EQ(Profile().UserNextDailyBonusTime(), Profile().UserLastLoginTime().AddDays(-1));
    UserInfoManager::Instance()->LoadData();
    EXPECT_EQ(Profile().UserNextDailyBonusTime(), Profile().UserLastLoginTime().AddDays(-1)) << "read back";
}

TEST_F(DebugOptionsTest, AllItemsThenAResetGiveAFreshProfileAndAchievements) {
    // Serves twice: as the floor that granting all items must exceed, and as the exact count that
    // the reset must return to.
    size_t covers = Profile().UserNoteCovers().size();
    // A fresh profile's coins: the start's sign-in boards have paid some already.
    int coins = Profile().DefaultUserInfo()->coin;
    Run("DebugGetAllItems");
    EXPECT_GT(Profile().UserNoteCovers().size(), covers);
    // The grant has to go through the code that reports progress. After the reset the value must
    // be 0 and not -1, so the achievement keeps its row.
    EXPECT_GT(Progress(11), 0) << "the covers reported their progress";
    Run("DebugResetUserData");
    EXPECT_EQ(Profile().UserNoteCovers().size(), covers);
    EXPECT_EQ(Progress(11), 0);
    EXPECT_EQ(Profile().UserCoin(), coins);
    UserInfoManager::Instance()->LoadData();
    EXPECT_EQ(Profile().UserNoteCovers().size(), covers) << "saved";
}

TEST_F(DebugOptionsTest, TheToursAreResetAndSkippedTogether) {
    using Type = TutorialManager::TutorialType;
    // Skip, reset, skip: the reset has completed tours to undo, and the last row shows that
    // skipping still works after it.
    struct Case {
        std::string option;
        bool complete;
    } cases[] = {
        {"DebugSkipTutorialData", true}, {"DebugResetTutorialData", false}, {"DebugSkipTutorialData", true}};
    for (const Case& c : cases) {
        Run(c.option);
        // Walks the types by number up to and including PetFastPlay. A type added after that one
        // is not covered until this bound moves.
        for (int type = 0; type <= static_cast<int>(Type::PetFastPlay); ++type)
            EXPECT_EQ(TutorialManager::CheckTutorialIsComplete(static_cast<Type>(type)), c.complete)
                << c.option << " " << type;
        // The default of -1 tells a key that is absent from one stored as 0, so a reset has to
        // leave a 0 behind.
        EXPECT_EQ(Preferences::Get().GetInt(TutorialManager::TUTORIAL_YARD, -1), c.complete ? 1 : 0)
            << "stored";
    }
}

TEST_F(DebugOptionsTest, TheLanguageAndTheTestEventsNeedNothingElse) {
    Run("DebugSetLangToUS");
    EXPECT_EQ(Lang::CurLangCode(), "en");
    Run("DebugSetLangToCN");
    EXPECT_EQ(Lang::CurLangCode(), "zh");

    // Drops whatever was recorded up to here, so that indexes 0 and 1 are the two test events.
    analytics->events.clear();
    Run("StatisticsTestNoArguments");
    Run("StatisticsTestWithArguments");
    ASSERT_EQ(analytics->events.size(), 2u);
    EXPECT_EQ(analytics->events[0].name, "gacha_one");
    EXPECT_EQ(analytics->events[1].name, "pet_gift");
    // Both parameters are sent as text although they look like numbers.
    EXPECT_EQ(analytics->events[1].params,
              (AnalyticsDictionary{{"pet", std::string("10086")}, {"gift", std::string("233333")}}));

    // Without the sheet's address and token in the debug settings nothing is fetched or sent.
    Run("StatisticsTestOnline");
    // A fetch would answer later than the single step inside Run, so the count is checked after
    // more of them.
    Step(10);
    EXPECT_EQ(analytics->events.size(), 2u);
}

TEST_F(DebugOptionsTest, TheSettingsEntryOpensTheOptionsPanelWhereATapRunsAnOption) {
    ASSERT_TRUE(settings->btnDebug->node()->activeInHierarchy());
    Tap(settings->btnDebug);
    DebugConsole& console = DebugConsole::Get();
    ASSERT_TRUE(console.optionsShown());
    Node* panel = runtime->scenes().FindNode("DebugConsole");
    ASSERT_NE(panel, nullptr);
    int coins = Profile().UserCoin();
    // Each row's node carries its option's name. An action has a Run child and a number has Up, so
    // renaming these nodes in the panel breaks the lookups here.
    Tap(panel->FindChild("Options")->FindChild("DebugAddCoin")->FindChild("Run"));
    EXPECT_EQ(Profile().UserCoin(), coins + 1000);
    Tap(panel->FindChild("Options")->FindChild("AwardId")->FindChild("Up"));
    // The number starts at 0 and one tap raises it by 1.
    EXPECT_EQ(DebugOptions::Instance().AwardId, 1);
    Tap(panel->FindChild("Header")->FindChild("Close"));
    Step();
    EXPECT_FALSE(console.optionsShown());
}

// What a release build is: a console that is not enabled, whatever the identifier says.
TEST_F(DebugOptionsTest, AReleaseConsoleReachesNoOption) {
    DebugConsole release(false);
    // Makes IsDebugMode true, which the assertion confirms, so the refusals that follow come from
    // the console and not from the identifier.
    Application::SetIdentity("com.zorvic.pawjournal.ota", "pawjournal");
    ASSERT_TRUE(GameConfig::IsDebugMode());
    EXPECT_FALSE(DebugOptions::Available(release));
    EXPECT_FALSE(DebugOptions::Register(release));
    EXPECT_TRUE(release.options().empty());
    int coins = Profile().UserCoin();
    // Takes the names from the shared console, which has the options registered. The release
    // console's own list is empty, and a loop over it would check nothing.
    for (const DebugOption& option : DebugConsole::Get().options()) {
        EXPECT_FALSE(release.Run(option.name)) << option.name;
        EXPECT_FALSE(release.SetNumber(option.name, 1)) << option.name;
    }
    release.ShowOptions();
    EXPECT_FALSE(release.optionsShown());
    EXPECT_EQ(Profile().UserCoin(), coins);
}

}  // namespace
