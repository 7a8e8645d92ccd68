/*
 * Grants awards from the test configuration and checks what reaches the player's profile, the
 * achievement reports, the analytics events and the number of saves. An award can be given as a
 * row, a list of rows, an id or a text of ids, and the form decides how often the profile is
 * saved. Most tests share one pattern: clear the records, grant, then compare the profile and the
 * records. Loaded rows are shared, so a write into one lasts until the configuration is read
 * again.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <optional>

#include "profile/ProfileFixture.h"

using namespace platform;
using app::test::EventList;
using app::test::Progress;
using app::test::Reports;

namespace {

class AwardRoadTest : public app::test::ProfileFixture {};

// Walks a table of award kinds and grants each award twice to a fresh profile. Coins, tickets and
// consumables add up, as in 7 then 14 for a coin override of 7, while covers, tags, scenes and
// other owned ids are added once and leave the list unchanged the second time.
TEST_F(AwardRoadTest, EveryAwardKindGrantsItsEffectOnceAndReportsWhenNew) {
    struct Case {
        int award;
        int overrideCount;
        // The part of the profile the award changes, read back as a list.
        std::function<std::vector<int>(const UserInfo&)> read;
        std::vector<int> once;   // after the first grant
        std::vector<int> twice;  // after the second
        std::optional<Progress> progress;
        std::string event;
    };
    // Builds a reader from a member pointer, so one table column can cover every profile list of
    // ids.
    auto list = [](std::vector<int> UserInfo::*member) {
        return [member](const UserInfo& u) { return u.*member; };
    };
    auto coin = [](const UserInfo& u) { return std::vector<int>{u.coin}; };
    auto tickets = [](const UserInfo& u) { return std::vector<int>{u.tickets}; };
    auto inventory = [](const UserInfo& u) {
        // Flattened to id, count, id, count, so {7, 4} means four of item 7.
        std::vector<int> flat;
        for (const auto& item : u.inventoryItems) flat.insert(flat.end(), {item->id, item->count});
        return flat;
    };
    const Case cases[] = {
        {1, 0, coin, {50}, {100}, {}, ""},
        {1, 7, coin, {7}, {14}, {}, ""},
        {1, -3, coin, {50}, {100}, {}, ""},  // only a count above 0 overrides
        {2, 0, tickets, {1}, {2}, {}, ""},   // itemNum 0 counts as 1
        {2, 4, tickets, {4}, {8}, {}, ""},
        {114, 9, inventory, {7, 2}, {7, 4}, {}, ""},  // the row's count, whatever the override
        {101, 0, list(&UserInfo::userAccountCovers), {2}, {2}, Progress::chargeCover, ""},
        {102, 0, list(&UserInfo::userNoteCovers), {2}, {2}, Progress::noteCover, ""},
        {103, 0, list(&UserInfo::userSystemTemplates), {6}, {6}, Progress::noteTemplate, ""},
        {104, 5, list(&UserInfo::userNoteTags), {2}, {2}, Progress::tags, ""},
        {105, 0, list(&UserInfo::userNoteTape), {2}, {2}, Progress::tape, ""},
        {106, 0, list(&UserInfo::unlockScenes), {2}, {2}, Progress::yardUnlock, ""},
        {107, 0, list(&UserInfo::userPhotoFrames), {2}, {2}, {}, ""},
        {108, 0, list(&UserInfo::userPhotoShapes), {2}, {2}, {}, ""},
        {109, 0, list(&UserInfo::userNoteBgs), {2}, {2}, {}, ""},
        {110, 0, list(&UserInfo::userNoteLine), {2}, {2}, {}, ""},
        {111, 0, list(&UserInfo::userNotePen), {2}, {2}, {}, ""},
        {112, 0, list(&UserInfo::ownThings), {11}, {11}, {}, "building_get"},
        {113, 0, list(&UserInfo::ownAnimals), {21}, {21}, {}, "pet_get"},
    };
    for (const auto& c : cases) {
        // Gives each case an empty profile and newly read rows; the records are then cleared so
        // that nothing from the start-up is counted.
        Restart();
        ClearRecords();
        Manager().AddReward(Award(c.award), c.overrideCount);
        EXPECT_EQ(c.read(Profile()), c.once) << c.award << " x" << c.overrideCount;
        // Also used after the second grant, where it must still match because an owned id reports
        // nothing more.
        Reports expected;
        if (c.progress) expected.emplace_back(*c.progress, 1);
        EXPECT_EQ(reports, expected) << c.award;
        if (c.event.empty()) {
            EXPECT_TRUE(Events().empty()) << c.award;
        } else {
            std::string param = c.event == "pet_get" ? "pet" : "building";
            EXPECT_EQ(Events(), (EventList{{c.event, {{param, Award(c.award).itemID}}}})) << c.award;
        }
        // Granting a single row saves exactly once, whether or not it gives something new.
        EXPECT_EQ(saves, 1) << c.award;

        // Granting again: counts add up, an owned id gives and reports nothing.
        Manager().AddReward(Award(c.award), c.overrideCount);
        EXPECT_EQ(c.read(Profile()), c.twice) << c.award;
        EXPECT_EQ(reports, expected) << c.award;
        EXPECT_EQ(Events().size(), c.event.empty() ? 0u : 1u) << c.award;
        EXPECT_EQ(saves, 2) << c.award;
    }
    // Each restart reads the configuration again; one grant writes into the row it read.
    Restart();
    // The row is configured with itemNum 0; the grant counts that as 1 and stores the 1 in the
    // row.
    Manager().AddReward(Award(2));
    EXPECT_EQ(Award(2).itemNum, 1);  // the only write into a loaded row
}

TEST_F(AwardRoadTest, AThingOrAnimalAwardIsOwnedButNotUnlocked) {
    EXPECT_TRUE(Manager().CanGetAward(Award(112)));
    Manager().AddReward(Award(112));
    Manager().AddReward(Award(113));
    EXPECT_TRUE(Profile().unlockThings.empty());
    EXPECT_TRUE(Profile().unlockAnimals.empty());
    // The unlock lists are still empty here, so ownership alone is enough to refuse the award.
    EXPECT_FALSE(Manager().CanGetAward(Award(112)));
    EXPECT_FALSE(Manager().CanGetAward(Award(113)));
}

TEST_F(AwardRoadTest, AnUnknownTypeGrantsNothingButStillSaves) {
    for (int award : {115, 116}) {  // an empty type, and a type in the wrong letter case
        Restart();
        ClearRecords();
        // The count of 3 has no effect, since no known type takes it.
        Manager().AddReward(Award(award), 3);
        EXPECT_EQ(Profile().coin, 0);
        EXPECT_TRUE(reports.empty());
        EXPECT_EQ(saves, 1);
    }
}

TEST_F(AwardRoadTest, ListsAndIdTextsGrantInOrderAndSaveAfterEachAndAtTheEnd) {
    // Tag 2, tag 3, then tag 2 again, which is already owned: two reports, but three saves for the
    // three grants and one at the end make 4.
    Manager().AddReward(ConfigManager::dataAwards.GetDataAwards("104,117,104"));
    EXPECT_EQ(Profile().userNoteTags, (std::vector<int>{2, 3}));
    EXPECT_EQ(reports, (Reports{{Progress::tags, 1}, {Progress::tags, 1}}));
    EXPECT_EQ(saves, 4);

    ClearRecords();
    // The space is accepted. Two grants and the final save make 3.
    Manager().AddReward("1, 999,2");  // an id no row has is skipped
    EXPECT_EQ(Profile().coin, 50);
    EXPECT_EQ(Profile().tickets, 1);
    EXPECT_EQ(saves, 3);

    ClearRecords();
    // An id takes the same path as a list: one save for the grant and one at the end, where a row
    // passed directly saves once.
    Manager().AddReward(105);
    EXPECT_EQ(Profile().userNoteTape, (std::vector<int>{2}));
    EXPECT_EQ(saves, 2);

    // Nothing to grant: nothing is saved.
    ClearRecords();
    // A semicolon does not separate ids, so "1;2" does not even grant award 1 and the coins stay
    // at 50.
    for (const char* text : {"", "999", "1;2"}) Manager().AddReward(text);
    Manager().AddReward(std::vector<std::shared_ptr<DataAward>>{});
    EXPECT_EQ(saves, 0);
    EXPECT_EQ(Profile().coin, 50);
}

TEST_F(AwardRoadTest, AnIdTextThatDoesNotParseIsLoggedByName) {
    // One bad id voids the whole text: 101 is valid but is not granted either.
    Manager().AddReward("101,two");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "101,two"));
    EXPECT_TRUE(Profile().userAccountCovers.empty());
    EXPECT_EQ(saves, 0);
}

TEST_F(AwardRoadTest, ARefundGrantsCoinsThroughACopyOfTheCoinAward) {
    // The refund amount is written into the copy. Written into the shared row, it would stay there
    // for later grants, which the last two checks rule out.
    auto card = DataAward::DeepCopy(Award(UserInfoManager::AWARD_ID_COIN));
    card->refundNum = 15;
    // The refund is passed as the override count, so 15 coins are granted instead of the row's 50.
    Manager().AddReward(*card, card->refundNum);
    EXPECT_EQ(Profile().coin, 15);
    EXPECT_TRUE(
        log.Contains(LogLevel::Info, "获得奖励 [1] : <color=orange>coin</color>  ItemID:[0]  Count: 15"));
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Refund: 15"));
    EXPECT_EQ(Award(1).refundNum, 0);
    EXPECT_EQ(Award(1).itemNum, 50);
}

TEST_F(AwardRoadTest, CanGetAwardIsTrueOnlyForWhatTheProfileCanStillTake) {
    struct Case {
        int award;
        bool before;
        bool after;  // once granted
    } cases[] = {
        {1, true, true},     {2, true, true},     {101, true, false},  {102, true, false},
        {103, true, false},  {104, true, false},  {105, true, false},  {106, true, false},
        {109, true, false},  {110, true, false},  {111, true, false},  {112, true, false},
        {113, true, false},  {107, false, false},  // frames, shapes and consumables always become refunds
        {108, false, false}, {114, false, false}, {115, false, false},
    };
    // All cases share one profile without a restart, which works because no award appears twice
    // and earlier grants do not touch later ones.
    for (const auto& c : cases) {
        EXPECT_EQ(Manager().CanGetAward(Award(c.award)), c.before) << c.award;
        Manager().AddReward(Award(c.award));
        EXPECT_EQ(Manager().CanGetAward(Award(c.award)), c.after) << c.award;
    }
}

TEST_F(AwardRoadTest, ProgressBeforeTheAchievementsAreInitialisedIsDropped) {
    StartRuntime();  // the configuration is read, the managers are not started yet
    ASSERT_TRUE(ConfigManager::Instance().InitFromText(app::test::ProfileConfig()));
    std::vector<Progress> heard;
    // Connected before the manager is initialised, so an early report would be heard if it were
    // passed on.
    AchievementManager::Instance()->onReport.Connect([&](Progress type, int) { heard.push_back(type); });
    // The tag is granted but its report is lost, not queued: after Init only the one from award
    // 117 arrives.
    Manager().AddReward(Award(104));
    EXPECT_TRUE(heard.empty());
    AchievementManager::Instance()->Init();
    Manager().AddReward(Award(117));
    EXPECT_EQ(heard, (std::vector<Progress>{Progress::tags}));
}

TEST_F(AwardRoadTest, DebugUnlockAllGrantsEveryConfiguredAward) {
    Manager().DebugUnlockAll();
    // Refers to the live profile, so the checks after UnlockYard see the new scene without
    // fetching it again.
    const UserInfo& u = Profile();
    EXPECT_EQ(u.coin, 50);
    EXPECT_EQ(u.tickets, 1);
    EXPECT_EQ(u.userNoteTags, (std::vector<int>{2, 3}));
    EXPECT_EQ(u.ownAnimals, (std::vector<int>{21}));
    EXPECT_EQ(u.inventoryItems.size(), 1u);
    // One save per configured row and no extra one at the end, unlike granting a list; rows of an
    // unknown type count too.
    EXPECT_EQ(saves, static_cast<int>(ConfigManager::dataAwards.datas.size()));

    // A scene the table has is unlocked with its progress and not saved; an unknown one is skipped.
    ClearRecords();
    Manager().UnlockYard(1);
    Manager().UnlockYard(99);
    // Scene 2 came from award 106 above, and scene 1 is appended after it.
    EXPECT_EQ(u.unlockScenes, (std::vector<int>{2, 1}));
    EXPECT_EQ(reports, (Reports{{Progress::yardUnlock, 1}}));
    EXPECT_EQ(saves, 0);
}

}  // namespace
