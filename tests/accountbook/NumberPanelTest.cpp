/*
 * Drives the number keypad of the charge screen by key presses and checks the amount text, the
 * enter key's label and the charges that reach the store. Enter has two roles: with an operator
 * pending it evaluates, otherwise it stores the amount under the chosen kind. Storing can be held
 * back by a missing kind, a negative amount or a private book whose PIN has not been entered.
 * After a charge is stored the entry starts again at "0.00".
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ChargeScreenFixture.h"
#include "accountbook/AccountDatePanel.h"
#include "framework/MessageBox.h"
#include "framework/PasswordPanel.h"
#include "platform/core/Clock.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using platform::Clock;
using platform::DateTime;

namespace {

class NumberPanelTest : public app::test::ChargeScreenFixture {
protected:
    std::string Done() const { return Lang::Tran("abook_done"); }
    std::string Label() const { return keypad->enterText->text(); }
};

// In the key strings "X" is backspace and "=" is enter. A second operator first evaluates what is
// there, so "5 + 3 +" shows "8+", and another operator right after it replaces the trailing one.
// Decimals past the second are ignored in each operand.
TEST_F(NumberPanelTest, KeysBuildTheExpressionAndEnterEvaluatesBeforeItStores) {
    const std::string nines(39, '9');  // more than a float holds
    std::string nineKeys;
    // Press takes keys separated by spaces, so the digits are spaced out one by one.
    for (char digit : nines) nineKeys += std::string(1, digit) + " ";
    struct Case {
        std::string keys;
        std::string text;
        bool pending;  // the enter key reads "="
        // Empty means the keys must store nothing. "5 - 8 + 4 = =" goes through -3 to 1 and stores
        // 1, as only the final amount has to be non-negative.
        std::optional<float> stored;
    } cases[] = {
        {"5", "5", false, {}},
        {".", "0.", false, {}},
        {"X", "0.00", false, {}},
        {"5 X", "0.00", false, {}},
        {"1 2 . 3 4 5", "12.34", false, {}},
        {"1 2 . 3 + 4 . 5 6 7", "12.3+4.56", true, {}},
        {"1 2 . 3 + 4 . 5", "12.3+4.5", true, {}},
        {"5 + 3 +", "8+", true, {}},
        {"5 + 3 + -", "8-", true, {}},
        {"5 + 3 + - =", "8", false, {}},
        {"5 + 3 + - = =", "0.00", false, 8.0f},
        {"5 + =", "5", false, {}},
        // Only enter or a reset gives the label back, not a backspace over the operator.
        {"8 + X", "8", true, {}},
        {"8 + X 2", "82", true, {}},
        {"5 + X X", "0.00", true, {}},
        {"8 + X =", "0.00", false, 8.0f},
        {"1 . 1 + 2 . 2 =", "3.3", false, {}},
        {"1 . 1 + 2 . 2 = =", "0.00", false, 3.3f},
        {"0 . 1 + 0 . 2 + 0 . 0 5 = =", "0.00", false, 0.35f},
        {"5 - 8 =", "-3", false, {}},
        {"5 - 8 = =", "-3", false, {}},  // below zero: never stored
        {"5 - 8 + 4 = =", "0.00", false, 1.0f},
        {"5 - 8 = - 2 =", "-5", false, {}},  // the leading "-" is a sign
        {"1 . . 5 =", "1..5", false, {}},
        {"1 . . 5 + 2 +", "1..5+2", true, {}},  // does not evaluate: the text stays
        {"1 . . 5 + 2 =", "1..5+2", true, {}},
        {"5 + . =", "5+.", true, {}},
        {"5 + . -", "5+.", true, {}},
        {nineKeys + "=", nines, false, {}},
        {nineKeys + "+ 1 +", nines + "+1", true, {}},
        {"0 =", "0.00", false, 0.0f},
    };
    // Enter refuses to store without a kind. One choice serves the whole table, because neither
    // storing nor Init clears it.
    Charges().SetKind("abook_kind_food", "Kind_Food", true);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.keys);
        size_t before = Store().ChargeDatas.size();
        Press(c.keys);
        EXPECT_EQ(Amount(), c.text);
        EXPECT_EQ(Label(), c.pending ? "=" : Done());
        // Comparing with the count from before the keys also catches a charge stored by a case
        // that should store none.
        EXPECT_EQ(Store().ChargeDatas.size(), before + (c.stored ? 1 : 0));
        if (c.stored) {
            EXPECT_EQ(Store().ChargeDatas.back()->expense, *c.stored);
        }
        // Clears leftover text and the "=" label, which would otherwise carry over into the next
        // case.
        keypad->Init();
    }
    // Each stored charge is reported once as progress and once to analytics.
    EXPECT_EQ(chargeReports, static_cast<int>(Store().ChargeDatas.size()));
    // Both counts must equal the number of stored charges, so evaluating or being refused reports
    // nothing.
    EXPECT_EQ(Recorded("accountbook_record"), static_cast<int>(Store().ChargeDatas.size()));
}

TEST_F(NumberPanelTest, TheAmountBoxGrowsWithTheTextAndAResetClearsEverything) {
    Press("1 2 . 3 + 4 . 5");
    auto size = keypad->numText->rectTransform().sizeDelta();
    // The width is 25 per character plus 45: the 8 characters of "12.3+4.5" give 245, and "0.00"
    // after the reset gives 145.
    EXPECT_EQ(size.x, 25 * 8 + 45);
    EXPECT_EQ(size.y, 73);
    keypad->noteInput->SetText("taxi home");
    Tap(Cell(0, 1));
    // The first enter turns the expression into 16.8, the second stores it.
    Press("= =");
    EXPECT_EQ(Store().ChargeDatas.back()->note, "taxi home");
    EXPECT_EQ(Amount(), "0.00");
    EXPECT_EQ(keypad->noteInput->text(), "");
    EXPECT_EQ(keypad->numText->rectTransform().sizeDelta().x, 145);
    // The kind stays chosen; with the field empty the kind's name is the note.
    Press("7 =");
    EXPECT_EQ(Store().ChargeDatas.back()->kind, "abook_kind_traffic");
    EXPECT_EQ(Store().ChargeDatas.back()->note, Lang::Tran("abook_kind_traffic"));
}

TEST_F(NumberPanelTest, EnterWithoutAKindKeepsTheAmountAndSaysWhy) {
    Press("4 2 =");
    // The amount survives the refusal, so the user can pick a kind without typing it again.
    EXPECT_EQ(Amount(), "42");
    EXPECT_TRUE(Store().ChargeDatas.empty());
    auto* box = UIManager::GetUIPanel<MessageBox>(true);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->tipText->text(), Lang::Tran("alert_choose_type"));
}

// The note is chosen in order: typed text, then the name of the chosen kind, then an empty string.
// A system kind's name is a language key and gets translated; a custom one is used as it stands.
TEST_F(NumberPanelTest, TheNoteDefaultsToTheChosenKindUnlessTyped) {
    auto* placeholder = dynamic_cast<platform::Text*>(keypad->noteInput->placeholder());
    ASSERT_NE(placeholder, nullptr);
    EXPECT_EQ(placeholder->text(), Lang::Tran("abook_rewarks_input"));
    EXPECT_EQ(keypad->GetDefaultRewark(), "");
    Tap(Cell(0, 0));
    EXPECT_EQ(placeholder->text(), Lang::Tran("abook_kind_food"));
    EXPECT_EQ(keypad->GetDefaultRewark(), Lang::Tran("abook_kind_food"));
    Charges().SetKind("Milk tea", "Create_Expense_Food_2", false);  // a custom name is shown as typed
    EXPECT_EQ(keypad->GetDefaultRewark(), "Milk tea");
    keypad->noteInput->SetText("with Ann");
    EXPECT_EQ(keypad->GetDefaultRewark(), "with Ann");
}

TEST_F(NumberPanelTest, TheSymbolAndTheDateLabelFollowTheEntry) {
    EXPECT_EQ(keypad->symbolText->text(), "¥");
    // Changing the currency does not touch the label by itself; the screen has to be told through
    // UpdateSymbol.
    Charges().SetCurrency(2);
    screen->UpdateSymbol();
    EXPECT_EQ(keypad->symbolText->text(), "HK$");
    Store().UserCurrency = {42};  // no row: no symbol
    screen->UpdateSymbol();
    EXPECT_EQ(keypad->symbolText->text(), "");

    EXPECT_EQ(keypad->dateText->text(), Lang::Tran("abook_today"));
    // The date is set on the charge data first, and the keypad then reads it when notified.
    // Another day than today is shown as month/day.
    Charges().SetDate(DateTime::Make(2026, 5, 3));
    keypad->OnChargeDateChange();
    EXPECT_EQ(keypad->dateText->text(), "5/3");
    screen->ClearChargeData();  // as the tab bar does on coming back
    EXPECT_EQ(keypad->dateText->text(), Lang::Tran("abook_today"));
    EXPECT_TRUE(Charges().kind.empty());
}

TEST_F(NumberPanelTest, APrivateBookAsksThePinBeforeEnterStores) {
    Charges().SetPassword("112233");
    // SetPassword marks the PIN as entered, so the flag must be cleared or no prompt would appear.
    ChargeManager::PasswordInputted = false;
    // Adding a book also selects it, which makes the private book the one enter stores into.
    Charges().AddAccountBook("Secret", 1, AccountBookData::kPrivate);
    Tap(Cell(0, 0));
    Press("9 =");
    auto* prompt = UIManager::GetUIPanel<PasswordPanel>(true);
    ASSERT_NE(prompt, nullptr);
    EXPECT_TRUE(Store().ChargeDatas.empty());

    // A wrong PIN stores nothing, leaves the book locked and keeps the typed amount for another
    // try.
    prompt->inputField->SetText("332211");
    prompt->Enter();
    Step(40);
    EXPECT_TRUE(Store().ChargeDatas.empty());
    EXPECT_FALSE(ChargeManager::PasswordInputted);
    EXPECT_EQ(Amount(), "9");

    Press("=");
    prompt->inputField->SetText("112233");
    // The right PIN completes the waiting entry itself; enter is not pressed again before the
    // charge is there.
    prompt->Enter();
    Step(40);
    ASSERT_EQ(Store().ChargeDatas.size(), 1u);
    EXPECT_EQ(Store().ChargeDatas[0]->bookID, 1);
    Press("5 =");  // unlocked for the run
    EXPECT_EQ(Store().ChargeDatas.size(), 2u);
}

}  // namespace
