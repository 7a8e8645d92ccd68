/*
 * Drives the bill screen from the entry screen's button and compares what it displays, as text,
 * with charges stored through the pending entry. Charges are recorded before the bill opens, or
 * are followed by an explicit update call on the panel. The expected texts take December 2026 as
 * the current month until a test moves the clock. The helpers flatten the list and the sums into
 * strings, so order, sign, symbol and grouping are checked together.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountBookScreensFixture.h"
#include "accountbook/AccountItem.h"
#include "accountbook/AccountSelectPanel.h"
#include "accountbook/AccountWalletItem.h"
#include "accountbook/ChargeBillItem.h"
#include "accountbook/ChargeBillItemDate.h"
#include "accountbook/ChargeBillPanel.h"
#include "accountbook/DateMonthItem.h"
#include "accountbook/DateMonthPanel.h"
#include "platform/core/Clock.h"

using platform::Clock;
using platform::DateTime;
using platform::Node;

namespace {

// Ids of rows in kChargeCurrencies; they have to change together with that table.
constexpr int kCny = 1;
constexpr int kJpy = 3;

class ChargeBillPanelTest : public app::test::AccountBookScreensFixture {
protected:
    // An expense or income of the current book in currency `currency`.
    void Charge(DateTime date, KindType type, float amount, int currency = kCny,
                const char* kind = "abook_kind_food") {
        // A charge keeps the currency that is current when it is saved, so this has to come before
        // Record(). CNY is put back afterwards, whatever was current before, because the bill's
        // sums take their symbol from the current currency.
        Charges().SetCurrency(currency);
        Record(type, amount, date, kind);
        Charges().SetCurrency(kCny);
    }
    // Settles before looking the panel up, so the result is the bill as it stands after its
    // opening move, or null when it is not shown.
    ChargeBillPanel* OpenBill() {
        Tap(Find(entry, "Header/BillButton"));
        Settle();
        return Shown<ChargeBillPanel>();
    }
    // What the list shows, top to bottom: "date | day balance" for a header, "kind | amount |
    // note" for a charge.
    static std::vector<std::string> Lines(ChargeBillPanel* bill) {
        std::vector<std::string> lines;
        // Hidden children and those waiting to be destroyed still sit under the content node.
        // Without the skip, a redraw checked in the same frame could list old rows beside the new
        // ones.
        for (const auto& child : bill->content->children()) {
            if (!child->activeSelf() || child->IsPendingDestroy()) continue;
            if (auto* header = child->GetComponent<ChargeBillItemDate>())
                lines.push_back(header->date->text() + " | " + header->num->text());
            else if (auto* row = child->GetComponent<ChargeBillItem>())
                lines.push_back(row->kind->text() + " | " + row->num->text() + " | " + row->note->text());
        }
        return lines;
    }
    // In the order expense, income, difference (income minus expense).
    static std::vector<std::string> Sums(ChargeBillPanel* bill) {
        return {bill->expenseText->text(), bill->incomeText->text(), bill->deffenceText->text()};
    }
};

TEST_F(ChargeBillPanelTest, AMonthIsGroupedByDayUnderDayBalancesWithTheMonthsSums) {
    // Entered out of order, across the month's first and last moments and both its neighbours.
    Charge(DateTime::Make(2026, 12, 31, 23, 59, 59), KindType::Income, 100.25f, kCny, "abook_kind_salary");
    // The amounts are whole numbers, halves or quarters, which a float holds exactly, so the sums
    // print without stray digits.
    Charge(DateTime::Make(2026, 12, 3, 23, 59), KindType::Expense, 2.5f);
    Charge(DateTime::Make(2026, 12, 1, 0, 0), KindType::Expense, 30);
    Charge(DateTime::Make(2026, 11, 30, 23, 59), KindType::Expense, 7);
    Charge(DateTime::Make(2026, 12, 4, 0, 0), KindType::Expense, 4);
    Charge(DateTime::Make(2026, 12, 3, 9, 0), KindType::Income, 10, kJpy, "abook_kind_bonus");
    // Index 1 is the second charge entered, the 2.5 expense of 3 December: the store keeps the
    // order of entry, and the sorting by time shows only in the bill's list.
    Charge(DateTime::Make(2027, 1, 1, 0, 0), KindType::Expense, 9);
    Store().ChargeDatas[1]->note = "snacks";

    ChargeBillPanel* bill = OpenBill();
    ASSERT_NE(bill, nullptr);
    EXPECT_EQ(bill->DateText->text(), "2026年12月账单");
    EXPECT_EQ(bill->bookName->text(), "日常账本");
    // The 9:00 bonus comes before the 23:59 meal, though it was entered later. The day's balance
    // is 10 - 2.5 = 7.5. The charges of 30 November and 1 January touch the month's limits and
    // must not appear.
    EXPECT_EQ(Lines(bill), (std::vector<std::string>{
                               "2026/12/1 | 结余 -¥30",
                               "餐饮 | -¥ 30 | ",
                               "2026/12/3 | 结余 ¥7.5",  // another currency's amount adds in as it is
                               "奖金 | + 円 10 | ",
                               "餐饮 | -¥ 2.5 | snacks",
                               "2026/12/4 | 结余 -¥4",
                               "餐饮 | -¥ 4 | ",
                               "2026/12/31 | 结余 ¥100.25",
                               "工资 | + ¥ 100.25 | ",
                           }));
    // Expense 30 + 2.5 + 4 = 36.5, income 10 + 100.25 = 110.25, difference 73.75. The neighbouring
    // months' 7 and 9 are left out.
    EXPECT_EQ(Sums(bill), (std::vector<std::string>{"¥36.5", "¥110.25", "¥73.75"}));
    EXPECT_TRUE(bill->editorButton->node()->activeSelf());

    // The current currency's symbol is the sums'; rows keep their own.
    Charges().SetCurrency(kJpy);
    // Redraws the bill under the new currency. Only the symbol changes; no amount is converted.
    bill->DetailButton();
    EXPECT_EQ(Sums(bill), (std::vector<std::string>{"円36.5", "円110.25", "円73.75"}));
    EXPECT_EQ(Lines(bill)[1], "餐饮 | -¥ 30 | ");

    // A month without charges: nothing listed, zero sums, no edit button.
    bill->UpdateChargeItem(DateTime::Make(2026, 10, 1));
    Step();
    EXPECT_TRUE(Lines(bill).empty());
    EXPECT_EQ(Sums(bill), (std::vector<std::string>{"円0", "円0", "円0"}));
    EXPECT_FALSE(bill->editorButton->node()->activeSelf());
}

TEST_F(ChargeBillPanelTest, TheAssetsAreTheWalletsPlusLastMonthsBalance) {
    Charges().CreateWallet(0, "Cash", 100);
    Charges().CreateWallet(4, "Card", -40);
    Charge(DateTime::Make(2026, 11, 2), KindType::Expense, 100);
    Charge(DateTime::Make(2026, 11, 30), KindType::Income, 30);
    Charge(DateTime::Make(2026, 12, 1), KindType::Income, 1000);  // this month counts nowhere here
    // The new book becomes current, so the 500 wallet goes to it and must be missing below. Book 0
    // has to be selected again before the bill opens.
    Charges().AddAccountBook("Trip", 1, AccountBookData::kPublic);
    Charges().CreateWallet(0, "Other book", 500);
    Charges().SelectAccountBook(0);

    ChargeBillPanel* bill = OpenBill();
    Tap(bill->assetButton);
    EXPECT_FALSE(bill->detailPanel->activeSelf());
    EXPECT_FALSE(bill->dateButton->node()->activeSelf());
    std::vector<std::string> wallets;
    // The row list can hold hidden rows, so only active ones count as wallets shown.
    for (auto& row : bill->walletItems)
        if (row->node()->activeSelf()) wallets.push_back(row->nameText->text() + " " + row->num->text());
    EXPECT_EQ(wallets, (std::vector<std::string>{"Cash ¥100", "Card ¥-40"}));
    // Wallets 100 - 40 = 60, November 30 - 100 = -70, together -10. A wallet's minus stands after
    // the symbol ("¥-40"), a balance's before it ("-¥70").
    EXPECT_EQ(bill->totalAsset->text(), "¥60");
    EXPECT_EQ(bill->lastMonth->text(), "-¥70");
    EXPECT_EQ(bill->currentAsset->text(), "-¥10");

    // In January the month before is December of the year before.
    Clock::Set(DateTime::Make(2027, 1, 15, 9, 0));
    Charge(DateTime::Make(2026, 12, 20), KindType::Expense, 0.5f);
    // The bill is not reopened, so the month before is worked out from the clock on each update.
    // December now counts: 1000 - 0.5 = 999.5.
    bill->UpdateWallet();
    EXPECT_EQ(bill->lastMonth->text(), "¥999.5");
}

TEST_F(ChargeBillPanelTest, EditModeDeletesAtOnceAndLastsUntilTheBillIsShownAgain) {
    Charge(DateTime::Make(2026, 12, 5, 8, 0), KindType::Expense, 12);
    Charge(DateTime::Make(2026, 12, 5, 9, 0), KindType::Expense, 3);
    Charge(DateTime::Make(2026, 12, 6), KindType::Income, 50, kCny, "abook_kind_salary");
    ChargeBillPanel* bill = OpenBill();
    // Captures `bill` by reference, so after the reassignment further down it reads the reopened
    // panel.
    auto delShown = [&] {
        std::vector<bool> shown;
        for (auto& row : bill->itemList)
            if (row->node()->activeSelf()) shown.push_back(row->delBtn->node()->activeSelf());
        return shown;
    };
    EXPECT_EQ(delShown(), (std::vector<bool>{false, false, false}));
    Tap(bill->editorButton);
    EXPECT_TRUE(bill->editorSelect->activeSelf());
    EXPECT_EQ(delShown(), (std::vector<bool>{true, true, true}));

    Step();
    // Row 2 is the third charge in the list's order, the income of 6 December. It was its day's
    // only charge, so that day's header has to go as well.
    Tap(bill->itemList[2]->delBtn);  // no question asked
    EXPECT_EQ(Store().ChargeDatas.size(), 2u);
    // Reads the file, not the store in memory, to show that the deletion was saved at once. The
    // assertion guards the dereference of the optional on the next line.
    ASSERT_TRUE(StoreText());
    EXPECT_EQ(StoreText()->find("\"income\": 50"), std::string::npos);
    EXPECT_EQ(Lines(bill),
              (std::vector<std::string>{"2026/12/5 | 结余 -¥15", "餐饮 | -¥ 12 | ", "餐饮 | -¥ 3 | "}));
    // Edit mode survives the redraw that follows a deletion.
    EXPECT_EQ(delShown(), (std::vector<bool>{true, true}));
    EXPECT_EQ(Sums(bill), (std::vector<std::string>{"¥15", "¥0", "-¥15"}));

    UIManager::ClosePanel<ChargeBillPanel>();
    bill = OpenBill();
    EXPECT_FALSE(bill->delIsShow);
    EXPECT_EQ(delShown(), (std::vector<bool>{false, false}));
}

TEST_F(ChargeBillPanelTest, TheMonthPickerMarksThisMonthAndShowsTheMonthChosenInItsYear) {
    Charge(DateTime::Make(2025, 3, 9), KindType::Expense, 8);
    ChargeBillPanel* bill = OpenBill();
    Tap(bill->dateButton);
    Settle();
    auto* picker = Shown<DateMonthPanel>();
    ASSERT_NE(picker, nullptr);
    ASSERT_EQ(picker->dateList.size(), 12u);
    std::vector<int> months;
    std::vector<bool> marks;
    for (auto& cell : picker->dateList) {
        months.push_back(cell->month);
        marks.push_back(cell->select->activeSelf());
    }
    EXPECT_EQ(months, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
    EXPECT_EQ(marks, (std::vector<bool>{false, false, false, false, false, false, false, false, false, false,
                                        false, true}));
    EXPECT_EQ(picker->yearText->text(), "2026");

    // From 2026 back to 2024, then forward to 2025.
    Tap(picker->preButton);
    Tap(picker->preButton);
    Tap(picker->nextButton);
    EXPECT_EQ(picker->yearText->text(), "2025");
    EXPECT_TRUE(picker->dateList[11]->select->activeSelf());  // this month, whatever the year shown
    // Cell 2 is March, as the list starts with January at index 0. The choice reaches the bill as
    // the first day of that month, and the mark moves from December to March.
    Tap(picker->dateList[2]->button);
    EXPECT_EQ(bill->currentTime, DateTime::Make(2025, 3, 1));
    EXPECT_EQ(bill->DateText->text(), "2025年3月账单");
    EXPECT_EQ(Lines(bill), (std::vector<std::string>{"2025/3/9 | 结余 -¥8", "餐饮 | -¥ 8 | "}));
    EXPECT_TRUE(picker->dateList[2]->select->activeSelf());
    EXPECT_FALSE(picker->dateList[11]->select->activeSelf());
    Settle();
    EXPECT_EQ(Shown<DateMonthPanel>(), nullptr);
}

TEST_F(ChargeBillPanelTest, ABookMadeCurrentWhileTheBillIsShownOpensOnlyWithItsPin) {
    Charge(DateTime::Make(2026, 12, 2), KindType::Expense, 5);
    UsePrivateBook("Secret");
    Charge(DateTime::Make(2026, 12, 3), KindType::Expense, 21);
    // Leaves the private book, so that the bill can open on the public one without a prompt.
    Charges().SelectAccountBook(0);

    struct Case {
        const char* name;
        const char* pin;  // nullptr: the prompt is dismissed
        // The right PIN has to stay the last case: it leaves PasswordInputted set, which the check
        // after the loop relies on.
        bool billStays;
    } cases[] = {{"wrong", "000000", false}, {"dismissed", nullptr, false}, {"right", "135790", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts with the PIN not given and book 0 current; the case before it may have
        // left the private book selected.
        ChargeManager::PasswordInputted = false;
        Charges().SelectAccountBook(0);
        ChargeBillPanel* bill = OpenBill();
        ASSERT_NE(bill, nullptr);
        // Chosen from the account list opened on the bill: the list itself asks nothing.
        Tap(bill->bookButton);
        Settle();
        auto* list = Shown<AccountSelectPanel>();
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(Shown<PasswordPanel>(), nullptr);
        // Item 1 is the private book, the second one made. Choosing it is what brings up the
        // prompt.
        Tap(list->itemList[1]->chooseButton);
        Settle();
        ASSERT_NE(Shown<PasswordPanel>(), nullptr);
        EXPECT_TRUE(Lines(bill).empty());  // nothing of either book while the PIN is asked
        EXPECT_EQ(bill->expenseText->text(), "");
        if (c.pin) {
            AnswerPin(c.pin);
        } else {
            Tap(Shown<PasswordPanel>()->closeButton);
            Settle();
        }
        // A refused or dismissed prompt takes the bill away as well, rather than going back to the
        // public book's charges.
        EXPECT_EQ(Shown<ChargeBillPanel>() != nullptr, c.billStays);
        if (c.billStays) {
            EXPECT_EQ(Lines(bill), (std::vector<std::string>{"2026/12/3 | 结余 -¥21", "餐饮 | -¥ 21 | "}));
            EXPECT_EQ(bill->bookName->text(), "Secret");
        }
        UIManager::ClosePanel<ChargeBillPanel>();
        Settle();
    }

    // Once the PIN was given, switching books on the bill asks nothing more.
    Charges().SelectAccountBook(0);
    ChargeBillPanel* bill = OpenBill();
    // Selected directly, without the account list: a bill on screen follows a change of the
    // current book by itself.
    Charges().SelectAccountBook(1);
    EXPECT_EQ(Shown<PasswordPanel>(), nullptr);
    EXPECT_EQ(bill->bookName->text(), "Secret");
}

}  // namespace
