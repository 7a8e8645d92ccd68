/*
 * Drives the lottery screen through taps on its machines and checks what a draw does to the
 * balances, the recorded events, the draw reports, the animation and the reward list. A draw runs
 * in stages: tickets go and the draw is recorded at the tap, a mask blocks the buttons while the
 * machine turns, then the box plays, and the list comes last. So a test sets the balance and,
 * where it matters, the card pool before the tap, then calls RunReveal to reach the end. Which
 * event is running comes from a replaceable source on the lottery, shared by the machines, the
 * rules and the draw-again button.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LotteryScreenFixture.h"
#include "data/GameConfig.h"
#include "economy/CardAwardItem.h"
#include "economy/LotteryRuleGroup.h"
#include "economy/LotteryRulePanel.h"
#include "framework/ITabBar.h"
#include "framework/ScrollViewCenter.h"
#include "framework/TimeUtil.h"
#include "platform/ui/Button.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/SkeletonAnimation.h"
#include "platform/ui/Text.h"

using app::test::PoolOf;
using platform::Node;

namespace {

// A tab bar that notes where the coin store was asked to open.
struct StoreTabBar : UIPanelBase, ITabBar {
    // The component has to be known under this name because the store test builds it from a prefab
    // whose JSON gives the type as the string "StoreTabBar".
    PLATFORM_COMPONENT(StoreTabBar)
    std::vector<std::pair<int, int>> opened;
    void HideBottom() override {}
    void ShowBottom() override {}
    void OnJumpToPage(MainPage) override {}
    // Keeps index and target in call order and returns itself, so the caller gets a real panel
    // back, as from a store that opened.
    UIPanelBase* StoreShow(int index, int targetId) override {
        opened.emplace_back(index, targetId);
        return this;
    }
};
PLATFORM_REGISTER_COMPONENT(StoreTabBar);

class LotteryPanelTest : public app::test::LotteryScreenFixture {
protected:
    // Replaces the source of the running event. The lambda outlives this call, so it holds its own
    // copy of id, and it looks the row up again whenever the lottery asks.
    void RunEvent(int id) {
        Lottery().userEventSource = [id] { return ConfigManager::dataTimeEvents.Get(id); };
    }
    // Brings the event machine to the middle of the screen.
    void ShowEventMachine() {
        // Show comes first because it is what adds the event machine as page 1. The 40 steps, at
        // 64 to a second, give the scroll about 0.6 seconds to settle before a button is tapped.
        screen->Show();
        screen->scrollViewCenter->SetChildIndex(1);
        Step(40);
    }
    // The path must lead to a node with a Text component, since neither lookup is checked before
    // it is used.
    std::string Text(const std::string& path) const {
        return Find(path)->GetComponent<platform::Text>()->text();
    }
    // Tells how many machines are laid out: each takes a page of 1080, so one gives 1080 and two
    // give 2160.
    float ContentWidth() const { return screen->machineContent->rectTransform().sizeDelta().x; }
};

TEST_F(LotteryPanelTest, ShowWritesTheBalancesAndOnlyTheNormalMachineWithoutAnEvent) {
    // Balance takes coins first and tickets second, which the two texts below confirm.
    Balance(345, 6);
    screen->Show();
    EXPECT_EQ(Text("TopBar/Coins/Num"), "345");
    EXPECT_EQ(Text("TopBar/Tickets/Num"), "6");
    EXPECT_FALSE(Machine("EventMachine_1", "")->activeSelf());
    EXPECT_FALSE(screen->page->activeSelf());
    EXPECT_FLOAT_EQ(ContentWidth(), 1080);
    EXPECT_FALSE(MaskOn());
    EXPECT_FALSE(screen->rulePanel->node()->activeSelf());
}

// Event 2 can run without having a machine on this screen, so a running event alone does not bring
// a second page. Running it after event 1 also proves that a later Show hides the machine an
// earlier one had switched on.
TEST_F(LotteryPanelTest, TheRunningEventAddsItsMachineWithItsDates) {
    struct Case {
        int event;
        bool shown;
    } cases[] = {{1, true}, {2, false}};
    for (const auto& c : cases) {
        RunEvent(c.event);
        screen->Show();
        EXPECT_EQ(Machine("EventMachine_1", "")->activeSelf(), c.shown) << c.event;
        EXPECT_EQ(screen->page->activeSelf(), c.shown);
        EXPECT_FLOAT_EQ(ContentWidth(), c.shown ? 2160 : 1080);
    }
    // The loop ended on event 2, so event 1 has to run again before its dates can be read from the
    // machine.
    RunEvent(1);
    screen->Show();
    auto event = ConfigManager::dataTimeEvents.Get(1);
    // The expected text is built with the same pattern helper the dates depend on, so the test
    // does not tie itself to one date format.
    std::string pattern = TimeUtil::ShortDatePattern();
    EXPECT_EQ(Text("MachineView/Content/EventMachine_1/Time"),
              TimeUtil::FormatDateTime(*event->StartTime(), pattern) + " - " +
                  TimeUtil::FormatDateTime(*event->EndTime(), pattern));
    // Page 1 maps to its event's id, and page 0, the normal machine, to 0, the value that means no
    // event.
    EXPECT_EQ(screen->EventTypeOfPage(1), 1);
    EXPECT_EQ(screen->EventTypeOfPage(0), 0);
}

// The id is the run of digits after the first underscore: "Machine_12_winter" gives 12 and drops
// the rest. A name with no underscore, or with no digits after it, gives 0 and so counts as a
// normal machine.
TEST(LotteryPanelNames, EventMachinesCarryTheirEventAfterTheFirstUnderscore) {
    struct Case {
        const char* name;
        int id;
    } cases[] = {
        {"EventMachine_1", 1}, {"Machine_12_winter", 12}, {"Machine", 0}, {"Machine_x", 0}, {"Machine_", 0}};
    for (const auto& c : cases) EXPECT_EQ(LotteryPanel::EventIdOf(c.name), c.id) << c.name;
}

TEST_F(LotteryPanelTest, ASingleDrawPlaysTheMachineThenShowsTheCard) {
    Balance(0, 3);
    Tap(Machine("NormalMachine", "BlueButton"));
    // The ticket is gone and the draw is reported right at the tap, before any frame has run. The
    // animation that follows just shows a result that is already settled.
    EXPECT_EQ(Profile().UserTickets(), 2);
    EXPECT_EQ(Recorded("gacha_one"), 1);
    EXPECT_EQ(GachaReports(), (std::vector<int>{1}));
    EXPECT_TRUE(MaskOn()) << "the machine animation blocks the buttons";
    std::string playing = screen->skeletonAnimation->state().GetCurrent(0)->animationName();
    // rfind from position 0 can match only at the start, so this is a prefix test. It also has to
    // hold for the number to be read from the fifth character on.
    EXPECT_EQ(playing.rfind("play", 0), 0u) << playing;
    int n = std::stoi(playing.substr(4));
    EXPECT_TRUE(n >= 1 && n <= 12) << playing;
    EXPECT_FALSE(ListShown());
    // The machine turns (at most 1.6 s × 1.3), then the box plays alone before the list.
    Step(static_cast<int>(2.1 * 64));
    EXPECT_FALSE(MaskOn());
    EXPECT_TRUE(BoxShown());
    EXPECT_FALSE(ListShown());
    RunReveal();
    EXPECT_FALSE(BoxShown());
    ASSERT_TRUE(ListShown());
    EXPECT_EQ(TileIds(), (std::vector<int>{601}));
    // The machine has to be back in its idle loop once the list is up, because drawing again
    // starts from there.
    EXPECT_EQ(screen->skeletonAnimation->state().GetCurrent(0)->animationName(), "idle");
}

// A ten-draw is one event and one report holding the number 10, not ten reports of 1. It also has
// its own set of animations, told apart by their prefix.
TEST_F(LotteryPanelTest, ATenDrawReportsTenCardsAndPlaysATenAnimation) {
    Balance(0, 10);
    Tap(Machine("NormalMachine", "PurpleButton"));
    EXPECT_EQ(Profile().UserTickets(), 0);
    EXPECT_EQ(Recorded("gacha_ten"), 1);
    EXPECT_EQ(Recorded("gacha_one"), 0);
    EXPECT_EQ(GachaReports(), (std::vector<int>{10}));
    EXPECT_EQ(screen->awardList.size(), 10u);
    std::string playing = screen->skeletonAnimation->state().GetCurrent(0)->animationName();
    EXPECT_EQ(playing.rfind("purpleputton_play", 0), 0u) << playing;
    RunReveal();
    EXPECT_EQ(List()->_itemList.size(), 10u);
}

// With its prefab gone from the dictionary the award popup cannot be made. The reveal must still
// go on to the list, or the player would have paid a ticket without seeing the card.
TEST_F(LotteryPanelTest, TheListStillComesWhenTheAwardPopupCannotOpen) {
    ResourcesManager::prefabDictionary.erase("AwardPanel");
    Balance(0, 1);
    Tap(Machine("NormalMachine", "BlueButton"));
    RunReveal();
    EXPECT_TRUE(ListShown());
    EXPECT_EQ(TileIds(), (std::vector<int>{601}));
}

TEST_F(LotteryPanelTest, TooFewTicketsAndCoinsDrawNothingAndFreeTheButtons) {
    // A ten-draw with no tickets lacks all ten, and 250 coins do not cover them. In the next test
    // 300 coins do cover the three that are missing.
    Balance(250, 0);
    Tap(Machine("NormalMachine", "PurpleButton"));
    // The mask stays on while the message box is open, and confirming the box is what lifts it. If
    // it stayed on, the machines could not be tapped again.
    EXPECT_TRUE(MaskOn());
    Step(30);
    ASSERT_NE(Box(), nullptr);
    Tap(Box()->confirmButton);
    EXPECT_FALSE(MaskOn());
    // Neither the event nor the report goes out for a draw that was not paid for, and the coins
    // stay whole.
    EXPECT_EQ(Recorded("gacha_ten"), 0);
    EXPECT_TRUE(GachaReports().empty());
    EXPECT_EQ(Profile().UserCoin(), 250);
}

TEST_F(LotteryPanelTest, BuyingTheMissingTicketsRefreshesTheBalancesThenDraws) {
    // Seven of the ten tickets are there, so coins pay for three. All ten are then spent, which
    // leaves 0 tickets.
    Balance(300, 7);
    Tap(Machine("NormalMachine", "PurpleButton"));
    Step(30);
    Tap(Box()->confirmButton);
    EXPECT_EQ(Profile().UserTickets(), 0);
    EXPECT_EQ(screen->awardList.size(), 10u);
    EXPECT_EQ(Text("TopBar/Tickets/Num"), "0");
    // The text is compared with the profile's own balance, so the test holds whatever a ticket
    // costs.
    EXPECT_EQ(Text("TopBar/Coins/Num"), std::to_string(Profile().UserCoin()));
}

TEST_F(LotteryPanelTest, CardsThatCouldNotBeDrawnGiveTheirTicketsBack) {
    // No SR rows: the tenth card of a ten-draw never comes out, nor any SR roll.
    UsePool(R"([{"id":1,"rare":"N","weight":1,"awardID":1},{"id":2,"rare":"R","weight":1,"awardID":1},
                {"id":3,"rare":"SSR","weight":1,"awardID":1}])");
    Balance(0, 10);
    // GenRewardList does not take tickets itself, so they are spent here first, as a tap on the
    // button would do. Without this the refund would push the balance above the starting 10.
    ASSERT_TRUE(Profile().ConsumTicket(10));
    ASSERT_TRUE(screen->GenRewardList(10, 0));
    // The rolls are random, so the number of cards is read and not fixed. With 8 cards, for
    // instance, 2 tickets come back and the report says 8.
    int cards = static_cast<int>(screen->awardList.size());
    EXPECT_LT(cards, 10);
    EXPECT_EQ(Profile().UserTickets(), 10 - cards) << "the tickets of the missing cards come back";
    EXPECT_EQ(GachaReports(), (std::vector<int>{cards}));

    // Nothing drawable at all: the draw ends with its ticket back and no list.
    UsePool("[]");
    Balance(0, 1);
    // Reports pile up over the test, so the one from the first part is dropped before the list is
    // checked for being empty.
    reports.clear();
    Tap(Machine("NormalMachine", "BlueButton"));
    RunReveal();
    EXPECT_EQ(Profile().UserTickets(), 1);
    EXPECT_EQ(Recorded("gacha_one"), 1) << "the event goes out before the result is looked at";
    EXPECT_TRUE(GachaReports().empty());
    EXPECT_FALSE(MaskOn());
    EXPECT_FALSE(ListShown());
}

TEST_F(LotteryPanelTest, DrawingAgainAsksForAsManyTicketsAsTheShownDraw) {
    struct Case {
        const char* button;
        int count;
        const char* event;
    } cases[] = {{"BlueButton", 1, "gacha_one"}, {"PurpleButton", 10, "gacha_ten"}};
    for (const auto& c : cases) {
        // 25 tickets cover both draws of either case: two singles leave 23 and two ten-draws leave
        // 5.
        Balance(0, 25);
        Tap(Machine("NormalMachine", c.button));
        RunReveal();
        ASSERT_TRUE(ListShown());
        // Counted after the first draw, so that the check below sees the second draw's event
        // alone.
        int before = Recorded(c.event);
        Tap(List()->_btnAgain);
        EXPECT_EQ(Profile().UserTickets(), 25 - 2 * c.count) << c.button;
        EXPECT_EQ(Recorded(c.event), before + 1);
        EXPECT_FALSE(MaskOn());
        // No machine animation this time: straight to the box, then the list.
        EXPECT_EQ(screen->skeletonAnimation->state().GetCurrent(0)->animationName(), "idle");
        EXPECT_TRUE(BoxShown());
        RunReveal();
        EXPECT_TRUE(ListShown());
        EXPECT_EQ(List()->_itemList.size(), static_cast<size_t>(c.count));
        // The list is closed at the end of each round, so that the next round's tap on the machine
        // starts from a hidden list.
        Tap(List()->_btnOk);
        Step(10);
        EXPECT_FALSE(ListShown());
    }
}

// The award id shows which pool was drawn from: 602 for the event and 701 for the normal machine.
// The event rows weigh 1000000 against 1, so even in a shared roll a normal row would come out
// about once in a million.
TEST_F(LotteryPanelTest, DrawingAgainUsesTheEventMachineOnlyWhileItsEventRuns) {
    // The event's own SR rows hand out sticker 602, the normal ones tape 701.
    UsePool(R"([{"id":1,"rare":"N","weight":1,"awardID":701},{"id":2,"rare":"R","weight":1,"awardID":701},
                {"id":3,"rare":"SR","weight":1,"awardID":701},{"id":4,"rare":"SSR","weight":1,"awardID":701},
                {"id":5,"eventType":1,"rare":"N","weight":1000000,"awardID":602},
                {"id":6,"eventType":1,"rare":"R","weight":1000000,"awardID":602},
                {"id":7,"eventType":1,"rare":"SR","weight":1000000,"awardID":602},
                {"id":8,"eventType":1,"rare":"SSR","weight":1000000,"awardID":602}])");
    RunEvent(1);
    ShowEventMachine();
    Balance(0, 3);
    Tap(Machine("EventMachine_1", "BlueButton"));
    RunReveal();
    EXPECT_EQ(screen->currentEventType, 1);
    EXPECT_EQ(screen->awardList.front()->id, 602);

    Tap(List()->_btnAgain);
    RunReveal();
    EXPECT_EQ(screen->awardList.front()->id, 602) << "still running: the event machine again";

    // The event ends while its list is still open. Drawing again must therefore ask for the
    // running event anew and not trust the type kept from the last draw.
    Lottery().userEventSource = nullptr;
    Tap(List()->_btnAgain);
    RunReveal();
    EXPECT_EQ(screen->currentEventType, 0);
    EXPECT_EQ(screen->awardList.front()->id, 701) << "the event is over: the normal machine";
}

TEST_F(LotteryPanelTest, TheRulesShowTheNormalTextOrTheEventsOwnGroups) {
    UsePool(R"([{"id":1,"rare":"N","weight":1,"awardID":601},
                {"id":2,"eventType":1,"rare":"R","weight":1,"awardID":601},
                {"id":3,"eventType":1,"rare":"SSR","weight":1,"awardID":602},
                {"id":4,"eventType":1,"rare":"N","weight":1,"awardID":1001},
                {"id":5,"eventType":2,"rare":"N","weight":1,"awardID":701}])");
    // One panel serves both machines and switches between two contents, so each opening has to
    // show one and hide the other.
    LotteryRulePanel& rules = *screen->rulePanel;
    Tap(Machine("NormalMachine", "RuleButton"));
    EXPECT_TRUE(rules.node()->activeSelf());
    EXPECT_TRUE(rules.normalContent->activeSelf());
    EXPECT_FALSE(rules.eventContent->activeSelf());
    Tap(rules.closeButton);
    EXPECT_FALSE(rules.node()->activeSelf());

    RunEvent(1);
    ShowEventMachine();
    Tap(Machine("EventMachine_1", "RuleButton"));
    EXPECT_TRUE(rules.eventContent->activeSelf());
    EXPECT_FALSE(rules.normalContent->activeSelf());
    // The scroll rect must be pointed at the content on show, otherwise dragging would move the
    // hidden one.
    EXPECT_EQ(rules.scrollRect->content(), rules.eventContent.get());
    EXPECT_TRUE(rules.groupSticker->node()->activeSelf());
    EXPECT_TRUE(rules.groupBackground->node()->activeSelf());
    EXPECT_FALSE(rules.groupTape->node()->activeSelf()) << "event 2's tape is not in this machine";
    EXPECT_FALSE(rules.groupCover->node()->activeSelf());
    EXPECT_FALSE(rules.groupAccountCover->node()->activeSelf());
    // Reads the tile names in child order, which is the order on screen, so the checks cover
    // sorting as well as content.
    auto tiles = [](LotteryRuleGroup& group) {
        std::vector<std::string> names;
        for (const auto& tile : group.content->children()) names.push_back(tile->name());
        return names;
    };
    // The event's rows only, the longest rarity text first.
    EXPECT_EQ(tiles(*rules.groupSticker), (std::vector<std::string>{"[tag]_602", "[tag]_601"}));
    EXPECT_EQ(rules.groupSticker->content->children()[0]
                  ->Find("Rare/Label")
                  ->GetComponent<platform::Text>()
                  ->text(),
              "SSR");
    // The same event is loaded a second time. Tiles added again would make four here instead of
    // two.
    rules.UpdateData(1);
    EXPECT_EQ(tiles(*rules.groupSticker).size(), 2u) << "a group is filled once";
}

// The buttons are expected to be absent outside debug builds, not merely hidden, so the rest of
// the test has to stop before it taps them.
TEST_F(LotteryPanelTest, TheFreeTicketAndCoinButtonsExistInDebugBuildsOnly) {
    bool debug = GameConfig::IsDebugMode();
    EXPECT_EQ(Find("DebugAddTickets") != nullptr, debug);
    EXPECT_EQ(Find("DebugAddCoins") != nullptr, debug);
    if (!debug) return;
    Balance(0, 0);
    Tap(screen->btnAddTickets);
    Tap(screen->btnAddCoins);
    EXPECT_EQ(Profile().UserTickets(), 50);
    EXPECT_EQ(Profile().UserCoin(), 1000);
    EXPECT_EQ(Text("TopBar/Coins/Num"), "1000");
}

// The row is built by hand, with its text component set before Init, because Init writes into it.
TEST_F(LotteryPanelTest, ADebugRowNamesItsPoolRow) {
    Node* row = Node::New("Row", screen->node());
    auto* item = row->AddComponent<CardAwardItem>();
    item->text = row->AddComponent<platform::Text>();
    DataGacha gacha;
    gacha.id = 28;
    gacha.name = "gacha_28";
    gacha.rare = "SSR";
    item->Init(gacha);
    EXPECT_EQ(item->text->text(), "id: 28,名字: gacha_28,稀有度：SSR");
}

TEST_F(LotteryPanelTest, BalancesFollowChangesMadeElsewhere) {
    Balance(10, 0);
    Profile().AddCoin(5);
    // The coins were added straight to the profile, past the screen. This call passes the new
    // balance on to the text: 10 + 5 gives 15.
    UIManager::UpdateCoinAndTicket();
    EXPECT_EQ(Text("TopBar/Coins/Num"), "15");
}

TEST_F(LotteryPanelTest, TheStoreButtonsOpenTheCoinStoreAtItsDecorations) {
    // Without a tab bar there is no store: logged, nothing else happens.
    Tap(screen->btnStoreEntry);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "no coin store"));

    AddPrefab("StoreTabBar", R"({ "name": "StoreTabBar", "rect": { "stretch": true },
        "components": [ { "type": "StoreTabBar", "fields": { "type": 2 } } ] })");
    auto* bar = UIManager::ShowPanel<StoreTabBar>();
    ASSERT_NE(bar, nullptr);
    // All three buttons lead to the same place, so the bar must have noted three equal pairs of
    // the store tab and target 0.
    for (const auto* button : {&screen->btnCoinPlus, &screen->btnTicketPlus, &screen->btnStoreEntry})
        Tap(*button);
    EXPECT_EQ(bar->opened, (std::vector<std::pair<int, int>>(3, {LotteryPanel::STORE_TAB, 0})));
}

}  // namespace
