/*
 * Checks the life of the yard animals: going out by chance, coming back with a gift box, playing,
 * washing and unlocking. An animal leaves at its out time, is hidden until its return is due, and
 * counts as out until the gift is taken. Random choices are tested by seeding the generator,
 * making the expected draw, and seeding it again before the real call. Most tests change the cat's
 * data directly and then read the yard, the profile, the store file or the scene object. Those
 * that look at scene objects call Build first.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include <nlohmann/json.hpp>

#include "YardFixture.h"
#include "data/DataYardAnimals.h"
#include "framework/TimeUtil.h"
#include "platform/core/Random.h"

using namespace platform;

namespace app::test {
namespace {

// Going out, coming back, the gift boxes, playing, washing and unlocking.
class YardAnimalsTest : public YardFixture {
protected:
    void SetUp() override {
        YardFixture::SetUp();
        Start();
        cat = Animal(1);
        // An animal has to be clean to go out, so the cat is washed before the tests begin.
        cat->Wash();
    }
    // Whether the draws of `seed` let an animal with this chance go out.
    static bool WinsDraw(uint64_t seed, float rate) {
        Random::InitState(seed);
        return rate * 100 >= static_cast<float>(Random::Range(0, 100));
    }
    std::vector<int> GoingOut(DateTime at) {
        std::vector<int> ids;
        for (const auto& row : Yard().GetCanOutAnimals(at)) ids.push_back(row->id);
        return ids;
    }
    // Skips the chance and the conditions of GetCanOutAnimals. The id needs a config row, since
    // the result is dereferenced.
    void SendOut(int id, DateTime at) { Yard().AddOutAnimal(*ConfigManager::dataYardAnimals.Get(id), at); }
    // The ids the store file holds as out.
    static std::vector<int> StoredOut() {
        std::vector<int> ids;
        auto text = StoreText();
        // No file reads the same as nobody out.
        if (!text) return ids;
        auto doc = nlohmann::json::parse(*text);
        for (const auto& out : doc["outAnimals"]) ids.push_back(out["id"].get<int>());
        return ids;
    }

    std::shared_ptr<AnimalData> cat;
};

// --- going out ------------------------------------------------------------------------------------

struct Chance {
    const char* name;
    // Text, because it is pasted into the config row as it stands; the test turns it into a number
    // itself.
    const char* rate;
};

class OutChanceTest : public YardAnimalsTest, public ::testing::WithParamInterface<Chance> {
protected:
    std::string Config() override {
        // The parameter reaches the animal through the config, so the text of the rate is parsed
        // on the way as well.
        std::string rate = GetParam().rate;
        return config_test::Document({{"DataYardAnimal", R"([{"id":1,"outTime":"8:30","outRate":")" + rate +
                                                             R"(","duration":"30,60","unlock":1}])"}});
    }
};

TEST_P(OutChanceTest, AnOutTimeGoesOutWhenItsChanceBeatsASeededDraw) {
    float rate = std::stof(GetParam().rate);
    int wins = 0;
    for (uint64_t seed = 1; seed <= 300; ++seed) {
        bool expected = WinsDraw(seed, rate);
        wins += expected;
        // Puts the generator back to where WinsDraw began, so both calls see the same draw.
        Random::InitState(seed);
        EXPECT_EQ(GoingOut(At(12, 27, 8, 30)), expected ? std::vector<int>{1} : std::vector<int>{}) << seed;
    }
    if (rate == 1) {
        EXPECT_EQ(wins, 300);
    }
    if (rate == 0) {
        EXPECT_GT(wins, 0);  // a draw of 0 still wins
        // Just the draws of 0 win here, roughly one in a hundred. That makes about 3 of 300, so 15
        // leaves ample room.
        EXPECT_LT(wins, 15);
    }
    // One minute past the out time nobody leaves, even at rate 1: the minute has to match.
    EXPECT_TRUE(GoingOut(At(12, 27, 8, 31)).empty());
}

// The lambda puts the case names into the test names, so a failure tells the rate.
INSTANTIATE_TEST_SUITE_P(Rates, OutChanceTest,
                         ::testing::Values(Chance{"Never", "0"}, Chance{"Half", "0.5"},
                                           Chance{"Always", "1"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(YardAnimalsTest, OnlyACleanAnimalAtHomeWithoutAWaitingGiftGoesOut) {
    EXPECT_EQ(GoingOut(At(12, 27, 20, 0)), std::vector<int>{1});
    // Full love means a gift is waiting. Each condition is undone before the next is tried, so one
    // alone must keep the cat home.
    cat->love = 100;
    EXPECT_TRUE(GoingOut(At(12, 27, 20, 0)).empty());
    cat->love = 0;
    cat->clean = 0;
    EXPECT_TRUE(GoingOut(At(12, 27, 20, 0)).empty());
    cat->Wash();
    SendOut(1, At(12, 27, 19, 0));
    EXPECT_TRUE(GoingOut(At(12, 27, 20, 0)).empty());
    // The dog is not unlocked.
    EXPECT_TRUE(GoingOut(At(12, 27, 7, 0)).empty());
}

TEST_F(YardAnimalsTest, AnOutingLastsAWholeDrawnNumberOfMinutes) {
    std::set<int64_t> seen;
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Random::InitState(seed);
        // An animal already out is left as it was, so without this the first outing would stay for
        // all seeds.
        Store().outAnimals.clear();
        SendOut(1, At(12, 27, 20, 0));
        ASSERT_EQ(Store().outAnimals.size(), 1u);
        // Times are in milliseconds, 60'000 to the minute. An outing of 45 minutes gives
        // 2'700'000.
        int64_t away = Store().outAnimals[0].backTime - TimeUtil::ConvertDateTimeToInt(At(12, 27, 20, 0));
        EXPECT_EQ(away % 60'000, 0);
        EXPECT_GE(away, 30 * 60'000);
        EXPECT_LE(away, 60 * 60'000);
        seen.insert(away);
    }
    // From 30 to 60 there are 31 whole minutes. More than 15 different ones show that the length
    // is drawn over the range and not fixed.
    EXPECT_GT(seen.size(), 15u);
    // Sending out writes the store; an animal out already stays as it was.
    auto text = StoreText();
    SendOut(1, At(12, 27, 21, 0));
    EXPECT_EQ(Store().outAnimals.size(), 1u);
    EXPECT_EQ(StoreText(), text);
}

TEST_F(YardAnimalsTest, AnOutingWhoseLengthDoesNotReadStaysHome) {
    // A duration needs a lower and an upper number of minutes; here the second is missing.
    ConfigManager::dataYardAnimals.Get(1)->duration = "30";
    RecordingLog errors;
    SendOut(1, At(12, 27, 20, 0));
    EXPECT_FALSE(Yard().IsAnimalOut(1));
    EXPECT_GE(errors.Count(LogLevel::Error), 1);
}

TEST_F(YardAnimalsTest, AnAnimalIsHiddenWhileOutAndBackWithABoxWhenDue) {
    // Creates the scene objects; the visibility checks below need one for the cat.
    Build();
    YardAnimal* object = Yard().GetYardAnimal(1);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->node()->activeSelf());
    SendOut(1, At(12, 27, 9, 30));  // back between 10:00 and 10:30
    // The minute before the earliest return. Below, 10:30 is the latest one, so the test holds for
    // whatever length was drawn and needs no seed.
    Clock::Set(At(12, 27, 9, 59));
    Yard().UpdateAnimalOutState();
    EXPECT_FALSE(object->node()->activeSelf());
    EXPECT_TRUE(Yard().IsAnimalOut(1));
    EXPECT_FALSE(Yard().CanAnimalComeBack(1));
    Clock::Set(At(12, 27, 10, 30));
    Yard().UpdateAnimalOutState();
    EXPECT_TRUE(object->node()->activeSelf());
    EXPECT_TRUE(Yard().CanAnimalComeBack(1));
    EXPECT_TRUE(Yard().IsAnimalOut(1));  // until its gift is taken
    std::string box = Yard().backAwards[1];
    EXPECT_TRUE(box == "10001" || box == "10002") << box;
}

struct BoxDraw {
    const char* name;
    // Chances matched by position to the three boxes of the config. The list may be shorter or
    // hold an entry that does not read.
    const char* rates;
    float draw;
    const char* box;
};

class BackBoxTest : public YardAnimalsTest, public ::testing::WithParamInterface<BoxDraw> {
protected:
    std::string Config() override {
        return config_test::Document(
            {{"DataYardAnimal", std::string(R"([{"id":1,"award":"10001,10002,10003",)") + R"("awardRate":")" +
                                    GetParam().rates + R"(","unlock":1}])"}});
    }
};

// The first box whose running sum of chances exceeds the draw; the first box when none does.
TEST_P(BackBoxTest, TheRunningSumOfChancesPicksTheBox) {
    const BoxDraw& c = GetParam();
    // Looks for a seed whose first value lies within 0.05 of the wanted draw. The margin stays
    // inside one box's range: around 0.35 it covers 0.30 to 0.40, between the sums 0.2 and 0.5.
    for (uint64_t seed = 1; seed <= 400; ++seed) {
        Random::InitState(seed);
        float r = Random::value();
        if (std::abs(r - c.draw) > 0.05f) continue;
        Random::InitState(seed);
        // A box kept from an earlier call would be returned without a draw.
        Yard().backAwards.clear();
        EXPECT_EQ(Yard().GetAnimalBackAward(1), c.box) << r;
        return;
    }
    // Without this the test would pass unchecked when no seed fits.
    FAIL() << "no seed draws near " << c.draw;
}

// Middle has the sums 0.2, 0.5 and 1.0, and 0.5 is the first above 0.35. NoSumExceeds ends at 0.5,
// below 0.6, and falls back to the first box. In ABadChanceSkipsItsBox the second entry adds
// nothing, so the sum goes from 0.2 to 1.0 at the third box.
INSTANTIATE_TEST_SUITE_P(Table, BackBoxTest,
                         ::testing::Values(BoxDraw{"Low", "0.2,0.3,0.5", 0.1f, "10001"},
                                           BoxDraw{"Middle", "0.2,0.3,0.5", 0.35f, "10002"},
                                           BoxDraw{"High", "0.2,0.3,0.5", 0.8f, "10003"},
                                           BoxDraw{"NoSumExceeds", "0.2,0.3", 0.6f, "10001"},
                                           BoxDraw{"ABadChanceSkipsItsBox", "0.2,x,0.8", 0.35f, "10003"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(YardAnimalsTest, TheBackBoxIsKeptUntilTheNextUpdateDrawsItAgain) {
    Yard().backAwards[1] = "10002";
    EXPECT_EQ(Yard().GetAnimalBackAward(1), "10002");
    EXPECT_EQ(Yard().GetAnimalPlayAward(1), "20001");
    // An id without an animal gives an empty string.
    EXPECT_EQ(Yard().GetAnimalBackAward(9), "");
}

// --- what a box holds -----------------------------------------------------------------------------

class PetPackTest : public YardAnimalsTest {
protected:
    std::string Config() override {
        // Pack 7 has two items to hand out one by one. The single item of pack 8 is award 1, the
        // same id under which coins are listed.
        return config_test::Document({
            {"DataYardAnimal", R"([{"id":1,"unlock":1}])"},
            {"DataPetPack", R"([{"id":7,"coin":20,"ticket":0,"awards":"101,102"},
                                {"id":8,"coin":5,"ticket":2,"awards":"1"}])"},
        });
    }
};

TEST_F(PetPackTest, EachItemOfABoxIsGivenOnceAfterItsCoinsAndTickets) {
    using Counts = YardManager::AwardCounts;
    auto first = Yard().GetPetPackAwardId(7);
    // Coins and one item. The ticket amount of 0 gets no entry.
    ASSERT_EQ(first.size(), 2u);
    EXPECT_EQ(first[0], (std::pair<std::string, int>{"1", 20}));
    // Which item comes first is drawn, so the test accepts either and then expects the other one.
    std::string item = first[1].first;
    EXPECT_TRUE(item == "101" || item == "102");
    EXPECT_TRUE(Profile().HasPetPackOwned(7, item));
    auto second = Yard().GetPetPackAwardId(std::string_view("7"));
    EXPECT_EQ(second, (Counts{{"1", 20}, {item == "101" ? "102" : "101", 1}}));
    // Both items are owned by now, so just the coins remain.
    EXPECT_EQ(Yard().GetPetPackAwardId(7), (Counts{{"1", 20}}));
    // An item that is the coin or ticket award adds to it.
    EXPECT_EQ(Yard().GetPetPackAwardId(8), (Counts{{"1", 6}, {"2", 2}}));
    // The text has to be a positive number to its end and name a known pack; "7x" fails although
    // it starts with a valid id.
    for (const char* id : {"", "0", "-7", "7x", "99"})
        EXPECT_TRUE(Yard().GetPetPackAwardId(std::string_view(id)).empty()) << id;
}

// --- coming back and the love gift ----------------------------------------------------------------

TEST_F(YardAnimalsTest, TheBackGiftComesAfterTheAnimalIsHomeInTheStore) {
    Build();
    // Back by 10:00 at the latest, which the fixture's clock must have passed for the update to
    // bring the cat home.
    SendOut(1, At(12, 27, 9, 0));
    Yard().UpdateAnimalOutState();
    ASSERT_TRUE(Yard().CanAnimalComeBack(1));
    // Set after the update, which draws the box itself and would replace this one.
    Yard().backAwards[1] = "10002";
    int coins = Profile().UserCoin();
    bool homeWhenGranted = false;
    // Looks into the store at the moment the profile is saved. The animal has to be home there
    // first; otherwise a stop between the two saves could leave a paid gift open to a second
    // claim.
    Profile().onSaved.Connect([&] { homeWhenGranted = StoredOut().empty(); });
    Yard().ReceiveBackAward(1);
    EXPECT_TRUE(homeWhenGranted);
    EXPECT_FALSE(Yard().IsAnimalOut(1));
    EXPECT_EQ(Profile().UserCoin(), coins + 5);
    EXPECT_EQ(Profile().UserTickets(), 1);
    EXPECT_EQ(Count(Progress::petReward), 1);
    EXPECT_NE(manager->GetSubPanel("AwardPanel", true), nullptr);
}

TEST_F(YardAnimalsTest, ABackGiftWithoutItsRowStillBringsTheAnimalHome) {
    SendOut(1, At(12, 27, 9, 0));
    // Leaves no box to draw, so the gift cannot be found. The animal must come home all the same,
    // with a warning and no coins.
    ConfigManager::dataYardAnimals.Get(1)->award.clear();
    RecordingLog warnings;
    int coins = Profile().UserCoin();
    Yard().ReceiveBackAward(1);
    EXPECT_FALSE(Yard().IsAnimalOut(1));
    EXPECT_TRUE(StoredOut().empty());
    EXPECT_EQ(Profile().UserCoin(), coins);
    EXPECT_EQ(warnings.Count(LogLevel::Warning), 1);
    Yard().ReceiveBackAward(1);  // not out any more
    EXPECT_EQ(warnings.Count(LogLevel::Warning), 2);
}

TEST_F(YardAnimalsTest, TheLoveGiftIsPaidOnlyAtFullLove) {
    cat->love = 99;
    Yard().ReceivePlayAward(*cat);
    EXPECT_EQ(Profile().UserCoin(), 0);
    cat->love = 100;
    // Fixes the box beforehand, so the expected amounts do not hang on a draw.
    Yard().playAwards[1] = "20001";
    Yard().ReceivePlayAward(*cat);
    EXPECT_EQ(Profile().UserCoin(), 30);
    EXPECT_EQ(Profile().UserTickets(), 1);
    EXPECT_EQ(Profile().GetInventoryItem(3)->count, 1);
    EXPECT_EQ(cat->love, 0);
    // The kept box is dropped with the payment, so the next full love starts without one.
    EXPECT_FALSE(Yard().playAwards.count(1));
    EXPECT_EQ(Count(Progress::petReward), 1);
    // The love left the file too.
    UserInfoManager::Instance()->LoadData();
    EXPECT_EQ(Animal(1)->love, 0);
}

// --- playing ----------------------------------------------------------------------------------------

struct FastPlay {
    const char* name;
    // plays and love are the state before the call, playsAfter and loveAfter the state expected
    // after it.
    int plays;
    int love;
    int playsAfter;
    int loveAfter;
    // Whether a love gift is waiting afterwards.
    bool gift;
};

class FastPlayTest : public YardAnimalsTest, public ::testing::WithParamInterface<FastPlay> {};

TEST_P(FastPlayTest, PlaysTheRestOfTheDayAtOnce) {
    const FastPlay& c = GetParam();
    cat->playCount = c.plays;
    cat->love = c.love;
    Yard().Play(*cat, true);
    EXPECT_EQ(cat->playCount, c.playsAfter);
    EXPECT_EQ(cat->love, c.loveAfter);
    EXPECT_EQ(Yard().playAwards.count(1) > 0, c.gift);
    EXPECT_EQ(Count(Progress::petInteractive), 1);  // reported also when nothing changed
}

// A day has 10 plays and each adds 1 love. SomeLeft does the remaining 7, so 40 becomes 47.
// PastFullLove adds 10 to 95: love is not cut at 100, and passing it draws the gift.
INSTANTIATE_TEST_SUITE_P(Table, FastPlayTest,
                         ::testing::Values(FastPlay{"SomeLeft", 3, 40, 10, 47, false},
                                           FastPlay{"NoneLeft", 10, 40, 10, 40, false},
                                           FastPlay{"PastFullLove", 0, 95, 10, 105, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(YardAnimalsTest, APlayAddsLoveShowsTheTouchAndIsSaved) {
    Build();
    YardAnimal* object = Yard().GetYardAnimal(1);
    Yard().UpdateAnimalState(1);
    int saves = 0;
    // Counts saves, since one play has to write the profile exactly once.
    Profile().onSaved.Connect([&] { ++saves; });
    Yard().Play(*cat, false);
    EXPECT_EQ(cat->playCount, 1);
    EXPECT_EQ(cat->love, 1);
    EXPECT_EQ(saves, 1);
    ASSERT_NE(object->spineAnimationState, nullptr);
    EXPECT_EQ(object->spineAnimationState->GetCurrent(0)->animationName(), "touch");
    // One more play takes love from 99 to 100, which draws the gift box.
    cat->love = 99;
    Yard().Play(*cat, false);
    EXPECT_EQ(Yard().playAwards[1], "20001");
    EXPECT_EQ(Count(Progress::petInteractive), 2);
}

// --- washing ----------------------------------------------------------------------------------------

TEST_F(YardAnimalsTest, AWashUsesUpOneWashItem) {
    cat->clean = 0;
    // No item at all is refused, and so is whatever the profile returns for one not yet owned; the
    // cat stays dirty both times.
    EXPECT_FALSE(Yard().Wash(*cat, nullptr));
    auto none = Profile().GetInventoryItem(1);
    EXPECT_FALSE(Yard().Wash(*cat, none));
    EXPECT_TRUE(cat->IsDirty());
    Profile().AddReward(1401);  // three soaps
    auto soap = Profile().GetInventoryItem(1);
    // The last soap: the wash must succeed with one and bring the count to 0.
    soap->count = 1;
    EXPECT_TRUE(Yard().Wash(*cat, soap));
    EXPECT_EQ(soap->count, 0);
    EXPECT_FALSE(cat->IsDirty());
    EXPECT_EQ(Recorded("pet_clean"), 1);
}

// --- unlocking ----------------------------------------------------------------------------------------

TEST_F(YardAnimalsTest, TheDogWaitsForTheFence) {
    Build();
    const auto& animals = ConfigManager::dataYardAnimals;
    // The cat has no condition to meet, while the dog's depends on thing 2.
    EXPECT_TRUE(animals.CheckPreUnlock(1));
    EXPECT_FALSE(animals.CheckPreUnlock(2));
    Profile().AddYardThing(2);
    EXPECT_FALSE(animals.CheckPreUnlock(2));  // owned is not enough
    Yard().ThingUnlockAndPlay(2);
    EXPECT_TRUE(animals.CheckPreUnlock(2));
    // Found by id in the list, and checked before use so that a missing fence fails the test
    // cleanly.
    YardThing* fence = nullptr;
    for (const auto& thing : Yard().thingList)
        if (thing->id == 2) fence = thing.get();
    ASSERT_NE(fence, nullptr);
    EXPECT_TRUE(fence->node()->activeSelf());
    EXPECT_EQ(fence->spineAnimationState->GetCurrent(0)->animationName(), "unlock");
    EXPECT_EQ(Count(Progress::buildingUnlock), 1);
}

TEST_F(YardAnimalsTest, AnUnlockedAnimalStartsDirtyAndAnUnlockedOneIsLeftAlone) {
    Build();
    Profile().AddAnimal(2);
    YardAnimal* dog = Yard().GetYardAnimal(2);
    ASSERT_NE(dog, nullptr);
    // The dog's object exists before the unlock but is hidden; the unlock shows it.
    EXPECT_FALSE(dog->node()->activeSelf());
    Yard().AnimalUnlockAndPlay(2);
    ASSERT_NE(Animal(2), nullptr);
    EXPECT_TRUE(Animal(2)->IsDirty());
    EXPECT_TRUE(dog->node()->activeSelf());
    EXPECT_EQ(dog->spineAnimationState->GetCurrent(0)->animationName(), "idle_dirty");
    EXPECT_EQ(Count(Progress::petUnlock), 2);  // the cat of the new profile, then the dog
    // Works as a mark: an unlock that made new data for the dog would lose the 5.
    Animal(2)->love = 5;
    Yard().AnimalUnlockAndPlay(2);
    EXPECT_EQ(Animal(2)->love, 5);
    EXPECT_EQ(Count(Progress::petUnlock), 2);
}

}  // namespace
}  // namespace app::test
