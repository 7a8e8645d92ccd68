/*
 * Drives the sign-in code through a daily board, a monthly board and a timed event popup, using a
 * small generated config and a clock the tests set by hand. Each check reads the clock and the
 * profile, pays or refuses, and shows its panel, so the tests move the clock first, run the check,
 * and then compare days and coins. The callbacks given to the checks decide what runs next, and
 * the fixture records them in a list to prove their order. State builds up inside a test: the rows
 * of a table depend on the rows before them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "economy/AwardPanel.h"
#include "economy/DailyBonusItemBase.h"
#include "economy/DailyBonusPanel.h"
#include "economy/LoginManager.h"
#include "economy/MonthlyBonusPanel.h"
#include "framework/MessageBox.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "yard/TimeEventManager.h"
#include "yard/TimeEventPopup.h"
#include "yard/YardFixture.h"

using namespace platform;

namespace app::test {
namespace {

DateTime On(int year, int month, int day, int hour = 9) {
    // The kind is Local, so the dates mean calendar days as the player sees them; the hour
    // defaults to 9, away from midnight.
    return DateTime::Make(year, month, day, hour, 0, 0, 0, DateTimeKind::Local);
}

// Seven days of 10, 20, ... 70 coins; a month of day d paying d coins, except day 5 paying a
// ticket. One timed event open in December 2026.
std::string SignInConfig() {
    // Builds the JSON array by hand. One id counter runs through both loops, so the daily rows get
    // ids 1 to 7 and the monthly rows 8 to 38 with no clash.
    std::string logins = "[";
    int id = 1;
    for (int d = 1; d <= 7; ++d)
        logins += R"({"id":)" + std::to_string(id++) + R"(,"type":1,"days":)" + std::to_string(d) +
                  R"(,"awardId":1,"itemNum":)" + std::to_string(d * 10) + "},";
    // Amounts differ from day to day so that a wrong day shows up as a wrong balance: day 4 pays 4
    // coins, day 5 one ticket, day 6 six coins.
    for (int d = 1; d <= 31; ++d)
        logins += R"({"id":)" + std::to_string(id++) + R"(,"type":2,"days":)" + std::to_string(d) +
                  R"(,"awardId":)" + (d == 5 ? "2" : "1") + R"(,"itemNum":)" +
                  std::to_string(d == 5 ? 1 : d) + "},";
    // Each row ends in a comma, which JSON doesn't allow after the last one. Overwriting that
    // final comma closes the array; this works only because the loops always add rows.
    logins.back() = ']';
    return config_test::Document({
        {"DataLogin", logins},
        {"DataAward", R"([{"id":1,"type":"coin","itemNum":100,"icon":"Icon_Coin"},
                          {"id":2,"type":"ticket","itemNum":1,"icon":"Icon_Coupons"}])"},
        {"DataYardScene", R"([{"id":1,"unlock":1}])"},
        {"DataTimeEvent", R"([{"id":1,"startTime":"2026-12-01 00:00:00","endTime":"2026-12-30 00:00:00",
                              "closeTime":"2027-01-05 00:00:00","achieveCount":"1","reward":"1","rewardCount":"5"}])"},
    });
}

class SignInTest : public YardFixture {
protected:
    std::string Config() override { return SignInConfig(); }
    void SetUp() override {
        YardFixture::SetUp();
        for (const char* name :
             {"DailyBonusPanel", "MonthlyBonusPanel", "MonthlyBonusItem", "MessageBox", "TimeEventPopup"})
            AddShippedPrefab(name);
        // Set on the shared LoginManager after the base set-up, so the hook is in place before a
        // test body starts the chain.
        LoginManager::Instance()->showTimeEventPopup = &TimeEventPopup::ShowIfDue;
    }
    static int Coins() { return Profile().UserCoin(); }
    // What the yard starts after a build.
    void Chain() {
        // Each later check starts inside the callback of the one before, so an open board holds
        // the rest back until its callback runs. The lambdas capture the fixture and write to its
        // order list.
        LoginManager::CheckDailyLogin([this] {
            order.push_back("daily done");
            LoginManager::CheckMonthlyLogin([this] {
                order.push_back("monthly done");
                LoginManager::CheckTimeEvent([this] { order.push_back("event done"); });
            });
        });
    }
    template <class T>
    static T* Shown() {
        return UIManager::GetUIPanel<T>();
    }
    // Finishes a board the way a player does, which lets the chain go on. It returns void because
    // the ASSERT macros need that, and a failed one leaves only this helper, not the calling test.
    void Ok(DailyBonusPanel* board) {
        ASSERT_NE(board, nullptr);
        Step(120);  // the slide and the stamp; the day's award shows over the board
        if (auto* award = Shown<AwardPanel>()) award->Close();
        Step(30);
        // The OK button has to be visible before the tap; otherwise a missed tap would look like a
        // broken chain in the caller.
        ASSERT_TRUE(board->_btnOk->node()->activeInHierarchy());
        Tap(board->_btnOk);
    }
    static int Claimed(const DailyBonusPanel& board, DailyBonusState state) {
        int n = 0;
        for (const auto& tile : board._dailyItems)
            n += tile && tile->node()->activeSelf() && tile->_vo.state == state;
        return n;
    }

    std::vector<std::string> order;
};

TEST_F(SignInTest, TheSevenDayBoardPaysOneDayPerCalendarDayAndKeepsTheRunOverAGap) {
    // This local type hides the fixture's Step(frames) inside the test, so frames can't be
    // advanced by that name here.
    struct Step {
        DateTime at;
        int days, coins;  // after the check
    };
    // Rows are cumulative. The check at 1:00 on December 2 comes two hours after the one at 23:00
    // and still pays, so the date counts and not a 24-hour wait. The row for December 12 pays day
    // 4's 40 coins, neither restarting nor making up the missed days.
    const Step steps[] = {
        {On(2026, 12, 1), 1, 10},    {On(2026, 12, 1, 23), 1, 0},  // once a day
        {On(2026, 12, 2, 1), 2, 20}, {On(2026, 12, 3), 3, 30},
        {On(2026, 12, 12), 4, 40},  // a week away pays only the next day
        {On(2026, 12, 13), 5, 50},   {On(2026, 12, 14), 6, 60},
        {On(2026, 12, 15), 7, 70},   {On(2026, 12, 16), 7, 0},  // never again
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.at.ToString());
        Clock::Set(s.at);
        // Read before the check so each row compares only its own payment, whatever the profile
        // held at the start.
        int before = Coins();
        LoginManager::CheckDailyLogin({});
        EXPECT_EQ(Profile().DailyBonusDays(), s.days);
        EXPECT_EQ(Coins() - before, s.coins);
        // A check with nothing due may leave no board, hence the condition; closing it lets the
        // next row begin with a clear screen.
        if (auto* board = Shown<DailyBonusPanel>()) board->ClosePanel();
    }
}

TEST_F(SignInTest, TheMonthBoardStartsAgainInANewMonthAndANewYear) {
    struct Step {
        const char* name;
        DateTime at;
        int days;  // after the check
    };
    // The last row returns in the same month number, January, one year later. MonthlyDate is 1 in
    // both years, so the month number alone can't tell them apart, and the count must still
    // restart at 1 instead of going to 2.
    const Step steps[] = {
        {"first day", On(2026, 11, 30), 1}, {"the same day", On(2026, 11, 30, 22), 1},
        {"month end", On(2026, 12, 1), 1},  {"next day", On(2026, 12, 2), 2},
        {"year end", On(2027, 1, 1), 1},    {"a year away", On(2028, 1, 3), 1},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        Clock::Set(s.at);
        LoginManager::CheckMonthlyLogin({});
        EXPECT_EQ(Profile().MonthlyBonusDays(), s.days);
        EXPECT_EQ(Profile().MonthlyDate(), s.at.Month());
        if (auto* board = Shown<MonthlyBonusPanel>()) board->ClosePanel();
    }
}

TEST_F(SignInTest, CatchUpCostsFiftyCoinsPerDayAndPaysTheNextDayOnlyWithTheCoins) {
    // On the 10th with 4 days claimed, 10 - 4 = 6 days can be caught up. The next bonus time lies
    // on the 11th, so opening the board pays nothing and the count of 4 stays.
    Clock::Set(On(2026, 12, 10));
    Profile().SetMonthlyDate(12);
    Profile().SetMonthlyBonusDays(4);
    Profile().SetUserNextMonthlyBonusTime(On(2026, 12, 11, 0));
    EXPECT_EQ(LoginManager::AdditionalSignCount(), 6);
    LoginManager::OepnMonthlyLogin();  // not due: the board as it stands
    auto* board = Shown<MonthlyBonusPanel>();
    ASSERT_NE(board, nullptr);
    Step(120);
    // loginDays is an index from zero: 4 claimed days give 3, and the catch-up below moves it to
    // 4.
    EXPECT_EQ(board->loginDays, 3);
    EXPECT_EQ(board->_dailyItems.size(), 31u);
    EXPECT_TRUE(board->btnSignGreen->node()->activeInHierarchy());

    // Adding the difference sets the balance to exactly 60 whatever it was. One catch-up at 50
    // then leaves 10, too few for a second.
    Profile().AddCoin(60 - Coins());
    int tickets = Profile().UserTickets();
    Tap(board->btnSignGreen);
    auto* box = Shown<MessageBox>();
    ASSERT_NE(box, nullptr);
    Step(30);
    // Taps whichever confirm button the box shows, since a box with a price uses the buy button in
    // place of the plain one.
    Tap(box->confirmBuyButton && box->confirmBuyButton->node()->activeInHierarchy() ? box->confirmBuyButton
                                                                                    : box->confirmButton);
    EXPECT_EQ(Profile().MonthlyBonusDays(), 5);
    EXPECT_EQ(Profile().MonthlyAdditionalSignTimes(), 1);
    EXPECT_EQ(Coins(), 10);
    EXPECT_EQ(Profile().UserTickets(), tickets + 1);  // day 5's ticket
    EXPECT_EQ(board->loginDays, 4);
    Step(120);
    // Now 10 - 5 = 5 days remain; a caught-up day counts as a claimed day.
    EXPECT_EQ(LoginManager::AdditionalSignCount(), 5);

    // With 10 coins the button only says so; the profile keeps its days and coins.
    if (auto* award = Shown<AwardPanel>()) award->Close();
    Step(30);
    Tap(board->btnSignGreen);
    Step(30);
    ASSERT_NE(Shown<MessageBox>(), nullptr);
    EXPECT_EQ(Shown<MessageBox>()->contextText->text(), Lang::Tran("alert_not_enough_coin"));
    EXPECT_EQ(Profile().MonthlyBonusDays(), 5);
    EXPECT_EQ(Coins(), 10);
}

// The price is met when the question opens but not when it is answered: 50 - 20 = 30. The balance
// therefore has to be tested again at the confirm, and a refusal must leave days, catch-up count,
// board and coins as they were.
TEST_F(SignInTest, ACatchUpWhoseCoinsAreGoneByTheConfirmGrantsNothing) {
    Clock::Set(On(2026, 12, 10));
    Profile().SetMonthlyDate(12);
    Profile().SetMonthlyBonusDays(4);
    Profile().SetUserNextMonthlyBonusTime(On(2026, 12, 11, 0));
    Profile().AddCoin(50 - Coins());
    LoginManager::OepnMonthlyLogin();
    auto* board = Shown<MonthlyBonusPanel>();
    Step(120);
    Tap(board->btnSignGreen);
    auto* box = Shown<MessageBox>();
    ASSERT_NE(box, nullptr);
    Step(30);
    Profile().ConsumeCoin(20);  // spent elsewhere while the question stood
    Tap(box->confirmBuyButton && box->confirmBuyButton->node()->activeInHierarchy() ? box->confirmBuyButton
                                                                                    : box->confirmButton);
    EXPECT_EQ(Profile().MonthlyBonusDays(), 4);
    EXPECT_EQ(Profile().MonthlyAdditionalSignTimes(), 0);
    EXPECT_EQ(Coins(), 30);
    EXPECT_EQ(board->loginDays, 3);
}

TEST_F(SignInTest, TheChainRunsDailyThenMonthlyThenTheEventPopupOncePerDay) {
    // December 27 lies between the event's start and end. The clock is set before Init so the
    // manager starts with that date.
    Clock::Set(On(2026, 12, 27));
    TimeEventManager::Instance()->Init();
    Chain();
    EXPECT_NE(Shown<DailyBonusPanel>(), nullptr);
    EXPECT_EQ(Shown<MonthlyBonusPanel>(), nullptr);
    Ok(Shown<DailyBonusPanel>());
    EXPECT_EQ(order, (std::vector<std::string>{"daily done"}));
    Ok(Shown<MonthlyBonusPanel>());
    EXPECT_EQ(order, (std::vector<std::string>{"daily done", "monthly done"}));
    auto* popup = Shown<TimeEventPopup>();
    ASSERT_NE(popup, nullptr);
    popup->ClosePanel();
    EXPECT_EQ(order, (std::vector<std::string>{"daily done", "monthly done"}));  // the chain hands none on

    // Back to the yard the same day: nothing is due and every link runs through at once.
    order.clear();
    Step(60);
    // No frame is stepped between this call and the check of the list, so the three callbacks must
    // run inside the call itself.
    Chain();
    EXPECT_EQ(order, (std::vector<std::string>{"daily done", "monthly done", "event done"}));
    EXPECT_FALSE(popup->node()->activeInHierarchy());
}

}  // namespace
}  // namespace app::test
