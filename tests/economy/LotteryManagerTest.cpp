/*
 * Checks the card draw from the dice to the wallet. A roll picks a rarity, a second one picks a
 * row of that rarity's pool by weight, and the row's award is either granted or turned into a coin
 * refund. The rule tests call the static functions with fixed rolls and need no profile; the
 * others load a small pool table and compare balances before and after. Draws are made repeatable
 * by seeding Random, so nothing else may use it between the seeding and the draw. The payment
 * tests answer the message box and check that coins and tickets change only when they should.
 */
#include <gtest/gtest.h>

#include <map>
#include <numeric>
#include <string>
#include <vector>

#include "LotteryFixture.h"
#include "platform/core/Random.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using app::test::PoolOf;
using platform::Random;

namespace {

using Cards = LotteryManager::Cards;

// Lists the refunds in draw order. A 0 means that the card was granted as itself.
std::vector<int> Refunds(const Cards& cards) {
    std::vector<int> refunds;
    for (const auto& card : cards) refunds.push_back(card->refundNum);
    return refunds;
}

class LotteryManagerTest : public app::test::LotteryFixture {
protected:
    // The rarities a draw started now would roll, without drawing.
    std::vector<std::string> RaritiesOfTenDraw(uint64_t seed) {
        // GetTenCard takes the same random numbers as a real ten draw but grants nothing. Seeding
        // again afterwards makes the next DrawTenCards roll exactly these rarities, provided that
        // the pool stays the same.
        Random::InitState(seed);
        std::vector<std::string> rarities;
        // A card without a row becomes an empty rarity, which keeps the positions aligned and is
        // worth no refund.
        for (const auto& row : Lottery().GetTenCard(0)) rarities.push_back(row ? row->rare : "");
        Random::InitState(seed);
        return rarities;
    }
};

TEST(LotteryRules, RollsLandOnTheirRarity) {
    // The cases sit on both sides of each border: 0 to 4 is SSR, 5 to 14 SR, 15 to 49 R and 50 to
    // 99 N, which makes 5, 10, 35 and 50 percent. Rolls outside 0 to 99 have no rarity.
    struct Case {
        int roll;
        const char* rare;
    } cases[] = {{0, "SSR"}, {4, "SSR"}, {5, "SR"}, {14, "SR"}, {15, "R"},
                 {49, "R"},  {50, "N"},  {99, "N"}, {100, ""},  {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(LotteryManager::RareOfRoll(c.roll), c.rare) << c.roll;
}

TEST(LotteryRules, RollsWalkThePoolByWeight) {
    auto row = [](int id, int weight) {
        auto r = std::make_shared<DataGacha>();
        r->id = id;
        r->weight = weight;
        return r;
    };
    // With weights 3 and 1, rolls 0 to 2 land on row 1 and roll 3 on row 2. Roll 4 equals the
    // total and is already past the end.
    LotteryManager::Rows pool{row(1, 3), row(2, 1)};
    struct Case {
        int roll;
        int id;  // 0: no row
    } cases[] = {{0, 1}, {2, 1}, {3, 2}, {4, 0}, {-1, 0}};
    for (const auto& c : cases) {
        auto drawn = LotteryManager::RowOfRoll(pool, c.roll);
        EXPECT_EQ(drawn ? drawn->id : 0, c.id) << c.roll;
    }
    // A row of weight 0 (or less) can never come up.
    LotteryManager::Rows weighted{row(1, 0), row(2, -4), row(3, 2)};
    // The weight of -4 must not be added to the running sum, or the share of the rows after it
    // would shift. Roll 0 therefore goes straight to row 3.
    EXPECT_EQ(LotteryManager::RowOfRoll(weighted, 0)->id, 3);
    EXPECT_EQ(LotteryManager::RowOfRoll({}, 0), nullptr);
}

TEST(LotteryRules, RefundsFollowTheRarity) {
    struct Case {
        // Rarities are matched by exact case, so "ssr" earns nothing.
        const char* rare;
        int coins;
    } cases[] = {{"N", 5}, {"R", 10}, {"SR", 15}, {"SSR", 20}, {"ssr", 0}, {"", 0}};
    for (const auto& c : cases) EXPECT_EQ(LotteryManager::RefundOf(c.rare), c.coins) << c.rare;
}

TEST_F(LotteryManagerTest, HundredThousandRollsKeepEachRarityWithinOnePercentOfItsShare) {
    // The fixed seed makes the result repeatable. The tolerance is wide: for N at 50 percent the
    // standard deviation over 100000 rolls is about 0.16 points.
    Random::InitState(20260101);
    std::map<std::string, int> counts;
    constexpr int kRolls = 100000;
    for (int i = 0; i < kRolls; ++i) ++counts[Lottery().JudgeRare()];
    for (const auto& [rare, weight] : LotteryManager::RARE_WEIGHTS) {
        double share = 100.0 * counts[std::string(rare)] / kRolls;
        EXPECT_NEAR(share, weight, 1.0) << rare;
    }
    // The lookups above add any rarity that never came up, so the size can only differ from 4 when
    // a roll gave some other name, such as an empty one.
    EXPECT_EQ(counts.size(), 4u) << "no roll may fall outside the four rarities";
}

TEST_F(LotteryManagerTest, ATenDrawIsTenCardsTheTenthFromTheSRPool) {
    // Coins can be granted again and again, so the real draws in the loop never run out of things
    // to give.
    UsePool(PoolOf(1));
    for (uint64_t seed = 1; seed <= 200; ++seed) {
        Random::InitState(seed);
        auto rows = Lottery().GetTenCard(0);
        ASSERT_EQ(rows.size(), 10u) << seed;
        for (const auto& row : rows) ASSERT_NE(row, nullptr) << seed;
        EXPECT_EQ(rows.back()->rare, "SR") << seed;
        EXPECT_EQ(Lottery().DrawTenCards(3, 0).size(), 10u) << "the count argument is not used";
    }
}

TEST_F(LotteryManagerTest, AnEventMachineDrawsItsOwnRowsBesideTheNormalOnes) {
    UsePool(R"([{"id":1,"rare":"SR","weight":1,"awardID":601},
                {"id":2,"eventType":7,"rare":"SR","weight":1,"awardID":602},
                {"id":3,"eventType":8,"rare":"SR","weight":1000,"awardID":701}])");
    std::map<int, int> seen;
    // Rows 1 and 2 have equal weight, so 200 draws practically cannot miss either. Row 3 would
    // take 1000 of 1002 draws if it were let into this machine, so its absence is telling.
    for (int i = 0; i < 200; ++i) ++seen[Lottery().GetOneCard(7, "SR")->id];
    EXPECT_GT(seen[1], 0);
    EXPECT_GT(seen[2], 0);
    EXPECT_EQ(seen.count(3), 0u) << "another event's rows stay in its own machine";
    // Machine 0 draws only from rows without an event type, which leaves row 1.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Lottery().GetOneCard(0, "SR")->id, 1);
}

TEST_F(LotteryManagerTest, RepeatsWithinADrawAreRefundedByRarity) {
    // Every row hands out the same new sticker: the first card is it, the rest are refunds.
    UsePool(PoolOf(601));
    // Has to come before the draw and after UsePool, because it leaves Random seeded for the very
    // next draw.
    auto rarities = RaritiesOfTenDraw(5);
    int coins = Profile().UserCoin();
    Cards cards = Lottery().DrawTenCards(10, 0);
    ASSERT_EQ(cards.size(), 10u);
    // The first card is the sticker itself and costs no refund. From the second on, each card pays
    // by the rarity it was rolled with, though all of them carry the same award.
    std::vector<int> expected{0};
    for (size_t i = 1; i < rarities.size(); ++i) expected.push_back(LotteryManager::RefundOf(rarities[i]));
    EXPECT_EQ(Refunds(cards), expected);
    EXPECT_EQ(Profile().UserCoin() - coins, std::accumulate(expected.begin(), expected.end(), 0));
    // The profile stores the item id 1, not the award id 601, and stores it once although the
    // sticker came up ten times.
    EXPECT_EQ(Profile().GetUserInfo().userNoteTags, (std::vector<int>{1}));
    for (const auto& card : cards) EXPECT_EQ(card->id, 601) << "a refund reports the card drawn";
    EXPECT_EQ(ConfigManager::dataAwards.Get(1)->itemNum, 100) << "the coin row keeps its count";
    EXPECT_EQ(ConfigManager::dataAwards.Get(601)->refundNum, 0) << "the drawn row is never changed";

    // A later draw starts a new list of drawn ids, but the sticker is owned by now.
    EXPECT_EQ(Lottery().DrawOneCard(0).front()->refundNum > 0, true);
}

TEST_F(LotteryManagerTest, ARAndAnSSRRefundPayThirtyCoinsAndTheCoinAwardKeepsItsCount) {
    // Frames are always refunded; find a draw whose first two cards are an R and an SSR.
    UsePool(PoolOf(201));
    // An R followed by an SSR has a chance of 0.35 * 0.05, about one seed in 57, so 5000 seeds
    // leave ample room.
    uint64_t seed = 1;
    for (; seed < 5000; ++seed) {
        auto r = RaritiesOfTenDraw(seed);
        if (r[0] == "R" && r[1] == "SSR") break;
    }
    ASSERT_LT(seed, 5000u);
    // Fetches the rarities again for the sum below and leaves Random at the seed that was found.
    auto rarities = RaritiesOfTenDraw(seed);
    int coins = Profile().UserCoin();
    Cards cards = Lottery().DrawTenCards(10, 0);
    ASSERT_EQ(cards.size(), 10u);
    EXPECT_EQ(cards[0]->refundNum, 10);
    EXPECT_EQ(cards[1]->refundNum, 20);
    // The sum starts at the first card, unlike in the sticker test, because a frame is refunded
    // even when it appears for the first time.
    int total = 0;
    for (const auto& rare : rarities) total += LotteryManager::RefundOf(rare);
    EXPECT_EQ(Profile().UserCoin() - coins, total);

    coins = Profile().UserCoin();
    // Refunds are paid in coins, so this grant shows that paying them left the coin award's own
    // itemNum alone.
    Profile().AddReward(1);
    EXPECT_EQ(Profile().UserCoin() - coins, 100) << "a later grant of the coin award pays its own count";
}

TEST_F(LotteryManagerTest, WhatTheProfileCannotTakeIsRefundedEvenInASingleDraw) {
    struct Case {
        int award;
        bool asItself;
    } cases[] = {
        {1, true},      // coins
        {2, true},      // tickets
        {601, true},    // a new sticker
        {201, false},   // frames, shapes and inventory items are always refunded
        {801, false},   // ...
        {1401, false},  // ...
    };
    // A single draw cannot repeat itself, so a refund here comes from what the profile accepts.
    // Each pool hands out one award at every rarity, which makes the roll irrelevant.
    for (const auto& c : cases) {
        UsePool(PoolOf(c.award));
        Cards cards = Lottery().DrawOneCard(0);
        ASSERT_EQ(cards.size(), 1u) << c.award;
        EXPECT_EQ(cards[0]->refundNum == 0, c.asItself) << c.award;
    }
    // The sticker drawn above is owned now.
    UsePool(PoolOf(601));
    EXPECT_GT(Lottery().DrawOneCard(0).front()->refundNum, 0);
}

TEST_F(LotteryManagerTest, CoinCardsAreGrantedAsThemselvesUnlessTheyRepeat) {
    UsePool(PoolOf(1));
    auto rarities = RaritiesOfTenDraw(11);
    int coins = Profile().UserCoin();
    Cards cards = Lottery().DrawTenCards(10, 0);
    ASSERT_EQ(cards.size(), 10u);
    int refunds = 0;
    // Starts at the second card: coins are never "owned", yet a coin award that repeats within one
    // draw is still refunded. Nine refunds by rarity are added to the single grant of 100.
    for (size_t i = 1; i < rarities.size(); ++i) refunds += LotteryManager::RefundOf(rarities[i]);
    EXPECT_EQ(cards[0]->refundNum, 0);
    EXPECT_EQ(Profile().UserCoin() - coins, 100 + refunds);
}

TEST_F(LotteryManagerTest, CardsThatCannotBeDrawnAreSkippedAndLogged) {
    struct Case {
        const char* name;
        const char* pool;
        const char* error;
    } cases[] = {
        {"no SSR rows",
         R"([{"id":1,"rare":"N","weight":1,"awardID":1},{"id":2,"rare":"R","weight":1,"awardID":1},
                            {"id":3,"rare":"SR","weight":1,"awardID":1}])",
         "SSR pool"},
        {"SR weights adding up to 0", R"([{"id":1,"rare":"N","weight":1,"awardID":1},
                                         {"id":2,"rare":"R","weight":1,"awardID":1},
                                         {"id":3,"rare":"SR","weight":0,"awardID":1},
                                         {"id":4,"rare":"SSR","weight":1,"awardID":1}])",
         "SR pool"},
        {"an SR award no row has", R"([{"id":1,"rare":"N","weight":1,"awardID":1},
                                      {"id":2,"rare":"R","weight":1,"awardID":1},
                                      {"id":3,"rare":"SR","weight":1,"awardID":999},
                                      {"id":4,"rare":"SSR","weight":1,"awardID":1}])",
         "award 999"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        UsePool(c.pool);
        bool sawBroken = false;
        for (uint64_t seed = 1; seed <= 30; ++seed) {
            Random::InitState(seed);
            auto rows = Lottery().GetTenCard(0);
            size_t drawable = 0;
            // A card can be drawn only if a row was found and its award exists. In the last case
            // the row is there, but award 999 is not.
            for (const auto& row : rows) drawable += row && ConfigManager::dataAwards.Get(row->awardID);
            // Seeds again so that the real draw repeats the ten rows just counted.
            Random::InitState(seed);
            // Clearing per seed ties the error checked below to this draw and not to an earlier
            // one.
            log.Clear();
            Cards cards = Lottery().DrawTenCards(10, 0);
            EXPECT_EQ(cards.size(), drawable) << "seed " << seed;
            for (const auto& card : cards) EXPECT_NE(card, nullptr);
            if (drawable < 10) {
                sawBroken = true;
                EXPECT_TRUE(log.Contains(platform::LogLevel::Error, c.error)) << "seed " << seed;
            }
        }
        // Guards against a loop that passes without testing anything. The tenth card comes from
        // the SR pool, so the SR cases lose a card at every seed, but the missing SSR pool matters
        // only at seeds that roll an SSR.
        EXPECT_TRUE(sawBroken);
    }
}

// --- paying ----------------------------------------------------------------------------------------

enum class Outcome { Paid, Offer, NotEnough };

TEST_F(LotteryManagerTest, TenDrawsPayWithTicketsOrOfferTheMissingOnesForCoins) {
    // A missing ticket costs 100 coins. With 7 tickets 3 are missing, so 300 coins are just enough
    // and end at 0, while 250 are not. With no tickets the price is 1000, which 300 coins cannot
    // meet. With 12 tickets the coins are not touched.
    struct Case {
        int tickets, coins;
        Outcome outcome;
        int missing;                   // offered tickets
        int coinsAfter, ticketsAfter;  // once paid (after confirming an offer)
    } cases[] = {
        {0, 250, Outcome::NotEnough, 0, 250, 0}, {0, 300, Outcome::NotEnough, 0, 300, 0},
        {0, 2000, Outcome::Offer, 10, 1000, 0},  {7, 250, Outcome::NotEnough, 0, 250, 7},
        {7, 300, Outcome::Offer, 3, 0, 0},       {7, 2000, Outcome::Offer, 3, 1700, 0},
        {12, 250, Outcome::Paid, 0, 250, 2},     {12, 300, Outcome::Paid, 0, 300, 2},
        {12, 2000, Outcome::Paid, 0, 2000, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.tickets) + " tickets, " + std::to_string(c.coins) + " coins");
        Balance(c.coins, c.tickets);
        // Keeps every answer, so the comparisons catch a callback that runs twice as well as one
        // with the wrong value.
        std::vector<bool> answers;
        Lottery().CheckAndConsumeTicket(10, [&](bool paid) { answers.push_back(paid); });
        // Gives the message box time to open before it is looked up.
        Step(30);
        if (c.outcome == Outcome::Paid) {
            EXPECT_EQ(answers, (std::vector<bool>{true}));
            EXPECT_EQ(Box(), nullptr);
        } else {
            ASSERT_NE(Box(), nullptr);
            EXPECT_TRUE(answers.empty()) << "nothing is decided before the message is answered";
            EXPECT_EQ(Box()->titleText->text(), Lang::Tran("tip_notice"));
            if (c.outcome == Outcome::NotEnough) {
                EXPECT_EQ(Box()->contextText->text(), Lang::Tran("alert_not_enough_coin"));
                // There is nothing to choose when the coins do not suffice, so only the confirm
                // button is shown, and pressing it reports that the draw was not paid.
                EXPECT_FALSE(Box()->cancelButton->node()->activeSelf());
                Tap(Box()->confirmButton);
                EXPECT_EQ(answers, (std::vector<bool>{false}));
            } else {
                EXPECT_EQ(Box()->contextText->text(),
                          Lang::Tran("alert_coin_trade_ticket", c.missing * 100, c.missing));
                // Confirming buys the missing tickets and spends all ten at once, which is why the
                // ticket balance ends at 0 and not at 3.
                Tap(Box()->confirmButton);
                EXPECT_EQ(answers, (std::vector<bool>{true}));
            }
        }
        EXPECT_EQ(Profile().UserCoin(), c.coinsAfter);
        EXPECT_EQ(Profile().UserTickets(), c.ticketsAfter);
        // Lets the answered box go away, so that the next case does not find it.
        Step(30);
    }
}

TEST_F(LotteryManagerTest, ASingleDrawBuysOneTicketForAHundredCoins) {
    struct Case {
        // The two cases sit on either side of the price of one ticket.
        int coins;
        bool offered;
    } cases[] = {{99, false}, {100, true}};
    for (const auto& c : cases) {
        Balance(c.coins, 0);
        std::vector<bool> answers;
        Lottery().CheckAndConsumeTicket(1, [&](bool paid) { answers.push_back(paid); });
        Step(30);
        ASSERT_NE(Box(), nullptr);
        EXPECT_EQ(Box()->contextText->text(), c.offered ? Lang::Tran("alert_coin_trade_ticket", 100, 1)
                                                        : Lang::Tran("alert_not_enough_coin"));
        Tap(Box()->confirmButton);
        EXPECT_EQ(answers, (std::vector<bool>{c.offered}));
        EXPECT_EQ(Profile().UserCoin(), c.offered ? 0 : c.coins);
        // The bought ticket is spent by the same confirmation, so the balance is 0 in both cases.
        EXPECT_EQ(Profile().UserTickets(), 0);
        Step(30);
    }
}

TEST_F(LotteryManagerTest, CancellingTheOfferTakesNothing) {
    // There are coins enough for the three missing tickets, so this is a real offer and not the
    // message without a cancel button.
    Balance(2000, 7);
    std::vector<bool> answers;
    Lottery().CheckAndConsumeTicket(10, [&](bool paid) { answers.push_back(paid); });
    Step(30);
    Tap(Box()->cancelButton);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    EXPECT_EQ(Profile().UserCoin(), 2000);
    EXPECT_EQ(Profile().UserTickets(), 7);
}

TEST_F(LotteryManagerTest, CoinsSpentWhileTheOfferIsOpenEndTheAttemptWithNothingChanged) {
    Balance(300, 7);
    std::vector<bool> answers;
    Lottery().CheckAndConsumeTicket(10, [&](bool paid) { answers.push_back(paid); });
    Step(30);
    // The offer was made for 300 coins, and this leaves 200. The balance is therefore tested again
    // on confirming and not taken from the moment of the offer.
    ASSERT_TRUE(Profile().ConsumeCoin(100));
    Tap(Box()->confirmButton);
    Step(30);
    // The failed purchase opens a second message, and the caller hears nothing until that one is
    // answered.
    EXPECT_TRUE(answers.empty());
    ASSERT_NE(Box(), nullptr);
    EXPECT_EQ(Box()->contextText->text(), Lang::Tran("alert_not_enough_coin"));
    Tap(Box()->confirmButton);
    EXPECT_EQ(answers, (std::vector<bool>{false}));
    // Only the 100 coins spent by the test itself are gone, and the 7 tickets are not used up by
    // the failed attempt.
    EXPECT_EQ(Profile().UserCoin(), 200);
    EXPECT_EQ(Profile().UserTickets(), 7);
}

TEST_F(LotteryManagerTest, ExchangingAddsTicketsOnlyForCoinsTaken) {
    // 300 coins buy exactly 3 tickets and 299 buy none, not 2. Counts of 0 and below are refused,
    // since -2 tickets would mean a charge of -200 coins.
    struct Case {
        int coins, num;
        bool done;
        int coinsAfter, ticketsAfter;
    } cases[] = {
        {300, 3, true, 0, 3}, {299, 3, false, 299, 0}, {300, 0, false, 300, 0}, {300, -2, false, 300, 0}};
    for (const auto& c : cases) {
        Balance(c.coins, 0);
        EXPECT_EQ(Lottery().ExchangeTicket(c.num), c.done) << c.coins << " " << c.num;
        EXPECT_EQ(Profile().UserCoin(), c.coinsAfter);
        EXPECT_EQ(Profile().UserTickets(), c.ticketsAfter);
    }
}

TEST_F(LotteryManagerTest, OtherDrawSizesWithoutTheTicketsDoNothing) {
    // 5000 coins would easily pay for the 2 missing tickets, so it is the draw size that rules out
    // an offer. The callback is not run either, so a caller gets no answer at all in this case.
    Balance(5000, 3);
    bool called = false;
    Lottery().CheckAndConsumeTicket(5, [&](bool) { called = true; });
    Step(30);
    EXPECT_FALSE(called);
    EXPECT_EQ(Box(), nullptr);
    EXPECT_EQ(Profile().UserTickets(), 3);
}

TEST_F(LotteryManagerTest, TheRunningEventIsTheHeldOneWhileItCounts) {
    EXPECT_EQ(Lottery().RunningEvent(), nullptr) << "without a registered source there is no event";
    // The source is a function that is asked for the event on request, so replacing it takes
    // effect at the next RunningEvent call.
    Lottery().userEventSource = [] { return ConfigManager::dataTimeEvents.Get(1); };
    ASSERT_NE(Lottery().RunningEvent(), nullptr);
    EXPECT_EQ(Lottery().RunningEvent()->id, 1);
    // The source still hands over an event here, but its end time is before the fixture's clock,
    // so RunningEvent filters it out.
    Lottery().userEventSource = [] { return ConfigManager::dataTimeEvents.Get(2); };
    EXPECT_EQ(Lottery().RunningEvent(), nullptr) << "an event past its end time has no machine";
}

}  // namespace
