/*
 * Checks the profile manager's balances, inventory, unlocks, pet packs, store rules and lookups of
 * owned rows. The tests change the profile through the manager, then compare its state with what
 * the fixture recorded: progress reports, platform events and the number of saves. Whether an
 * operation saves is part of its contract here, so many tests count saves and call ClearRecords
 * first where set-up would disturb the count. Tests of stored data go through LoadData, on a file
 * written by hand or by an earlier Save.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>

#include "profile/ProfileFixture.h"

using namespace platform;
using app::test::EventList;
using app::test::Progress;
using app::test::Reports;

namespace {

class UserInfoManagerTest : public app::test::ProfileFixture {};

constexpr int kMax = std::numeric_limits<int>::max();
constexpr int kMin = std::numeric_limits<int>::min();

TEST_F(UserInfoManagerTest, CoinsAndTicketsAddClampedAndSpendOnlyWhatIsThere) {
    // Coins and tickets follow the same rules, so both are put behind one set of functions and run
    // through the same table.
    struct Balance {
        const char* name;
        std::function<void(int)> add;
        std::function<bool(int)> consume;
        std::function<int()> read;
    };
    UserInfoManager& m = Manager();
    const Balance balances[] = {
        {"coin", [&](int n) { m.AddCoin(n); }, [&](int n) { return m.ConsumeCoin(n); },
         [&] { return m.UserCoin(); }},
        {"ticket", [&](int n) { m.AddTicket(n); }, [&](int n) { return m.ConsumTicket(n); },
         [&] { return m.UserTickets(); }},
    };
    // A spend needs a num from 0 up to the balance. Taking exactly everything works, 0 succeeds
    // without changing the balance, and a negative num is refused with a warning instead of
    // adding.
    struct Spend {
        int start;
        int num;
        bool taken;
        int left;
    } spends[] = {
        {9, 10, false, 9}, {10, 10, true, 0}, {10, 0, true, 10}, {10, -5, false, 10}, {kMax, kMax, true, 0},
    };
    for (const auto& b : balances) {
        for (const auto& s : spends) {
            // Adding the difference brings the balance to the row's start whatever the row before
            // left: from 9 to 10 it adds 1. The records are cleared afterwards because this add
            // saves too.
            b.add(s.start - b.read());
            ClearRecords();
            log.Clear();
            EXPECT_EQ(b.consume(s.num), s.taken) << b.name << " " << s.start << "-" << s.num;
            EXPECT_EQ(b.read(), s.left) << b.name << " " << s.start << "-" << s.num;
            EXPECT_EQ(saves, s.taken ? 1 : 0) << b.name << " " << s.start << "-" << s.num;
            EXPECT_EQ(log.Count(LogLevel::Warning), s.num < 0 ? 1 : 0) << b.name;
        }
        // Sums stop at the ends of the range instead of wrapping; every add saves.
        b.add(-b.read());
        ClearRecords();
        // From 0 the balance goes to kMax, stays there on the extra 1, drops to kMax + kMin = -1,
        // and then stops at kMin. An add can therefore take a balance below zero, which a spend
        // can't.
        b.add(kMax);
        b.add(1);
        EXPECT_EQ(b.read(), kMax) << b.name;
        b.add(kMin);
        b.add(kMin);
        EXPECT_EQ(b.read(), kMin) << b.name;
        EXPECT_EQ(saves, 4) << b.name;
    }
}

TEST_F(UserInfoManagerTest, InventoryEntriesAreTakenOneAtATime) {
    // An item the profile lacks comes back as an entry with its id and a count of 0, not as null,
    // and asking for it adds nothing to the profile.
    auto missing = Manager().GetInventoryItem(7);
    EXPECT_EQ(missing->id, 7);
    EXPECT_EQ(missing->count, 0);
    EXPECT_FALSE(Manager().ConsumeInventoryItem(*missing));
    EXPECT_TRUE(Profile().inventoryItems.empty());

    // Award 114 gives two of item 7, so two takes succeed and the third is refused. The used-up
    // entry stays in the list with a count of 0.
    Manager().AddReward(Award(114));
    auto held = Manager().GetInventoryItem(7);
    ClearRecords();
    EXPECT_TRUE(Manager().ConsumeInventoryItem(*held));
    EXPECT_TRUE(Manager().ConsumeInventoryItem(*held));
    EXPECT_FALSE(Manager().ConsumeInventoryItem(*held));
    EXPECT_EQ(Profile().inventoryItems[0]->count, 0);
    EXPECT_EQ(saves, 0);  // the caller saves
}

TEST_F(UserInfoManagerTest, AnimalsAndThingsUnlockOnceWithTheirReports) {
    Manager().UnlockAnimal(21);
    Manager().UnlockAnimal(21);
    Manager().UnlcokYardThing(12);
    Manager().UnlcokYardThing(12);
    EXPECT_EQ(Profile().unlockAnimals.size(), 1u);
    EXPECT_EQ(Profile().unlockThings, (std::vector<int>{12}));
    EXPECT_EQ(reports, (Reports{{Progress::petUnlock, 1}, {Progress::buildingUnlock, 1}}));
    EXPECT_EQ(Events(), (EventList{{"pet_unlock", {{"pet", 21}}}, {"building_unlock", {{"building", 12}}}}));
    // All four calls save, the repeated ones included, although only the first unlock of each id
    // is reported.
    EXPECT_EQ(saves, 4);
    EXPECT_FALSE(Manager().GetAnimal(22));
}

TEST_F(UserInfoManagerTest, AnAnimalTheYardHoldsStaysLiveAsTheListGrows) {
    Manager().UnlockAnimal(20);
    std::shared_ptr<AnimalData> held = Manager().GetAnimal(20);
    // Sixteen more entries make the list grow while held is in use. Their ids have no row in the
    // animal table, and they are unlocked all the same.
    for (int id = 100; id < 116; ++id) Manager().UnlockAnimal(id);
    held->love = 42;
    Manager().Save();
    EXPECT_EQ(Manager().UnlockAnimals().front()->love, 42);
    // The restart begins with an empty profile, so the 42 read below can only come from the store.
    Restart();
    Manager().LoadData();
    EXPECT_EQ(Manager().GetAnimal(20)->love, 42);
    EXPECT_EQ(Manager().UnlockAnimals().size(), 17u);
}

TEST_F(UserInfoManagerTest, PetPacksRecordEachItemOnce) {
    Manager().AddPetPackAward(10001, "601");
    Manager().AddPetPackAward(10001, "601");
    Manager().AddPetPackAward(10001, "701");
    Manager().AddPetPackAward(10002, "604");
    // Four calls but three saves: the repeated 601 changes nothing and isn't saved, unlike a
    // repeated unlock of an animal or thing.
    EXPECT_EQ(saves, 3);
    EXPECT_EQ(Profile().GetOwnedPetPackAwards(10001), (std::vector<std::string>{"601", "701"}));
    EXPECT_TRUE(Manager().HasPetPackOwned(10002, "604"));
    EXPECT_FALSE(Manager().HasPetPackOwned(10002, "601"));
    EXPECT_FALSE(Manager().HasPetPackOwned(10003, "601"));
    // A pack without purchases has no entry at all, which differs from an empty list.
    EXPECT_EQ(Profile().GetOwnedPetPackAwards(10003), std::nullopt);
}

TEST_F(UserInfoManagerTest, TheStoreOffersWhatAnUnlockedSceneListsExactly) {
    // The assignment replaces the profile's own list through the returned reference. Scene 1 lists
    // things 10 and 11 and animal 20, so animal 21, listed by scene 2, isn't offered yet.
    Manager().UnlockScenes() = {1};
    EXPECT_TRUE(Manager().AnimalStoreUnlock(20));
    EXPECT_FALSE(Manager().AnimalStoreUnlock(21));
    EXPECT_TRUE(Manager().ThingStoreUnlock(11));
    EXPECT_FALSE(Manager().ThingStoreUnlock(1));  // "10" and "11" are pieces, not texts to search
    Manager().UnlockScenes() = {99, 2};           // a scene the table lacks is skipped
    EXPECT_TRUE(Manager().AnimalStoreUnlock(21));
    EXPECT_FALSE(Manager().AnimalStoreUnlock(22));  // " 22": pieces are not trimmed
    EXPECT_TRUE(Manager().ThingStoreUnlock(12));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "99"));
}

TEST_F(UserInfoManagerTest, OwnedRowsComeInProfileOrderAndUnknownIdsAreLoggedAndLeftOut) {
    // Each list names one id without a row (40, 9 and 8), and the rows found keep the stored
    // order: tags 3 then 2, covers 3 then 1, not sorted by id.
    WriteStore(R"({"userNoteTags":[3,40,2],"userNoteTape":[9,2],"userNoteCovers":[3,8,1]})");
    Manager().LoadData();
    auto tags = Manager().UserNoteTags();
    ASSERT_EQ(tags.size(), 2u);
    EXPECT_EQ(tags[0]->id, 3);
    EXPECT_EQ(tags[1]->id, 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "40"));
    ASSERT_EQ(Manager().UserNoteTapes().size(), 1u);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Not found item: 9"));
    auto covers = Manager().UserNoteCovers();
    ASSERT_EQ(covers.size(), 2u);
    EXPECT_EQ(covers[0]->id, 3);
    EXPECT_EQ(covers[1]->id, 1);
}

}  // namespace
