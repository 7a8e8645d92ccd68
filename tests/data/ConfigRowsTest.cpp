/*
 * Checks the row queries of the configuration tables against small JSON tables written into each
 * test. The fixture's Load fills ConfigManager's shared tables, after which the tests call the
 * same getters the application uses and compare the ids that come back, order included. Tests of
 * malformed text also record the log, because a refused value has to be reported as well as
 * skipped. Where chance is involved, the random generator is seeded so that the outcome can be
 * predicted or repeated.
 */
#include <gtest/gtest.h>

#include <set>

#include "ConfigFixture.h"
#include "data/RecommendList.h"
#include "platform/core/Log.h"

using config_test::ConfigTest;
using platform::DateTime;

namespace {

// Reduces rows to their ids, so that one comparison covers which rows were returned, their order
// and any repeats.
template <class Rows>
std::vector<int> Ids(const Rows& rows) {
    std::vector<int> ids;
    for (const auto& row : rows) ids.push_back(row->id);
    return ids;
}

}  // namespace

TEST_F(ConfigTest, CategoryFiltersKeepTableOrderAndExactNames) {
    ASSERT_TRUE(Load({
        {"DataSystemKind",
         R"([{"id": 1, "type": 1}, {"id": 2, "type": 0}, {"id": 3, "type": 2}, {"id": 4, "type": 0}])"},
        {"DataCreateKind", R"([{"id": 1, "type": 0, "kind": "fun"}, {"id": 2, "type": 0, "kind": "Food"},
                               {"id": 3, "type": 1, "kind": "fun"}, {"id": 4, "type": 0, "kind": "food"},
                               {"id": 5, "type": 0, "kind": "fun"}, {"id": 6, "type": 2, "kind": "fun"}])"},
        {"DataLogin",
         R"([{"id": 1, "type": 2}, {"id": 2, "type": 1}, {"id": 3, "type": 3}, {"id": 4, "type": 1}])"},
    }));
    // Type 0 is an expense and type 1 an income; row 3, with type 2, belongs to neither list.
    EXPECT_EQ(Ids(ConfigManager::dataSystemKinds.GetExpenseDatas()), (std::vector<int>{2, 4}));
    EXPECT_EQ(Ids(ConfigManager::dataSystemKinds.GetIncomeDatas()), (std::vector<int>{1}));
    // Both columns must match: row 2 is spelled "Food" and fits no kind, row 3 is an income, and
    // row 6 has type 2.
    EXPECT_EQ(Ids(ConfigManager::dataCreateKinds.GetExpenseKinds(CreateKindType::fun)),
              (std::vector<int>{1, 5}));
    EXPECT_EQ(Ids(ConfigManager::dataCreateKinds.GetExpenseKinds(CreateKindType::food)),
              (std::vector<int>{4}));
    EXPECT_EQ(Ids(ConfigManager::dataCreateKinds.GetIncomeKinds(CreateKindType::fun)), (std::vector<int>{3}));
    EXPECT_TRUE(ConfigManager::dataCreateKinds.GetIncomeKinds(CreateKindType::other).empty());
    // Login rows are split by type as well: 1 for the seven-day bonus, 2 for the thirty-day one.
    // Row 3, of type 3, is in neither.
    EXPECT_EQ(Ids(ConfigManager::dataLogins.GetDailyBonus7Days()), (std::vector<int>{2, 4}));
    EXPECT_EQ(Ids(ConfigManager::dataLogins.GetDailyLogin30Days()), (std::vector<int>{1}));
}

TEST_F(ConfigTest, RecommendedListsAreHighestFirstAndStable) {
    ASSERT_TRUE(Load(
        {{"DataTagItem", R"([{"id": 1, "recommend": 5}, {"id": 2, "recommend": 0}, {"id": 3, "recommend": 9},
                                            {"id": 4, "recommend": 5}, {"id": 5, "recommend": -1}])"}}));
    // Rows 2 and 5 drop out because only a recommend value above zero counts. Row 3 leads with 9,
    // and rows 1 and 4, tied at 5, keep their table order, so the sort has to be a stable one.
    EXPECT_EQ(Ids(RecommendList(ConfigManager::dataTagItems.datas)), (std::vector<int>{3, 1, 4}));
}

TEST_F(ConfigTest, SceneListsAndAwardListsParseTheirTexts) {
    ASSERT_TRUE(Load({
        {"DataYardScene",
         R"([{"id": 1, "item": "3, 4 ,5", "animal": ""}, {"id": 2, "item": "3,,4", "animal": "7"}])"},
        {"DataAward", R"([{"id": 5, "type": "tag"}, {"id": 6, "type": "coin"}, {"id": 5, "type": "coin"},
                          {"id": 7, "type": "tag"}])"},
    }));
    const auto& scenes = ConfigManager::dataYardScenes;
    // Spaces around the commas are trimmed: "3, 4 ,5" reads as 3, 4, 5.
    EXPECT_EQ(scenes.GetYardThings(1), (std::vector<int>{3, 4, 5}));
    EXPECT_TRUE(scenes.GetYardAnimals(1).empty());
    EXPECT_EQ(scenes.GetYardAnimals(2), (std::vector<int>{7}));
    // An unknown scene id gives an empty list, just like a scene with nothing in it.
    EXPECT_TRUE(scenes.GetYardThings(9).empty());
    {
        platform::RecordingLog log;
        // The gap in "3,,4" voids the whole list; the result is not the readable 3 and 4. One
        // error is logged for it.
        EXPECT_TRUE(scenes.GetYardThings(2).empty());
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    }

    const auto& awards = ConfigManager::dataAwards;
    // An id asked for twice is returned twice, while 99, which has no row, is left out.
    EXPECT_EQ(Ids(awards.GetDataAwards("5,5,99")), (std::vector<int>{5, 5}));
    // The result follows the order of the text, not that of the table, where 6 comes before 7.
    EXPECT_EQ(Ids(awards.GetDataAwards("7, 6")), (std::vector<int>{7, 6}));
    EXPECT_TRUE(awards.GetDataAwards("").empty());
    // A single unreadable item empties the whole list, even though 5 alone would be found.
    EXPECT_TRUE(awards.GetDataAwards("5,x").empty());
    // Two rows share id 5; the first one, the tag, wins.
    EXPECT_EQ(awards.GetDataAwards("5")[0]->type, "tag");
    EXPECT_EQ(Ids(awards.GetAwardsByType(AwardType::tag)), (std::vector<int>{5, 7}));
    // The second row with id 5 is a coin, yet it is not returned: a later row with a used id does
    // not count here either.
    EXPECT_EQ(Ids(awards.GetAwardsByType(AwardType::coin)), (std::vector<int>{6}));
}

TEST_F(ConfigTest, GachaPoolsOfARarityIncludeTheCommonRows) {
    ASSERT_TRUE(Load(
        {{"DataGacha", R"([{"id": 1, "eventType": 7, "rare": "SR"}, {"id": 2, "eventType": 0, "rare": "SR"},
                                         {"id": 3, "eventType": 8, "rare": "SR"}, {"id": 4, "eventType": 0, "rare": "sr"},
                                         {"id": 5, "eventType": 0, "rare": "SSR"}, {"id": 6, "eventType": 7, "rare": "SR"}])"}}));
    // Event type 0 marks rows common to every event, so event 7 draws from its own rows 1 and 6
    // plus the common row 2, in table order. Row 3 belongs to event 8, and "sr" in row 4 is not
    // "SR".
    EXPECT_EQ(Ids(ConfigManager::dataGachas.GetGachasByRare(7, "SR")), (std::vector<int>{1, 2, 6}));
    // Asking for event 0 gives the common rows alone.
    EXPECT_EQ(Ids(ConfigManager::dataGachas.GetGachasByRare(0, "SR")), (std::vector<int>{2}));
}

TEST(DataAwardTest, TypeCountAndDeepCopy) {
    // Type names match by exact case, so "Coin" and "shape" are unknown. "template" maps to
    // template_, since the bare word is reserved in C++.
    const std::pair<const char*, AwardType> types[] = {
        {"coin", AwardType::coin},
        {"Coin", AwardType::UnKnown},
        {"inventory", AwardType::UnKnown},
        {"", AwardType::UnKnown},
        {"template", AwardType::template_},
        {"Shape", AwardType::Shape},
        {"shape", AwardType::UnKnown},
        {"noteBG", AwardType::noteBG},
        {"chargeCover", AwardType::chargeCover},
    };
    for (const auto& [text, type] : types) {
        DataAward award;
        award.type = text;
        EXPECT_EQ(award.Type(), type) << text;
        // Several texts share UnKnown, so only the known types can be turned back into their text.
        if (type != AwardType::UnKnown) {
            EXPECT_EQ(AwardTypeName(type), text);
        }
    }

    // An award gives at least one item: counts of -3 and 0 both become 1, while 5 stays 5.
    for (const auto& [itemNum, count] : {std::pair{-3, 1}, std::pair{0, 1}, std::pair{5, 5}}) {
        DataAward award;
        award.itemNum = itemNum;
        EXPECT_EQ(award.Count(), count);
        // Count also stores the corrected number in the award, so calling it changes the row.
        EXPECT_EQ(award.itemNum, count);
    }

    // The values are matched by position: refundNum 4, id 9, name, type, itemID 12, itemNum 2,
    // icon. Reordering the fields of DataAward changes what this line means.
    DataAward row{{}, 4, 9, "box", "tag", 12, 2, "StickerN_1"};
    auto copy = DataAward::DeepCopy(row);
    EXPECT_EQ(copy->refundNum, 4);
    EXPECT_EQ(copy->id, 9);
    EXPECT_EQ(copy->name, "box");
    EXPECT_EQ(copy->itemID, 12);
    EXPECT_EQ(copy->icon, "StickerN_1");
    // Changing the copy must not reach the original, which is a row shared by the whole table in
    // normal use.
    copy->itemNum = 50;
    copy->refundNum = 15;
    copy->type = "coin";
    EXPECT_EQ(row.itemNum, 2);
    EXPECT_EQ(row.refundNum, 4);
    EXPECT_EQ(row.type, "tag");
}

TEST_F(ConfigTest, AnAnimalGoesOutWhenItsChanceBeatsTheDraw) {
    ASSERT_TRUE(Load({{"DataYardAnimal", R"([
        {"id": 1, "outTime": "8:30,20:00", "outRate": "0.5,1"},
        {"id": 2, "outTime": "8:30", "outRate": "0"},
        {"id": 3, "outTime": "8:30, 8:30", "outRate": "0, 1"},
        {"id": 4, "outTime": "8:30", "outRate": ""}])"}}));
    const auto& animals = ConfigManager::dataYardAnimals;
    platform::RecordingLog log;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        // Replay the draws of 8:30: animal 1 (0.5), animal 2 (0), animal 3's first slot (0), and its
        // second slot (1) only when the first lost; animal 4 has no chance and draws nothing.
        platform::Random::InitState(seed);
        int first = platform::Random::Range(0, 100);
        int second = platform::Random::Range(0, 100);
        int third = platform::Random::Range(0, 100);
        std::vector<int> expected;
        // A chance of 0.5 stands for 50 against the draw, and a draw equal to the chance still
        // wins.
        if (first <= 50) expected.push_back(1);
        // By the same rule a chance of 0 wins on a draw of exactly 0.
        if (second == 0) expected.push_back(2);
        // Whatever the third draw gives, the second slot has chance 1, that is 100, which no draw
        // here exceeds. The animal is out for every seed, and its two winning slots must not list
        // it twice.
        expected.push_back(3);
        (void)third;

        // The same seed again, so that the call below meets the draws just replayed. The number
        // and order of draws per animal are therefore part of what is tested.
        platform::Random::InitState(seed);
        EXPECT_EQ(Ids(animals.GetAnimalsByTime(DateTime::Make(2026, 3, 1, 8, 30))), expected) << seed;
        // Seconds are ignored: 20:00:59 still falls in the 20:00 slot. Only animal 1 has one, with
        // chance 1.
        EXPECT_EQ(Ids(animals.GetAnimalsByTime(DateTime::Make(2026, 3, 1, 20, 0, 59))),
                  (std::vector<int>{1}));
        // The minute must match exactly; a slot does not stay open after it.
        EXPECT_TRUE(animals.GetAnimalsByTime(DateTime::Make(2026, 3, 1, 8, 31)).empty());
    }
    EXPECT_GT(log.Count(platform::LogLevel::Error), 0);  // animal 4's missing chance

    EXPECT_TRUE(DataYardAnimals::IsOutTime(DateTime::Make(2026, 1, 1, 8, 5), "08:05"));
    // Times use the 24-hour clock, so 20:05 is not 8:05.
    EXPECT_FALSE(DataYardAnimals::IsOutTime(DateTime::Make(2026, 1, 1, 20, 5), "8:05"));
    EXPECT_FALSE(DataYardAnimals::IsOutTime(DateTime::Make(2026, 1, 1, 8, 5), "8.05"));
    // GetRate picks by slot index and returns a percentage: index 1 of "0.5,0.25" is 25. An index
    // past the end gives 0.
    EXPECT_EQ(DataYardAnimals::GetRate("0.5,0.25", 1), 25.0f);
    EXPECT_EQ(DataYardAnimals::GetRate("0.5,0.25", 2), 0.0f);
    EXPECT_TRUE(DataYardAnimals::IsSuccess(100));
    EXPECT_FALSE(DataYardAnimals::IsSuccess(-1));
    // Equal slots are kept apart, because each is paired by its position with a chance of its own.
    EXPECT_EQ(DataYardAnimals::GetOutTimes(*animals.Get(3)), (std::vector<std::string>{"8:30", "8:30"}));
}

TEST_F(ConfigTest, OutingsLastAWholeNumberOfMinutesWithinTheRange) {
    DataYardAnimal animal;
    std::set<int> seen;
    animal.duration = "30,60";
    for (uint64_t seed = 1; seed <= 500; ++seed) {
        platform::Random::InitState(seed);
        // A failed parse turns into -1, which the lower bound below then catches.
        int minutes = DataYardAnimals::GetDuration(animal).value_or(-1);
        EXPECT_GE(minutes, 30);
        EXPECT_LE(minutes, 60);
        seen.insert(minutes);
    }
    // There are 31 whole minutes from 30 to 60; seeing more than 20 of them shows that the result
    // is spread over the range and not stuck near one value.
    EXPECT_GT(seen.size(), 20u);
    animal.duration = "45, 45";
    EXPECT_EQ(DataYardAnimals::GetDuration(animal), 45);
    // A lone number is no range: there is no result, and one error is logged.
    animal.duration = "45";
    platform::RecordingLog log;
    EXPECT_EQ(DataYardAnimals::GetDuration(animal), std::nullopt);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

TEST_F(ConfigTest, ABadOutTimeOrChanceSkipsOnlyItsOwnSlot) {
    ASSERT_TRUE(Load({{"DataYardAnimal", R"([
        {"id": 1, "outTime": "8:30,20:00", "outRate": "x,1"},
        {"id": 2, "outTime": "8h30,20:00", "outRate": "1,1"},
        {"id": 3, "outTime": "7:00,8:30,20:00", "outRate": "1,1"}])"}}));
    const auto& animals = ConfigManager::dataYardAnimals;
    platform::RecordingLog log;
    // Animal 1 has an unreadable chance in this slot and animal 2 an unreadable time. For animal 3
    // the slot is second in its list and takes the second chance, 1. Since a chance of 1 wins on
    // any draw, no seed is needed.
    EXPECT_EQ(Ids(animals.GetAnimalsByTime(DateTime::Make(2026, 3, 1, 8, 30))), (std::vector<int>{3}));
    // Animals 1 and 2 are back with their intact second slots. Animal 3 has three times but only
    // two chances, so its 20:00 slot has none and fails.
    EXPECT_EQ(Ids(animals.GetAnimalsByTime(DateTime::Make(2026, 3, 1, 20, 0))), (std::vector<int>{1, 2}));
    EXPECT_GT(log.Count(platform::LogLevel::Error), 0);
}

TEST_F(ConfigTest, APreconditionOnAYardThingAsksTheYard) {
    ASSERT_TRUE(Load({
        {"DataYardItem", R"([{"id": 4}])"},
        {"DataYardAnimal", R"([{"id": 1}, {"id": 2, "preUnlockTable": "DataYardItem", "preUnlockID": 4},
                               {"id": 3, "preUnlockTable": "DataYardItem", "preUnlockID": 5},
                               {"id": 4, "preUnlockTable": "DataYardScene", "preUnlockID": 4}])"},
    }));
    const auto& animals = ConfigManager::dataYardAnimals;
    std::set<int> unlocked;
    // The yard is replaced by a local set, captured by reference, so assigning to the set below
    // changes the answers at once.
    DataYardAnimals::isThingUnlock = [&](int id) { return unlocked.count(id) > 0; };
    // An animal without a precondition passes.
    EXPECT_TRUE(animals.CheckPreUnlock(1));
    EXPECT_FALSE(animals.CheckPreUnlock(2));
    // Thing 5 counts as unlocked too, which leaves its absent row as the sole reason for animal 3
    // to fail.
    unlocked = {4, 5};
    EXPECT_TRUE(animals.CheckPreUnlock(2));
    EXPECT_FALSE(animals.CheckPreUnlock(3));  // the thing has no row
    // Only DataYardItem is accepted as the table of a precondition; unlocked id 4 does not help an
    // animal that names another table.
    EXPECT_FALSE(animals.CheckPreUnlock(4));
    // An animal with no row fails too.
    EXPECT_FALSE(animals.CheckPreUnlock(9));
}

TEST_F(ConfigTest, TimedEventWindowsAndGiftLists) {
    ASSERT_TRUE(Load(
        {{"DataTimeEvent", R"([{"id": 1, "startTime": "2026-05-01 00:00", "endTime": "2026/05/08 00:00:00",
        "closeTime": "2026-05-10T00:00:00", "achieveCount": "3,6,10", "reward": "1,2,7", "rewardCount": "100, 5, 1"},
        {"id": 2, "startTime": "soon", "endTime": "2026-05-08", "closeTime": "2026-05-10", "achieveCount": "3,,6"}])"}}));
    auto event = ConfigManager::dataTimeEvents.Get(1);
    // The three lists run in parallel: 3 achievements earn 100 of reward 1, 6 earn 5 of reward 2,
    // and 10 earn 1 of reward 7.
    EXPECT_EQ(event->AchieveCounts(), (std::vector<int>{3, 6, 10}));
    EXPECT_EQ(event->Rewards(), (std::vector<int>{1, 2, 7}));
    EXPECT_EQ(event->RewardCounts(), (std::vector<int>{100, 5, 1}));
    struct Case {
        DateTime now;
        bool open;
        bool counting;
    };
    // Open lasts from startTime to closeTime and counting only to endTime, with all the bounds
    // excluded. At the exact start nothing is open, one second later both are; on 8 May counting
    // has ended while the event stays open until 10 May.
    const Case cases[] = {
        {DateTime::Make(2026, 5, 1), false, false},  {DateTime::Make(2026, 5, 1, 0, 0, 1), true, true},
        {DateTime::Make(2026, 5, 8), true, false},   {DateTime::Make(2026, 5, 9, 23, 59, 59), true, false},
        {DateTime::Make(2026, 5, 10), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(event->IsOpen(c.now), c.open) << c.now.ToString();
        EXPECT_EQ(event->IsCounting(c.now), c.counting) << c.now.ToString();
    }
    auto broken = ConfigManager::dataTimeEvents.Get(2);
    platform::RecordingLog log;
    // An unreadable start time keeps the event closed, although the date lies before its end.
    EXPECT_FALSE(broken->IsOpen(DateTime::Make(2026, 5, 5)));
    EXPECT_TRUE(broken->AchieveCounts().empty());
    // One error for the start time "soon" and one for the gap in "3,,6".
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 2);
}
