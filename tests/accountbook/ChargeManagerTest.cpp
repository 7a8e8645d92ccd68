/*
 * Checks the charge manager's rules without the entry screen: saving the pending entry, dating it,
 * summing by day and month, and keeping wallets, kinds, currencies and the PIN gate. Tests set the
 * pending fields or call the manager, then read the store in memory, the file text, the raised
 * events or the message box. Much of the state is shared: the current book decides where a charge
 * goes, and the static kind type and unlocked flag outlast a single call, so the order of calls
 * matters. Where a date counts, the tests set the clock by hand.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "ChargeFixture.h"
#include "accountbook/MoneyText.h"
#include "framework/MessageBox.h"
#include "framework/PasswordPanel.h"
#include "framework/UIMessage.h"
#include "platform/core/Clock.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using platform::Clock;
using platform::DateTime;

namespace {

class ChargeManagerTest : public app::test::ChargeFixture {
protected:
    // The base fixture goes first; Init then loads the store the tests work on.
    void SetUp() override {
        ChargeFixture::SetUp();
        Charges().Init();
    }
    // Empty when no message box is open or it has no text node, so a missing box fails a
    // comparison instead of crashing.
    std::string TipText() {
        auto* box = UIManager::GetUIPanel<MessageBox>(true);
        return box && box->tipText ? box->tipText->text() : "";
    }
    std::vector<std::string> KindNames(const std::vector<std::shared_ptr<KindItemData>>& kinds) {
        std::vector<std::string> names;
        for (const auto& k : kinds) names.push_back(k->kindName);
        return names;
    }
    PasswordPanel* Prompt() { return UIManager::GetUIPanel<PasswordPanel>(true); }
};

TEST_F(ChargeManagerTest, SavingStoresThePendingEntryInTheCurrentBookOrRefusesWithoutAKind) {
    int added = 0;
    // Counts the event that follows a stored charge; the refused attempt below must not raise it,
    // so two saves give exactly 2.
    UIMessage::OnAddCharge.Connect(Charges().node()->GetComponent<ChargeManager>(), [&] { ++added; });
    Charges().num = 12.5f;
    EXPECT_FALSE(Charges().SaveChargeData());
    EXPECT_EQ(TipText(), Lang::Tran("alert_choose_type"));
    EXPECT_TRUE(Store().ChargeDatas.empty());
    EXPECT_EQ(StoreText()->find("12.5"), std::string::npos);

    std::vector<std::pair<std::string, bool>> told;
    Charges().onKindSet.Connect(
        [&](const std::string& kind, bool system) { told.emplace_back(kind, system); });
    Charges().SetKind("Coffee", "Create_Expense_Food_2", false);
    EXPECT_EQ(told, (std::vector<std::pair<std::string, bool>>{{"Coffee", false}}));
    // The direction is read at save time: the same chosen kind is stored once as income and once
    // as expense.
    ChargeManager::currrntKindType = KindType::Income;
    ASSERT_TRUE(Charges().SaveChargeData());
    ChargeManager::currrntKindType = KindType::Expense;
    Charges().num = 0;                        // zero is stored like any amount
    ASSERT_TRUE(Charges().SaveChargeData());  // the kind stays chosen
    EXPECT_EQ(TipText(), Lang::Tran("alert_complete_accountbook"));
    EXPECT_EQ(added, 2);
    ASSERT_EQ(Store().ChargeDatas.size(), 2u);
    const auto& income = *Store().ChargeDatas[0];
    EXPECT_EQ(income.kind, "Coffee");
    EXPECT_EQ(income.kindIcon, "Create_Expense_Food_2");
    EXPECT_FALSE(income.kindIsSystem);
    EXPECT_EQ(income.income, 12.5f);
    EXPECT_EQ(income.expense, 0.0f);
    EXPECT_EQ(income.currency, 1);
    EXPECT_EQ(Charges().currency, 1);
    EXPECT_EQ(Store().ChargeDatas[1]->expense, 0.0f);

    // Amounts below zero or not finite never reach the store.
    for (float bad :
         {-1.0f, std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
        // NaN fails every ordered comparison, so a plain test for below zero would let it through;
        // the save has to reject it separately.
        Charges().num = bad;
        EXPECT_FALSE(Charges().SaveChargeData()) << bad;
    }
    EXPECT_EQ(Store().ChargeDatas.size(), 2u);
    EXPECT_EQ(chargeReports, 2);
    EXPECT_EQ(Recorded("accountbook_record"), 0);  // the keypad sends it, not the manager
}

TEST_F(ChargeManagerTest, AChargeIsDatedAtTheMomentOfSavingUnlessADayWasPicked) {
    Charges().SetKind("abook_kind_food", "Kind_Food", true);
    Charges().num = 1;
    Clock::Set(DateTime::Make(2026, 12, 28, 8, 30));  // the screen stayed open overnight
    ASSERT_TRUE(Charges().SaveChargeData());
    EXPECT_EQ(Store().ChargeDatas.back()->date, DateTime::Make(2026, 12, 28, 8, 30));

    // The pick carries no time of day, so both charges are dated midnight of December 3, whatever
    // the clock says when they are saved.
    Charges().SetDate(DateTime::Make(2026, 12, 3));
    Clock::Set(DateTime::Make(2026, 12, 28, 9, 0));
    ASSERT_TRUE(Charges().SaveChargeData());
    ASSERT_TRUE(Charges().SaveChargeData());  // several charges for one past day
    EXPECT_EQ(Store().ChargeDatas[1]->date, DateTime::Make(2026, 12, 3));
    EXPECT_EQ(Store().ChargeDatas[2]->date, DateTime::Make(2026, 12, 3));

    Charges().ClearChargeData();  // the pick lasts until the next clear
    EXPECT_TRUE(Charges().kind.empty());
    EXPECT_EQ(Charges().num, 0.0f);
    EXPECT_EQ(Charges().ChargeDate(), Clock::Now());
}

TEST_F(ChargeManagerTest, DayAndMonthQueriesSumTheBookInListOrder) {
    // Adding a book selects it, so the 1000 goes to book 1 and must stay out of the sums for book
    // 0.
    Charges().AddAccountBook("Other", 1, 0);
    Record(KindType::Expense, 1000, DateTime::Make(2026, 11, 30, 23, 59));  // another book
    Charges().SelectAccountBook(0);
    Record(KindType::Expense, 10.25f, DateTime::Make(2026, 12, 9, 18, 0));
    Record(KindType::Income, 2500, DateTime::Make(2026, 12, 1, 9, 0));
    Record(KindType::Expense, 5.5f, DateTime::Make(2026, 12, 9, 8, 0));
    Record(KindType::Expense, 4, DateTime::Make(2026, 12, 9, 8, 0));
    Record(KindType::Expense, 99, DateTime::Make(2026, 11, 9, 8, 0));
    Record(KindType::Income, 0.5f, DateTime::Make(2025, 12, 9, 8, 0));  // same month a year before

    auto month = Charges().GetMonthChargeData(0, DateTime::Make(2026, 12, 20));
    std::vector<float> amounts;
    for (const auto& c : month) amounts.push_back(c->expense + c->income);
    EXPECT_EQ(amounts, (std::vector<float>{2500, 5.5f, 4, 10.25f}));  // by time; equal times in list order
    // The 23:00 in the query is ignored; the day alone selects 10.25, 5.5 and 4.
    auto day = Charges().GetDayChargeData(0, DateTime::Make(2026, 12, 9, 23, 0));
    ASSERT_EQ(day.size(), 3u);
    EXPECT_EQ(day[0]->expense, 10.25f);  // store order
    // Income minus expense: 0 - (10.25 + 5.5 + 4) = -19.75. The amounts are exact in binary, so
    // plain equality holds.
    EXPECT_EQ(Charges().GetDayCash(0, DateTime::Make(2026, 12, 9)), -19.75f);
    EXPECT_EQ(Charges().GetMonthExpense(0, DateTime::Make(2026, 12, 1)), 19.75f);
    EXPECT_EQ(Charges().GetMonthIncome(0, DateTime::Make(2026, 12, 31)), 2500.0f);
    EXPECT_EQ(Charges().GetMonthExpense(1, DateTime::Make(2026, 11, 1)), 1000.0f);

    Clock::Set(DateTime::Make(2027, 1, 15, 12, 0));
    // 2500 - 19.75 = 2480.25 for December 2026. Going back from January must change the year as
    // well, or the sum would look in December 2027; the 0.5 of December 2025 stays out too.
    EXPECT_EQ(Charges().GetLastMonthCash(), 2500 - 19.75f);  // January looks at December

    // Sums mix currencies as plain numbers, and ten 0.1 charges read as 1.
    Charges().SetCurrency(4);
    for (int i = 0; i < 10; ++i) Record(KindType::Income, 0.1f, DateTime::Make(2027, 2, 1));
    EXPECT_EQ(Store().ChargeDatas.back()->currency, 4);
    // 0.1 has no exact binary form, so the raw sum may be slightly off 1; formatting rounds that
    // away.
    EXPECT_EQ(MoneyText::Format(Charges().GetMonthIncome(0, DateTime::Make(2027, 2, 1))), "1");
}

TEST_F(ChargeManagerTest, SumsOfTheLargestAmountsStayFinite) {
    const float huge = 2e38f;  // two of them overflow a 32-bit sum
    Record(KindType::Expense, huge, DateTime::Make(2026, 12, 9, 8, 0));
    Record(KindType::Expense, huge, DateTime::Make(2026, 12, 9, 9, 0));
    Record(KindType::Income, huge, DateTime::Make(2026, 12, 2, 9, 0));
    Record(KindType::Income, huge, DateTime::Make(2026, 12, 3, 9, 0));
    Clock::Set(DateTime::Make(2027, 1, 15, 12, 0));
    // Multiplied in double: the largest float is about 3.4e38, so 4e38 fits only in the wider
    // type.
    const double two = 2.0 * huge;
    struct Case {
        const char* sum;
        double value;
        double expected;
    } cases[] = {
        {"day", Charges().GetDayCash(0, DateTime::Make(2026, 12, 9)), -two},
        {"month expense", Charges().GetMonthExpense(0, DateTime::Make(2026, 12, 1)), two},
        {"month income", Charges().GetMonthIncome(0, DateTime::Make(2026, 12, 1)), two},
        {"last month", Charges().GetLastMonthCash(), 0},
    };
    for (const auto& c : cases) {
        // In 32 bits the last-month case would be infinity minus infinity, a NaN, instead of 4e38
        // - 4e38 = 0.
        EXPECT_TRUE(std::isfinite(c.value)) << c.sum;
        EXPECT_DOUBLE_EQ(c.value, c.expected) << c.sum;
    }
}

TEST_F(ChargeManagerTest, WalletsBelongToTheirBookAndKeepOnlyFiniteAmounts) {
    // The 250 milliseconds show up in the wallet id, which is the creation time in Unix
    // milliseconds.
    Clock::Set(DateTime::Make(2026, 12, 27, 10, 0, 0, 250));
    auto cash = Charges().CreateWallet(0, "Cash", 120.5f);
    ASSERT_NE(cash, nullptr);
    EXPECT_EQ(cash->id, std::to_string(DateTime::Make(2026, 12, 27, 10, 0, 0, 250).UnixMilliseconds()));
    Charges().CreateWallet(3, "Card", 1000);
    // The new book becomes current, so -1 below means book 1 with its single wallet of 50.
    Charges().AddAccountBook("Trip", 2, 0);
    Charges().CreateWallet(1, "Travel card", 50);
    // Creation returns null for these, and the totals below stay finite: one infinite wallet would
    // spoil the whole sum.
    for (float bad : {std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()})
        EXPECT_EQ(Charges().CreateWallet(1, "Broken", bad), nullptr);
    EXPECT_FALSE(MoneyText::Parse("1e39").has_value());  // what a wallet screen reads first

    EXPECT_EQ(Charges().GetWalletsByAccountId(-1).size(), 1u);  // the current book
    EXPECT_EQ(Charges().GetAllAsset(-1), 50.0f);
    EXPECT_EQ(Charges().GetAllAsset(0), 1120.5f);
    Charges().DeleteWallet(cash);
    EXPECT_EQ(Charges().GetAllAsset(0), 1000.0f);
    // Reads the store back from its file: Cash was deleted and Broken refused, which leaves Card
    // and Travel card.
    Charges().Init();  // nothing broken reached the file
    EXPECT_EQ(Store().UserWallets.size(), 2u);
}

TEST_F(ChargeManagerTest, KindsListByIndexAndTheWithoutListFollowsTheTable) {
    EXPECT_EQ(KindNames(Charges().GetUserExpenseKinds()),
              (std::vector<std::string>{"abook_kind_food", "abook_kind_traffic", "abook_kind_shopping"}));
    // Lists the system kinds of the table that the user does not have; a first run has them all.
    EXPECT_TRUE(Charges().GetUserWithouSystemKinds(KindType::Expense).empty());

    // A custom kind comes first; the others move down one.
    Charges().AddCustomerKind(KindType::Expense, 7, 7, "Coffee");
    auto kinds = Charges().GetUserExpenseKinds();
    EXPECT_EQ(KindNames(kinds), (std::vector<std::string>{"Coffee", "abook_kind_food", "abook_kind_traffic",
                                                          "abook_kind_shopping"}));
    EXPECT_EQ(kinds[3]->index, 3);

    // Removed system kinds are offered again in table order, and come back at their table position.
    Charges().DeleteKind(kinds[3], KindType::Expense);
    // The list was fetched before the first removal, so position 1 still means food although the
    // stored kinds have changed.
    Charges().DeleteKind(kinds[1], KindType::Expense);
    // 1 is food and 3 is shopping; the order is the table's, not the order of removal.
    EXPECT_EQ(Charges().GetUserWithouSystemKinds(KindType::Expense), (std::vector<int>{1, 3}));
    Charges().AddKindFromWithout(KindType::Expense, 3);
    Charges().AddKindFromWithout(KindType::Expense, 101);  // an income row: not an expense kind
    EXPECT_EQ(KindNames(Charges().GetUserExpenseKinds()),
              (std::vector<std::string>{"Coffee", "abook_kind_traffic", "abook_kind_shopping"}));
    Charges().AddKindFromWithout(KindType::Expense, 1);  // index 0 like Coffee, listed after it
    EXPECT_EQ(
        KindNames(Charges().GetUserExpenseKinds()),
        (std::vector<std::string>{"Coffee", "abook_kind_food", "abook_kind_traffic", "abook_kind_shopping"}));

    // A custom kind with a system kind's id counts as that system kind.
    Charges().DeleteKind(Charges().GetUserExpenseKinds()[2], KindType::Expense);
    // Position 2 held traffic, whose table id is 2, so that id is now missing; Bus with the same
    // id fills the gap although its name differs.
    EXPECT_EQ(Charges().GetUserWithouSystemKinds(KindType::Expense), (std::vector<int>{2}));
    Charges().AddCustomerKind(KindType::Expense, 2, 2, "Bus");
    EXPECT_TRUE(Charges().GetUserWithouSystemKinds(KindType::Expense).empty());
    EXPECT_EQ(Charges().GetUserWithouSystemKinds(KindType::Income), (std::vector<int>{}));
}

TEST_F(ChargeManagerTest, CurrenciesListMostRecentlyChosenFirst) {
    auto abbrs = [&] {
        std::string out;
        for (const auto& row : Charges().GetCurrnecys()) out += row->abbr + " ";
        return out;
    };
    EXPECT_EQ(abbrs(), "CNY HKD JPY USD EUR ");
    // The start order is ids 1 to 5. Choosing 5 moves EUR to the front, then 3 moves JPY before
    // it; the others keep their order.
    Charges().SetCurrency(5);
    Charges().SetCurrency(3);
    EXPECT_EQ(abbrs(), "JPY EUR CNY HKD USD ");
    Charges().SetCurrency(3);  // the current one again: no change
    EXPECT_EQ(abbrs(), "JPY EUR CNY HKD USD ");
    EXPECT_EQ(Charges().GetCurrentCurrency()->symbol, "円");

    // Ids the table lacks are skipped; with no row at all nothing is current and saving still works.
    Store().UserCurrency = {3, 42};
    EXPECT_EQ(abbrs(), "JPY ");
    // JPY is still listed, but 42 stands last and has no table row, so nothing is current. The
    // newest choice therefore sits at the end of the stored list.
    EXPECT_EQ(Charges().GetCurrentCurrency(), nullptr);
    Charges().SetKind("abook_kind_food", "Kind_Food", true);
    ASSERT_TRUE(Charges().SaveChargeData());
    // 0 marks a charge saved without a current currency.
    EXPECT_EQ(Store().ChargeDatas.back()->currency, 0);
    EXPECT_EQ(ChargeManager::GetCurencyData(2)->abbr, "HKD");
    EXPECT_EQ(ChargeManager::GetCurencyData(9), nullptr);
}

TEST_F(ChargeManagerTest, APrivateBookAsksForThePinOnceARun) {
    int opened = 0;
    auto open = [&] { ++opened; };
    Charges().RunThroughPrivateGate(open);  // a public book: at once
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(Prompt(), nullptr);

    Charges().SetPassword("246810");
    ChargeManager::PasswordInputted = false;  // as in a new run
    Charges().AddAccountBook("Secret", 2, AccountBookData::kPrivate);
    Charges().AddAccountBook("Other secret", 2, AccountBookData::kPrivate);
    Charges().RunThroughPrivateGate(open);
    ASSERT_NE(Prompt(), nullptr);
    EXPECT_EQ(Prompt()->txtTips->text(), Lang::Tran("abook_input_pwd"));
    Prompt()->inputField->SetText("135791");
    Prompt()->Enter();
    // A wrong PIN drops the action: it does not run, and the run stays locked.
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(ChargeManager::PasswordInputted);
    EXPECT_EQ(TipText(), Lang::Tran("alert_pwd_error"));
    Step(40);  // the prompt closes in every case
    EXPECT_EQ(Prompt(), nullptr);

    Charges().RunThroughPrivateGate(open);
    Prompt()->inputField->SetText("246810");
    Prompt()->Enter();
    EXPECT_EQ(opened, 2);
    EXPECT_TRUE(ChargeManager::PasswordInputted);

    // Unlocked for the rest of the run: another private book opens at once.
    Step(40);
    // Moves from Other secret to Secret; the unlocked flag belongs to the run, not to a book.
    Charges().SelectAccountBook(Store().AccountBookDatas[1]->id);
    Charges().RunThroughPrivateGate(open);
    EXPECT_EQ(opened, 3);
    EXPECT_EQ(Prompt(), nullptr);

    // A lock value above 1 shows the lock but opens without a PIN.
    ChargeManager::PasswordInputted = false;
    // With the flag cleared, a private book would prompt here, so the immediate run comes from the
    // lock value 2 alone.
    Charges().UpdateAccountBook(Store().AccountBookDatas[1]->id, "Odd", 2, 2);
    EXPECT_TRUE(ChargeManager::CurrentAccountBook()->ShowsLock());
    Charges().RunThroughPrivateGate(open);
    EXPECT_EQ(opened, 4);
}

}  // namespace
