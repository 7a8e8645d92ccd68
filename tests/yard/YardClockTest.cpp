/*
 * Drives the yard manager's minute clock against a hand-set wall clock and checks what ends up in
 * the yard store, the preferences and the profile. A test first puts the store text, the animals
 * and Clock in place and then calls Start, because Start reads the store and makes a first pass at
 * once. Later passes come from stepping simulated frames, while the wall clock moves only where a
 * test sets it. The offline catch-up is also called directly with its end time, and those tests
 * write lastTime into the store in memory instead of starting.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "YardFixture.h"
#include "data/StoreJson.h"
#include "framework/TimeUtil.h"

using namespace platform;

namespace app::test {
namespace {

// The yard store, the minute clock with its catch-up and the daily clearing of play counts.
class YardClockTest : public YardFixture {
protected:
    // The clock's passes the yard announces (each ends with the going-out state).
    int Passes() const { return passes; }
    // Counts from the moment it is called, so tests call it after Start to keep the pass that
    // Start itself makes out of the total.
    void CountPasses() {
        Yard().onUpdateYard.Connect([this] { ++passes; });
    }
    int passes{0};
};

TEST_F(YardClockTest, AFirstStartMakesTheStoreWithItsDefaults) {
    Start();
    EXPECT_EQ(Store().currentScene, 1);
    EXPECT_TRUE(Store().outAnimals.empty());
    EXPECT_EQ(Store().lastTime, Clock::Now());
    EXPECT_EQ(Preferences::Get().GetInt("YardScene"), 1);
    auto text = StoreText();
    ASSERT_TRUE(text);
    // ordered_json keeps the order of the file, where plain json would sort the keys by name; the
    // comparison below therefore also fixes the order in which they are written.
    auto doc = nlohmann::ordered_json::parse(*text);
    std::vector<std::string> keys;
    for (auto it = doc.begin(); it != doc.end(); ++it) keys.push_back(it.key());
    EXPECT_EQ(keys, (std::vector<std::string>{"currentScene", "outAnimals", "lastTime", "animalPlayTime"}));
    // The first start is a new day for the play counts.
    EXPECT_EQ(Store().animalPlayTime, Clock::Now());
}

TEST_F(YardClockTest, AStoredYardIsReadBackAndADamagedOneIsSetAside) {
    // lastTime is thirty seconds before the fixture's 10:00, less than the whole minute the
    // catch-up counts. The backTime is too large for 32 bits and must be read as a 64-bit number.
    PutStore(R"({"currentScene": 2, "outAnimals": [{"id": 1, "backTime": 1790000000000}],
                 "lastTime": "2026-12-27T09:59:30", "animalPlayTime": "2026-12-27T08:00:00"})");
    Start();
    EXPECT_EQ(Store().currentScene, 2);
    ASSERT_EQ(Store().outAnimals.size(), 1u);
    EXPECT_EQ(Store().outAnimals[0].backTime, 1790000000000);

    // The second Start has to read the file again: scene 2 is still in memory from above, so
    // getting 1 shows that the defaults replaced it.
    PutStore("{ not a yard");
    Start();
    EXPECT_EQ(Store().currentScene, 1);
    bool setAside = false;
    // rfind with position 0 matches only at the start of the name, which leaves the ending after
    // "bad-" open.
    for (const auto& entry : std::filesystem::directory_iterator(GameConfig::DataPath()))
        setAside |= entry.path().filename().string().rfind("YardData.json.bad-", 0) == 0;
    EXPECT_TRUE(setAside);
}

struct CatchUp {
    // Becomes part of the test's name, so it must be unique in the table and hold only letters,
    // digits or underscores.
    const char* name;
    DateTime last;
    DateTime now;
    int minutes;
};

class CatchUpTest : public YardClockTest, public ::testing::WithParamInterface<CatchUp> {};

TEST_P(CatchUpTest, ReplaysTheMinutesSinceTheLastStartFromIt) {
    const CatchUp& c = GetParam();
    Store().lastTime = c.last;
    // Only whole minutes count, and a negative span gives 0. Three days and five hours keep one
    // day and the five hours, 1440 + 300 = 1740; exactly two days give 1440, while one second less
    // is left uncut at 2879.
    EXPECT_EQ(Yard().CheckOfflineAnimal(c.now), c.minutes);
}

// Elapsed time of two days or more is cut to between one and two days.
INSTANTIATE_TEST_SUITE_P(
    Table, CatchUpTest,
    ::testing::Values(CatchUp{"FiftyNineSeconds", At(12, 27, 10, 0), At(12, 27, 10, 0, 59), 0},
                      CatchUp{"OneMinute", At(12, 27, 10, 0), At(12, 27, 10, 1), 1},
                      CatchUp{"ClockSetBack", At(12, 27, 10, 0), At(12, 27, 9, 0), 0},
                      CatchUp{"ADayAndAHalf", At(12, 26, 22, 0), At(12, 28, 10, 0), 2160},
                      CatchUp{"TwoDays", At(12, 20, 10, 0), At(12, 22, 10, 0), 1440},
                      CatchUp{"ThreeDaysFiveHours", At(12, 20, 10, 0), At(12, 23, 15, 0), 1740},
                      CatchUp{"JustUnderTwoDays", At(12, 20, 10, 0), At(12, 22, 9, 59, 59), 2879}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(YardClockTest, TheCatchUpSendsOutAtTheReplayedMinutesFromTheStoredStart) {
    Adopt(3);
    Store().lastTime = At(12, 20, 10, 0);
    // The span is cut to 1740 minutes counted from the stored start, so the replay covers 10:00 on
    // the 20th to 15:00 on the 21st. Counted back from the end it would meet 9:15 on the 23rd
    // instead.
    Yard().CheckOfflineAnimal(At(12, 23, 15, 0));
    // The rabbit goes out at 9:15 on the first day after the stored start; the cat is dirty.
    ASSERT_EQ(Store().outAnimals.size(), 1u);
    EXPECT_EQ(Store().outAnimals[0].id, 3);
    int64_t back = Store().outAnimals[0].backTime;
    int64_t left = TimeUtil::ConvertDateTimeToInt(At(12, 21, 9, 15));
    // The rabbit's duration is configured as 20 to 40 minutes, so the return time in milliseconds
    // is checked against a range.
    EXPECT_GE(back - left, 20 * 60'000);
    EXPECT_LE(back - left, 40 * 60'000);
}

TEST_F(YardClockTest, ADirtyAnimalIsNeverSentOutByTheCatchUp) {
    Store().lastTime = At(12, 20, 10, 0);
    // These 24 hours include 20:00, when a clean cat goes out at a rate of 1, so an empty list
    // cannot be a matter of chance.
    Yard().CheckOfflineAnimal(At(12, 21, 10, 0));
    EXPECT_TRUE(Store().outAnimals.empty());  // the first-run cat is dirty
}

TEST_F(YardClockTest, ClockSetBackRecordsTheEarlierTime) {
    PutStore(R"({"currentScene": 1, "outAnimals": [], "lastTime": "2026-12-27T11:00:00",
                 "animalPlayTime": "2026-12-27T08:00:00"})");
    Start();
    EXPECT_EQ(Store().lastTime, Clock::Now());
}

TEST_F(YardClockTest, APassEveryMinuteOfRealTimeSendsOutWhoseTimeItIs) {
    Animal(1)->Wash();
    Clock::Set(At(12, 27, 19, 59, 30));
    Start();
    CountPasses();
    EXPECT_TRUE(Store().outAnimals.empty());
    Clock::Set(At(12, 27, 20, 0, 30));
    // Steps of 1/64 second add up without rounding error. 61 seconds pass the one-minute mark once
    // and stay well short of a second pass.
    Step(64 * 61, 1.0 / 64);
    ASSERT_EQ(Store().outAnimals.size(), 1u);
    EXPECT_EQ(Store().outAnimals[0].id, 1);
    EXPECT_EQ(Passes(), 1);
}

TEST_F(YardClockTest, ARestartRunsOneClock) {
    Start();
    Start();
    // If the first Start's clock were still running beside the second, the same 61 seconds would
    // announce two passes.
    CountPasses();
    Step(64 * 61, 1.0 / 64);
    EXPECT_EQ(Passes(), 1);
}

struct Clearing {
    const char* name;
    DateTime lastCleared;
    DateTime now;
    bool cleared;
};

class DailyClearingTest : public YardClockTest, public ::testing::WithParamInterface<Clearing> {};

// The date decides, not the hours between: 0:05 to 23:59 on one day keeps the counts, while the
// minute from 23:59 to 0:00 clears them. Month and year count too, as 5 February and 5 March share
// a day number.
TEST_P(DailyClearingTest, ComparesTheWholeDate) {
    const Clearing& c = GetParam();
    auto cat = Animal(1);
    cat->playCount = 7;
    // lastTime is set to the same moment as the clock, so there are no minutes to catch up and
    // only the clearing can change anything.
    PutStore(StoreJson::Write(UserYardData{1, {}, c.now, c.lastCleared}));
    Clock::Set(c.now);
    int saves = 0;
    Profile().onSaved.Connect([&] { ++saves; });
    Start();
    EXPECT_EQ(cat->playCount, c.cleared ? 0 : 7);
    EXPECT_EQ(Store().animalPlayTime, c.cleared ? c.now : c.lastCleared);
    // The cleared counts reach the profile file at once.
    EXPECT_EQ(saves, c.cleared ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DailyClearingTest,
    ::testing::Values(Clearing{"SameDay", At(12, 27, 0, 5), At(12, 27, 23, 59), false},
                      Clearing{"NextDay", At(12, 27, 23, 59), At(12, 28, 0, 0), true},
                      Clearing{"MonthEnd", At(1, 31, 20, 0), At(2, 1, 8, 0), true},
                      Clearing{"SameDayOfTheNextMonth", At(2, 5, 9, 0), At(3, 5, 9, 0), true},
                      Clearing{"YearEnd", At(12, 31, 22, 0), DateTime::Make(2027, 1, 1, 7, 0), true},
                      Clearing{"SameDayOfTheNextYear", At(3, 1, 9, 0), DateTime::Make(2027, 3, 1, 9, 0),
                               true},
                      Clearing{"FirstStartOnTheFirst", DateTime{}, At(3, 1, 9, 0), true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(YardClockTest, NothingIsSavedWhenNoCountChanged) {
    int saves = 0;
    Profile().onSaved.Connect([&] { ++saves; });
    // A first start counts as a new day, but the cat's count is already zero, so there is nothing
    // to write.
    Start();
    EXPECT_EQ(saves, 0);
}

}  // namespace
}  // namespace app::test
