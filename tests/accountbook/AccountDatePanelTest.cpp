/*
 * Checks the day picker opened from the charge screen: how it lays out a month as grid cells, and
 * how a tapped day reaches the pending entry. Each test sets the clock before opening the picker,
 * because the month shown and the marked day depend on it. The grid is compared as one list of
 * short strings, so a wrong offset, grey cell or mark fails the same comparison.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChargeScreenFixture.h"
#include "accountbook/AccountDateItem.h"
#include "accountbook/AccountDatePanel.h"
#include "platform/core/Clock.h"
#include "platform/ui/Text.h"

using platform::Clock;
using platform::DateTime;

namespace {

class AccountDatePanelTest : public app::test::ChargeScreenFixture {
protected:
    AccountDatePanel* Open() {
        screen->OpenDatePanel();
        Step(30);
        return UIManager::GetUIPanel<AccountDatePanel>(true);
    }
    // Each cell as its day number, with "-" for a grey one and "*" for a marked one.
    std::vector<std::string> Cells(AccountDatePanel* picker) {
        // On 10 March 2025 a grey 24 February reads "-24" and the marked 10th reads "10*"; a cell
        // that was both would read "-24*".
        std::vector<std::string> cells;
        for (auto& cell : picker->dayList) {
            std::string text = cell->dayText->text();
            if (cell->disabled()) text = "-" + text;
            if (cell->select->activeSelf()) text += "*";
            cells.push_back(text);
        }
        return cells;
    }
    static std::vector<std::string> Days(int from, int to, const char* prefix = "") {
        std::vector<std::string> days;
        for (int d = from; d <= to; ++d) days.push_back(prefix + std::to_string(d));
        return days;
    }
    static std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
        std::vector<std::string> all;
        for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
        return all;
    }
};

TEST_F(AccountDatePanelTest, WeeksStartOnMondayWithTheMonthsAroundGreyedOut) {
    Clock::Set(DateTime::Make(2025, 3, 10, 15, 0));  // 1 March 2025 is a Saturday
    AccountDatePanel* picker = Open();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->dayList.size(), 42u);
    EXPECT_EQ(picker->dayText->text(), "2025年3月");
    // Five leading cells, 31 days and six trailing ones make the 42.
    auto march = Join({Days(24, 28, "-"), Days(1, 9), {"10*"}, Days(11, 31), Days(1, 6, "-")});
    EXPECT_EQ(Cells(picker), march);

    // No leading cell, so 30 + 12. The 10th carries no "*" here: the mark belongs to the whole
    // date, not to the day number.
    picker->UpdateDays(2025, 9);  // 1 September 2025 is a Monday
    EXPECT_EQ(Cells(picker), Join({Days(1, 30), Days(1, 12, "-")}));
    picker->UpdateDays(2026, 2);  // 1 February 2026 is a Sunday: six leading days
    EXPECT_EQ(Cells(picker), Join({Days(26, 31, "-"), Days(1, 28), Days(1, 8, "-")}));

    // Both steps cross the year: December 2025 to January 2026, then back twice to November 2025.
    picker->UpdateDays(2025, 12);
    picker->NextMonth();
    EXPECT_EQ(picker->dayText->text(), "2026年1月");
    picker->PreMonth();
    picker->PreMonth();
    EXPECT_EQ(picker->year, 2025);
    EXPECT_EQ(picker->month, 11);
}

TEST_F(AccountDatePanelTest, ChoosingADayDatesThePendingEntryAndCloses) {
    Clock::Set(DateTime::Make(2025, 5, 20, 15, 0));
    AccountDatePanel* picker = Open();
    ASSERT_NE(picker, nullptr);
    // 1 May 2025 is a Thursday: three leading cells, so 3 May is the sixth.
    Tap(picker->dayList[5]->node());
    EXPECT_EQ(Charges().date, DateTime::Make(2025, 5, 3));
    EXPECT_TRUE(Charges().datePicked);
    EXPECT_EQ(keypad->dateText->text(), "5/3");
    Step(30);
    EXPECT_EQ(UIManager::GetUIPanel<AccountDatePanel>(true), nullptr);

    // Grey cells do nothing; the marks follow the chosen day.
    picker = Open();
    Tap(picker->dayList[0]->node());
    EXPECT_NE(UIManager::GetUIPanel<AccountDatePanel>(true), nullptr);
    EXPECT_EQ(Charges().date, DateTime::Make(2025, 5, 3));
    // The index is leading cells + day - 1, here 3 + 20 - 1 = 22.
    Tap(picker->dayList[22]->node());  // today
    EXPECT_EQ(keypad->dateText->text(), Lang::Tran("abook_today"));
    EXPECT_EQ(Charges().ChargeDate(), DateTime::Make(2025, 5, 20));  // a picked day starts at midnight
    // Read without a Step() after the tap, while the picker still has its cells.
    EXPECT_TRUE(picker->dayList[22]->select->activeSelf());
    EXPECT_FALSE(picker->dayList[5]->select->activeSelf());
}

TEST_F(AccountDatePanelTest, ATemplateWithFewerCellsShowsWhatFits) {
    Clock::Set(DateTime::Make(2025, 3, 10, 15, 0));
    screen->OpenDatePanel();
    auto* picker = UIManager::GetUIPanel<AccountDatePanel>(true);
    ASSERT_NE(picker, nullptr);
    // DestroyImmediate() lowers childCount() at once, which the loop's condition relies on; Show()
    // then collects the cells that are left.
    auto* grid = picker->content.get();
    while (grid->childCount() > 30) grid->GetChild(grid->childCount() - 1)->DestroyImmediate();
    picker->Show();
    ASSERT_EQ(picker->dayList.size(), 30u);
    // Five leading cells leave 25 of the 30 for March; the six of February 2026 leave 24.
    EXPECT_EQ(Cells(picker), Join({Days(24, 28, "-"), Days(1, 9), {"10*"}, Days(11, 25)}));
    picker->UpdateDays(2026, 2);
    EXPECT_EQ(Cells(picker).back(), "24");
}

}  // namespace
