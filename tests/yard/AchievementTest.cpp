/*
 * Checks achievements from a progress report to the claim of the award, then the panel that lists
 * them. A small generated config gives the records fixed ids, and tests either report progress
 * through the manager or write the fields of a record directly to set up a state. Results are read
 * from the same records, the profile, the store file, and the report and badge lists that the
 * fixture fills. The panel tests build on the same setup and add prefabs; there the records have
 * to be prepared before the panel is shown, because showing it sorts them.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "YardFixture.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/AchievementProgress.h"
#include "yard/AchievementItem.h"
#include "yard/AchievementPanel.h"

using namespace platform;

namespace app::test {
namespace {

// One achievement of every kind (goal 1, paying 10 coins), two more of notepad (goals 3 and 5)
// and three of gacha, achievement and charge with awards to claim.
std::string AchievementRows() {
    std::string rows = "[";
    // The order has to match the Progress enumeration, because the first test turns id - 1 into a
    // Progress value. It also fixes the ids used further down: share is 3, login 14, gacha 15 and
    // achievement 16.
    const char* types[] = {"charge",      "notepad",        "share",     "petUnlock", "buildingUnlock",
                           "yardUnlock",  "tags",           "tape",      "noteCover", "noteTemplate",
                           "chargeCover", "petInteractive", "petReward", "login",     "gacha",
                           "achievement", "social"};
    int id = 1;
    for (const char* type : types) {
        // The trailing comma is valid JSON only because more rows follow the loop.
        rows += R"({"id":)" + std::to_string(id++) + R"(,"type":")" + type +
                R"(","title":"yard_achievement_charge","value":1,"rewardId":"1","rewardCount":10},)";
    }
    // These rows bring the list to 17 + 3 = 20. Row 30 has a count of 0, so the award's own count
    // applies, and row 31 names a reward id that is no number.
    rows +=
        R"({"id":30,"type":"notepad","title":"yard_achievement_notepad","value":3,"rewardId":"1","rewardCount":0},
               {"id":31,"type":"notepad","title":"yard_achievement_notepad","value":5,"rewardId":"x","rewardCount":5},
               {"id":32,"type":"gacha","title":"yard_achievement_gacha","value":5,"rewardId":"2","rewardCount":3,
                "imageRewardLock":"Reward_Ticket_Lock","imageRewardUnlock":"Reward_Ticket_Unlock"}])";
    return rows;
}

class AchievementTest : public YardFixture {
protected:
    std::string Config() override {
        std::string rows = AchievementRows();
        // Award 1 holds 100 coins of its own, so the source of an amount can be told apart: a
        // rewardCount of 10 pays 10, a rewardCount of 0 pays 100.
        return config_test::Document(
            {{"DataAchievement", rows},
             {"DataYardScene", R"([{"id":1},{"id":2}])"},
             {"DataAward", R"([{"id":1,"type":"coin","itemNum":100,"icon":"Icon_Coin"},
                                                        {"id":2,"type":"ticket","itemNum":1,"icon":"Icon_Coupons"},
                                                        {"id":3,"type":"tag","itemID":1}])"}});
    }
    void SetUp() override {
        YardFixture::SetUp();
        // Drops what the base setup may have reported, so a test can compare the whole list with
        // its own reports.
        reports.clear();
        Manager().OnStatusTipsChanged.Connect([this](bool shown) { badges.push_back(shown); });
    }
    static AchievementManager& Manager() { return *AchievementManager::Instance(); }
    // The id must exist, since the result is dereferenced unchecked. It is the live record: tests
    // write to it to reach a state without sending a report.
    static UserAchievementData& Record(int id) { return *Manager().GetUserAchievement(id); }
    static std::string StorePath() { return GameConfig::AchievementDataPath(); }
    // Reads the order from the file instead of from memory. A missing file gives an empty list,
    // while text that is not JSON makes the parser throw and fails the test.
    static std::vector<int> StoredOrder() {
        std::vector<int> ids;
        auto text = AtomicFile::Read(StorePath());
        if (!text) return ids;
        auto doc = nlohmann::json::parse(*text);
        for (const auto& r : doc["achievements"]) ids.push_back(r["id"].get<int>());
        return ids;
    }

    // Badge signals in the order they came, so back() is the current state. It may be read only
    // after at least one signal.
    std::vector<bool> badges;
};

TEST_F(AchievementTest, EveryTypeAdvancesItsOwnAchievements) {
    for (int id = 1; id <= 17; ++id) {
        auto type = static_cast<Progress>(id - 1);
        SCOPED_TRACE(std::string(AchievementManager::TypeName(type)));
        AchievementProgress::UpdateAchievement(type, 1);
        // The completions before it have filled record 16 when its own turn comes. The value is
        // still 1 there because progress stops at the goal.
        EXPECT_EQ(Record(id).progress, 1);
        EXPECT_EQ(AchievementManager::TypeFromName(AchievementManager::TypeName(type)), type);
    }
    EXPECT_EQ(AchievementManager::TypeFromName("Notepad"), std::nullopt);  // names are exact
}

// Goes through the profile and the yard instead of the manager, so it fails when one of these
// actions stops sending its report.
TEST_F(AchievementTest, TheLandedReportersReachIt) {
    Profile().UnlockAnimal(2);  // petUnlock
    Profile().UnlcokYardThing(2);
    Profile().UnlockYard(2);
    Profile().AddReward(3);  // a sticker
    Profile().Login();
    // Animal(2) is dereferenced, so this relies on the unlock at the top of the test.
    Yard().Play(*Animal(2), false);  // petInteractive
    for (int id : {4, 5, 6, 7, 12, 14}) EXPECT_EQ(Record(id).progress, 1) << id;
}

TEST_F(AchievementTest, OneReportCanCompleteSeveralAndEachCompletionReportsOneMore) {
    // Both records are one short of their goals, so a single report of 1 completes three: record 2
    // goes from 0 to 1, record 30 from 2 to 3 and record 31 from 4 to 5.
    Record(30).progress = 2;
    Record(31).progress = 4;
    Manager().UpdateAchievement(Progress::notepad, 1);
    EXPECT_EQ(Record(2).progress, 1);
    EXPECT_EQ(Record(30).progress, 3);
    EXPECT_EQ(Record(31).progress, 5);
    // Three completions: three achievement reports, counted once (goal 1), and the timed event's
    // feed hears each report after it is stored, nested ones first.
    EXPECT_EQ(Record(16).progress, 1);
    EXPECT_EQ(reports, (std::vector<std::pair<Progress, int>>{{Progress::achievement, 1},
                                                              {Progress::achievement, 1},
                                                              {Progress::achievement, 1},
                                                              {Progress::notepad, 1}}));
    // Four completions stand against three achievement reports: completing record 16, itself of
    // the achievement kind, sends no further one.
    EXPECT_EQ(Recorded("achievement_complete"), 4);  // the three and the achievement one
    EXPECT_FALSE(badges.empty());
    EXPECT_TRUE(badges.back());
}

TEST_F(AchievementTest, ProgressStopsAtTheGoal) {
    // One report of 10 is cut separately for each record: record 15 stops at 1 and record 32 at 5.
    Manager().UpdateAchievement(Progress::gacha, 10);
    EXPECT_EQ(Record(15).progress, 1);
    EXPECT_EQ(Record(32).progress, 5);
    Manager().UpdateAchievements("gacha", 3);
    EXPECT_EQ(Record(32).progress, 5);
    // A name that matches no type has nothing to advance; the call just has to return.
    Manager().UpdateAchievements("nothing", 3);
}

TEST_F(AchievementTest, ReportsBeforeInitAreDropped) {
    // Starts the runtime again and loads the config without Init, so the manager is not ready when
    // the two reports arrive, one through the static entry and one directly.
    StartRuntime();
    ASSERT_TRUE(ConfigManager::Instance().InitFromText(Config()));
    AchievementProgress::UpdateAchievement(Progress::charge, 1);
    Manager().UpdateAchievement(Progress::charge, 1);
    EXPECT_FALSE(std::filesystem::exists(StorePath()));
    Manager().Init();
    // Zero after Init shows that the early reports were not kept for later either.
    EXPECT_EQ(Record(1).progress, 0);
}

TEST_F(AchievementTest, TheStoreIsWrittenAtTheFirstReportAndReadBack) {
    EXPECT_FALSE(std::filesystem::exists(StorePath()));
    Manager().UpdateAchievement(Progress::share, 1);
    ASSERT_TRUE(std::filesystem::exists(StorePath()));
    // Init loads again, so the value has to come back through the file.
    Manager().Init();
    EXPECT_EQ(Record(3).progress, 1);
}

TEST_F(AchievementTest, AchievementsConfiguredLaterJoinAStoredList) {
    std::filesystem::create_directories(GameConfig::DataPath());
    // The stored list holds two ids in an order unlike the config's, which shows whose order wins.
    ASSERT_TRUE(
        AtomicFile::Write(StorePath(), R"({"achievements": [{"id": 31, "progress": 4, "gotReward": false},
                                                                    {"id": 1, "progress": 1, "gotReward": true}]})"));
    Manager().Init();
    auto& records = Manager().userAchievements->achievements;
    // Two stored records plus the 18 configured ones missing from the file.
    ASSERT_EQ(records.size(), 20u);
    EXPECT_EQ(records[0]->id, 31);
    EXPECT_EQ(records[0]->progress, 4);
    EXPECT_TRUE(records[1]->gotReward);
    // Stored records keep their places and the missing ones follow in config order. Id 1 is stored
    // already, so the first one added is 2.
    EXPECT_EQ(records[2]->id, 2);

    // Cut off in the middle of the array. Init has to fall back to a fresh list, so record 31
    // drops from 4 to 0.
    ASSERT_TRUE(AtomicFile::Write(StorePath(), "[1, 2"));
    Manager().Init();
    EXPECT_EQ(Manager().userAchievements->achievements.size(), 20u);
    EXPECT_EQ(Record(31).progress, 0);
}

TEST_F(AchievementTest, AClaimPaysOnceAndShowsTheAward) {
    // Completes both gacha records, with goals 1 and 5. Claiming one therefore leaves the other
    // waiting.
    Manager().UpdateAchievement(Progress::gacha, 5);
    Manager().ReceiveReward(Record(32));
    EXPECT_TRUE(Record(32).gotReward);
    EXPECT_EQ(Profile().UserTickets(), 3);
    EXPECT_NE(manager->GetSubPanel("AwardPanel", true), nullptr);
    EXPECT_EQ(Recorded("achievement_reward"), 1);
    EXPECT_TRUE(badges.back());  // the gacha achievement of goal 1 still waits
    // The record is marked as claimed, so a second call pays nothing and logs no second event.
    Manager().ReceiveReward(Record(32));
    EXPECT_EQ(Profile().UserTickets(), 3);
    EXPECT_EQ(Recorded("achievement_reward"), 1);
}

TEST_F(AchievementTest, ClaimsOfOwnCountAndOfABadAwardStillMarkTheAchievement) {
    Record(30).progress = 3;
    Record(31).progress = 5;
    Manager().ReceiveReward(Record(30));
    EXPECT_EQ(Profile().UserCoin(), 100);  // count 0: the award's own
    // The reward id "x" leads to no award. The record is still marked, so it does not stay
    // claimable, and the coins remain at 100.
    Manager().ReceiveReward(Record(31));
    EXPECT_TRUE(Record(31).gotReward);
    EXPECT_EQ(Profile().UserCoin(), 100);
    // Not complete: nothing to claim.
    Manager().ReceiveReward(Record(2));
    EXPECT_FALSE(Record(2).gotReward);
}

TEST_F(AchievementTest, TheBadgeShowsWhileACompletedOneIsUnclaimed) {
    Manager().RefreshStatus(false);
    // Exactly one signal: a refresh reports false too, and nothing came before it.
    EXPECT_EQ(badges, std::vector<bool>{false});
    Record(3).progress = 1;
    Manager().RefreshStatus(false);
    EXPECT_EQ(badges.back(), true);
    Record(3).gotReward = true;
    Manager().RefreshStatus(false);
    EXPECT_EQ(badges.back(), false);
    // No completed record is waiting here, so true comes from the argument, which turns the badge
    // on whatever the records say.
    Manager().RefreshStatus(true);
    EXPECT_EQ(badges.back(), true);
}

TEST_F(AchievementTest, ResetBringsEveryRecordBack) {
    Manager().UpdateAchievement(Progress::login, 1);
    Record(14).gotReward = true;
    // Progress and the claimed mark must both go back; with the mark left, a new completion could
    // not be claimed.
    Manager().ResetAllAchievements();
    EXPECT_EQ(Record(14).progress, 0);
    EXPECT_FALSE(Record(14).gotReward);
}

// --- the panel ------------------------------------------------------------------------------------

class AchievementPanelTest : public AchievementTest {
protected:
    void SetUp() override {
        AchievementTest::SetUp();
        // The prefabs and the atlas must be registered before a test shows the panel.
        AddShippedPrefab("AchievementPanel");
        AddShippedPrefab("AchievementItem");
        AddShippedPrefab("MessageBox");
        UseAtlas("Achievement_Icon");
    }
    // Shown, and past its opening move.
    AchievementPanel* Show() {
        auto* panel = UIManager::ShowPanel<AchievementPanel>();
        Step(40);
        return panel;
    }
    // The panel keeps ownership. Fetch the row again after a claim, since the list is sorted anew;
    // a bad index throws instead of reading past the end.
    static AchievementItem* Row(AchievementPanel* panel, size_t i) { return panel->itemList.at(i).get(); }
    // A missing reference counts as not shown, so an expectation of false also holds for a field
    // that is null.
    static bool Shown(const Ref<Node>& node) { return node && node->activeSelf(); }
    template <class T>
    static bool Shown(const Ref<T>& c) {
        return c && c->node()->activeSelf();
    }
};

TEST_F(AchievementPanelTest, ListsUnclaimedCompletedFirstAndKeepsThatOrder) {
    // A: claimed (1), B: in progress (2), C: complete (3).
    Record(1).progress = 1;
    Record(1).gotReward = true;
    Record(3).progress = 1;
    auto* panel = Show();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->itemList.size(), 20u);
    // Three groups in order: complete and unclaimed (3), in progress (2 is the first of them),
    // claimed (1).
    EXPECT_EQ(Row(panel, 0)->userData->id, 3);
    EXPECT_EQ(Row(panel, 1)->userData->id, 2);
    EXPECT_EQ(Row(panel, 19)->userData->id, 1);
    EXPECT_EQ(Row(panel, 0)->node()->name(), "ACHI_3_share");
    // Showing the panel also reorders the manager's own list, so a save afterwards writes the
    // order seen on screen.
    Manager().SaveUserAchievements();
    auto order = StoredOrder();
    ASSERT_EQ(order.size(), 20u);
    EXPECT_EQ(order.front(), 3);
    EXPECT_EQ(order.back(), 1);
}

TEST_F(AchievementPanelTest, ARowShowsItsStateAndClaimsByItsButton) {
    Record(32).progress = 2;
    Record(15).progress = 1;
    auto* panel = Show();
    AchievementItem* gacha = nullptr;
    AchievementItem* done = nullptr;
    // Rows are looked up by id because the sort decides their places.
    for (auto& row : panel->itemList) {
        if (row->userData->id == 32) gacha = row.get();
        if (row->userData->id == 15) done = row.get();
    }
    ASSERT_TRUE(gacha && done);
    EXPECT_EQ(gacha->m_progress->text(), "(2/5)");
    EXPECT_TRUE(Shown(gacha->m_progress));
    EXPECT_FALSE(Shown(gacha->m_progressCompleted));
    EXPECT_TRUE(Shown(gacha->m_imgDisable));
    EXPECT_FALSE(Shown(gacha->m_imgEnable));
    EXPECT_TRUE(Shown(gacha->m_background));
    EXPECT_NE(gacha->m_title->text().find("<color=#FF0000>5</color>"), std::string::npos);
    EXPECT_NE(gacha->m_imgDisable->sprite(), nullptr);

    EXPECT_TRUE(Shown(done->m_progressCompleted));
    EXPECT_TRUE(Shown(done->m_imgEnable));
    // Claims through the button, so the tap, the payment and the new sort run as one path.
    Tap(done->m_progressCompleted);
    EXPECT_TRUE(Record(15).gotReward);
    EXPECT_EQ(Profile().UserCoin(), 10);
    // The list is sorted again: the claimed row went last, grey.
    AchievementItem* last = Row(panel, panel->itemList.size() - 1);
    EXPECT_EQ(last->userData->id, 15);
    EXPECT_TRUE(Shown(last->m_imgFinished));
    EXPECT_TRUE(Shown(last->m_backgroundFinish));
    EXPECT_FALSE(Shown(last->m_background));
    EXPECT_FALSE(Shown(last->m_progressCompleted));
    // rfind from position 0 returns 0 only when the title starts with this tag.
    EXPECT_EQ(last->m_title->text().rfind("<color=#494949>", 0), 0u);

    // A report reaches the row showing its record.
    for (auto& row : panel->itemList)
        if (row->userData->id == 32) gacha = row.get();
    // 2 + 1 out of 5. The text has to change without the panel being shown again.
    Manager().UpdateAchievement(Progress::gacha, 1);
    EXPECT_EQ(gacha->m_progress->text(), "(3/5)");
}

TEST_F(AchievementPanelTest, WithoutATimedEventOnlyTheAchievementTabShows) {
    auto* panel = Show();
    EXPECT_FALSE(Shown(panel->eventButton));
    EXPECT_TRUE(Shown(panel->categorySelects[0]));
    EXPECT_FALSE(Shown(panel->categorySelects[1]));
    EXPECT_TRUE(Shown(panel->achievementObjects[0]));
    EXPECT_FALSE(Shown(panel->eventObjects[0]));
    // The tab can be switched from code even while its button is hidden.
    panel->SetCategory(1);
    EXPECT_FALSE(Shown(panel->achievementObjects[0]));
    EXPECT_TRUE(Shown(panel->eventObjects[0]));
}

}  // namespace
}  // namespace app::test
