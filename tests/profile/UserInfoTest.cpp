/*
 * Checks how a player profile is built, stored, read back and counted across logins. The tests
 * drive the fixture's manager through CreateDefault, LoadData and Login, then compare the profile
 * in memory, the JSON on disk, and the recorded reports, events and save count. A test that needs
 * an earlier store writes it before LoadData, because that call decides between reading a store
 * and building a new profile. Where several start-ups are played, Restart comes before each
 * LoadData, so the state has to come back from the file.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "data/GameConfig.h"
#include "platform/core/Clock.h"
#include "platform/services/AtomicFile.h"
#include "profile/ProfileFixture.h"

using namespace platform;
using app::test::EventList;
using app::test::Progress;
using app::test::Reports;

namespace fs = std::filesystem;

namespace {

class UserInfoTest : public app::test::ProfileFixture {
protected:
    // An absent file gives a null value, so later comparisons fail as expectations; text that is
    // not JSON still throws from parse. The ordered type keeps keys in file order, which the
    // member order test depends on.
    nlohmann::ordered_json ReadStore() {
        auto text = AtomicFile::Read(GameConfig::UserInfoPath());
        return text ? nlohmann::ordered_json::parse(*text) : nlohmann::ordered_json();
    }
    // Looks only at the data folder itself, not below it, and the iterator throws when that folder
    // does not exist. The order of the names is unspecified, so callers should rely on the count.
    std::vector<std::string> SetAside() {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(GameConfig::DataPath())) {
            std::string name = entry.path().filename().string();
            if (name.starts_with("UserInfo.json.bad-")) names.push_back(name);
        }
        return names;
    }
};

TEST_F(UserInfoTest, AFirstStartBuildsTheDefaultUnlocksInTableOrderAndSavesThem) {
    Manager().LoadData();
    const UserInfo& u = Profile();
    EXPECT_EQ(u.userNoteCovers, (std::vector<int>{1, 3}));
    EXPECT_EQ(u.userAccountCovers, (std::vector<int>{1}));
    EXPECT_EQ(u.userSystemTemplates, (std::vector<int>{5}));  // unlock 2 is not 1
    EXPECT_EQ(u.userPhotoFrames, (std::vector<int>{1}));
    EXPECT_EQ(u.userPhotoShapes, (std::vector<int>{1}));
    EXPECT_EQ(u.userNoteBgs, (std::vector<int>{1}));
    EXPECT_EQ(u.userNoteTags, (std::vector<int>{1, 3}));  // the repeated row adds its id once
    EXPECT_EQ(u.userNoteTape, (std::vector<int>{1}));
    EXPECT_EQ(u.userNotePen, (std::vector<int>{1}));
    EXPECT_EQ(u.userNoteLine, (std::vector<int>{1}));
    EXPECT_EQ(u.unlockScenes, (std::vector<int>{1}));
    EXPECT_EQ(u.ownThings, (std::vector<int>{10}));
    EXPECT_EQ(u.unlockThings, (std::vector<int>{10}));
    EXPECT_EQ(u.ownAnimals, (std::vector<int>{20}));
    // An ASSERT, because the next lines index element 0 and must not run on an empty list.
    ASSERT_EQ(u.unlockAnimals.size(), 1u);
    EXPECT_EQ(u.unlockAnimals[0]->id, 20);
    EXPECT_EQ(u.unlockAnimals[0]->love, 0);
    EXPECT_EQ(u.coin, 0);
    EXPECT_EQ(u.tickets, 0);

    // The default thing reports no buildingUnlock; the default animal reports petUnlock.
    EXPECT_EQ(reports, (Reports{{Progress::noteCover, 1},
                                {Progress::noteCover, 1},
                                {Progress::chargeCover, 1},
                                {Progress::noteTemplate, 1},
                                {Progress::tags, 1},
                                {Progress::tags, 1},
                                {Progress::tape, 1},
                                {Progress::yardUnlock, 1},
                                {Progress::petUnlock, 1}}));
    // Order matters here: the thing comes before the animal, and each get comes before its unlock.
    // Unlike in the reports, the thing does appear with an unlock event.
    EXPECT_EQ(Events(), (EventList{{"building_get", {{"building", 10}}},
                                   {"building_unlock", {{"building", 10}}},
                                   {"pet_get", {{"pet", 20}}},
                                   {"pet_unlock", {{"pet", 20}}}}));
    // The whole build costs one save; saving after each unlock would raise this count.
    EXPECT_EQ(saves, 1);
    ASSERT_TRUE(fs::exists(GameConfig::UserInfoPath()));

    // Login on the fresh profile counts its first day, reports it last and saves once more, taking
    // the count from 1 to 2.
    Manager().Login();
    EXPECT_EQ(Profile().loginDays, 1);
    EXPECT_EQ(Profile().loginTimes, 1);
    EXPECT_EQ(reports.back(), std::make_pair(Progress::login, 1));
    EXPECT_EQ(saves, 2);
}

TEST_F(UserInfoTest, TheStoreHoldsTheTwentyEightMembersInOrderWithItsDefaults) {
    // Builds the profile directly, without LoadData, so the file read next is the one this call
    // wrote.
    Manager().CreateDefault();
    nlohmann::ordered_json store = ReadStore();
    std::vector<std::string> keys;
    for (const auto& [key, value] : store.items()) keys.push_back(key);
    // Comparing vectors checks order as well as names, so a renamed, moved, added or dropped
    // member fails here.
    EXPECT_EQ(keys, (std::vector<std::string>{"coin",
                                              "tickets",
                                              "lastLoginTime",
                                              "loginTimes",
                                              "loginDays",
                                              "dailyBonusDays",
                                              "nextDailyBonusTime",
                                              "monthlyLoginDays",
                                              "nextMonthlyBonusTime",
                                              "monthlyAdditionalSignTimes",
                                              "monthlyDate",
                                              "userAccountCovers",
                                              "userNoteCovers",
                                              "userSystemTemplates",
                                              "userPhotoFrames",
                                              "userPhotoShapes",
                                              "userNoteBgs",
                                              "userNoteTags",
                                              "userNoteLine",
                                              "userNoteTape",
                                              "userNotePen",
                                              "unlockScenes",
                                              "ownThings",
                                              "ownAnimals",
                                              "unlockAnimals",
                                              "unlockThings",
                                              "ownPetPacks",
                                              "inventoryItems"}));
    // Defaults of unspecified kind carry no offset.
    EXPECT_EQ(store["lastLoginTime"], "1970-01-01T00:00:00");
    EXPECT_EQ(store["nextDailyBonusTime"], "1970-01-01T00:00:00");
    // Unlike the two times above, this one starts in year 1. The loading test expects the same
    // member to equal an empty DateTime when its key is absent.
    EXPECT_EQ(store["nextMonthlyBonusTime"], "0001-01-01T00:00:00");
    EXPECT_EQ(store["unlockAnimals"],
              nlohmann::ordered_json::parse(R"([{"id":20,"love":0,"playCount":0,"clean":0}])"));

    // Both lists start empty, so they are filled here to show the shape of an entry: pack ids are
    // strings, and award 114 arrives as two of item 7. Nothing saves explicitly before the next
    // read, so the changes must reach the file through these calls.
    Manager().AddPetPackAward(10001, "601");
    Manager().AddReward(Award(114));
    store = ReadStore();
    EXPECT_EQ(store["ownPetPacks"], nlohmann::ordered_json::parse(R"([{"id":10001,"packs":["601"]}])"));
    EXPECT_EQ(store["inventoryItems"], nlohmann::ordered_json::parse(R"([{"id":7,"count":2}])"));
}

TEST_F(UserInfoTest, LoadingKeepsDefaultsForAbsentKeysAndEmptiesNullLists) {
    // Mixes the cases a reader must tell apart: absent keys, null lists, null entries inside
    // lists, entries with missing members and a key the profile does not know.
    WriteStore(R"({"coin":5,"userNoteTags":null,"unlockAnimals":[null,{"id":21,"love":7}],
                   "ownPetPacks":[{"id":3,"packs":null},null],"inventoryItems":null,
                   "lastLoginTime":"2026-12-26T08:30:00.1234567+01:00","unknownKey":[1,2]})");
    Manager().LoadData();
    const UserInfo& u = Profile();
    EXPECT_EQ(u.coin, 5);
    EXPECT_EQ(u.tickets, 0);
    EXPECT_EQ(u.nextMonthlyBonusTime, DateTime{});
    EXPECT_TRUE(u.userNoteTags.empty());
    // Two entries were written, but the null one is dropped, which leaves animal 21.
    ASSERT_EQ(u.unlockAnimals.size(), 1u);
    EXPECT_EQ(u.unlockAnimals[0]->love, 7);
    EXPECT_EQ(u.unlockAnimals[0]->clean, 0);
    ASSERT_EQ(u.ownPetPacks.size(), 1u);
    // The entry survives with null packs turned into an empty list, so the ownership question
    // below has a list to search and answers false.
    EXPECT_TRUE(u.ownPetPacks[0]->packs.empty());
    EXPECT_FALSE(Manager().HasPetPackOwned(3, "601"));
    EXPECT_TRUE(u.inventoryItems.empty());
    // The stored text has seven fraction digits and an offset. Only the day is compared, not the
    // time of day.
    EXPECT_EQ(u.lastLoginTime.Date(), DateTime::Make(2026, 12, 26).Date());
    // A read profile is no new profile: nothing reported, nothing written.
    EXPECT_TRUE(reports.empty());
    EXPECT_EQ(saves, 0);
}

TEST_F(UserInfoTest, ADamagedStoreIsSetAsideAndANewProfileIsBuilt) {
    // The kinds of damage differ: text cut short, valid JSON that is no object (null and a list),
    // a member of the wrong type, and 1e12, which does not fit a 32-bit integer.
    for (const char* damaged : {"{\"coin\":", "null", "[1,2]", "{\"coin\":\"many\"}", "{\"coin\":1e12}"}) {
        // Emptying the folder lets the count of one set-aside file belong to this value alone. The
        // log is cleared for the same reason, after the store is written and the manager
        // restarted.
        fs::remove_all(GameConfig::DataPath());
        WriteStore(damaged);
        Restart();
        log.Clear();
        Manager().LoadData();
        EXPECT_EQ(SetAside().size(), 1u) << damaged;
        EXPECT_TRUE(log.Contains(LogLevel::Error, "UserInfo.json")) << damaged;
        EXPECT_EQ(Profile().userNoteCovers, (std::vector<int>{1, 3})) << damaged;
        // The rebuilt profile is already on disk under the normal name, beside the set-aside copy.
        EXPECT_EQ(ReadStore()["userNoteCovers"], nlohmann::ordered_json::parse("[1,3]")) << damaged;
    }
}

TEST_F(UserInfoTest, ALoginDayIsCountedWhenTheCalendarDayMovesOn) {
    // The expected numbers are running totals after the login of that row, so rows depend on those
    // before them and cannot be reordered.
    struct Step {
        DateTime clock;
        int loginDays;
        int loginTimes;
    } steps[] = {
        {DateTime::Make(2026, 12, 27, 23, 59), 1, 1},  // first login of a new profile
        {DateTime::Make(2026, 12, 27, 23, 59, 59), 1, 2},
        {DateTime::Make(2026, 12, 28, 0, 0, 1), 2, 3},  // across midnight
        {DateTime::Make(2026, 12, 25, 12, 0), 2, 4},    // clock set back: no day
        {DateTime::Make(2026, 12, 25, 18, 0), 2, 5},
        {DateTime::Make(2026, 12, 26, 9, 0), 3, 6},  // past the stored day again
        {DateTime::Make(2027, 1, 1, 0, 0), 4, 7},
    };
    // Holds the previous row's total, so the difference below is 1 when a day was counted and 0
    // otherwise: row three gives 2 - 1, row four 2 - 2.
    int days = 0;
    for (const auto& step : steps) {
        Clock::Set(step.clock);
        // Every start-up reads the store again.
        Restart();
        Manager().LoadData();
        // Cleared after loading, so the count below covers this login alone.
        reports.clear();
        Manager().Login();
        const UserInfo& u = Profile();
        EXPECT_EQ(u.loginDays, step.loginDays) << step.clock.ToString();
        EXPECT_EQ(u.loginTimes, step.loginTimes) << step.clock.ToString();
        // The time is stored even when the clock went back. After the login on the 25th the stored
        // day is the 25th, so the 26th counts as a new day although the 28th was counted before.
        EXPECT_EQ(u.lastLoginTime, Clock::Now()) << step.clock.ToString();
        // One login progress exactly when a day was counted.
        auto logins = std::count(reports.begin(), reports.end(), std::make_pair(Progress::login, 1));
        EXPECT_EQ(logins, step.loginDays - days) << step.clock.ToString();
        days = step.loginDays;
    }
}

}  // namespace
