/*
 * Drives the PIN prompt through typing, entering and closing, and checks when the caller's action
 * runs. A caller hands Show a text key, a function that judges the typed PIN and an action; the
 * panel itself is tied to neither the account book nor the notebook. Enter settles the outcome at
 * once, so the tests check the run counter straight after it, while the closing takes frames and
 * is checked only after Step.
 */
#include <gtest/gtest.h>

#include <string>

#include "accountbook/ChargeFixture.h"
#include "accountbook/ChargeManager.h"
#include "framework/MessageBox.h"
#include "framework/PasswordPanel.h"
#include "journal/NotepadManager.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

class PasswordPanelTest : public app::test::ChargeFixture {
protected:
    // The fixture's account book PIN is abc123; the cases below are variations on it.
    void SetUp() override {
        ChargeFixture::SetUp();
        Charges().Init();
        Charges().SetPassword("abc123");
    }
    // As the account book's private gate opens it.
    static void ShowForAccountBook(PasswordPanel* prompt, std::function<void()> action) {
        prompt->Show(
            "abook_input_pwd",
            [](const std::string& typed) { return ChargeManager::Instance()->MatchPassword(typed); },
            std::move(action));
    }
    // As a private notebook asks for the notebook PIN.
    static void ShowForNotebook(PasswordPanel* prompt, std::function<void()> action) {
        prompt->Show(
            "notepad_input_pwd",
            [](const std::string& typed) { return NotepadManager::Instance()->MatchPassword(typed); },
            std::move(action));
    }
    // Steps 30 frames after showing, so that the prompt is ready for taps and typed text when a
    // test gets it.
    PasswordPanel* Open(std::function<void()> action) {
        auto* prompt = UIManager::ShowPanel<PasswordPanel>();
        ShowForAccountBook(prompt, std::move(action));
        Step(30);
        return prompt;
    }
    bool Shown() { return UIManager::GetUIPanel<PasswordPanel>(true) != nullptr; }
    // Gives an empty string when no message box is up, so a comparison with an expected tip simply
    // fails instead of reading through null.
    std::string Tip() {
        auto* box = UIManager::GetUIPanel<MessageBox>(true);
        return box ? box->tipText->text() : "";
    }
};

TEST_F(PasswordPanelTest, TypingIsMaskedAndStopsAtSixCharacters) {
    PasswordPanel* prompt = Open({});
    platform::InputField* field = prompt->inputField.get();
    Tap(field->node());
    // Seven characters are queued, and the field takes them during the next Step. A limit of six
    // bytes would have kept only the two Chinese characters, which take three bytes each in UTF-8.
    runtime->input().QueueText("密码12345");
    Step();
    EXPECT_EQ(field->text(), "密码1234");  // six characters, not six bytes
    EXPECT_EQ(field->displayText(), "******");
    EXPECT_EQ(field->textComponent()->text(), "******");
}

TEST_F(PasswordPanelTest, TheRightPinRunsTheActionThenEveryOutcomeCloses) {
    // Only the exact PIN passes: one character short, a different letter case and an empty entry
    // are refused alike.
    struct Case {
        const char* typed;
        bool runs;
    } cases[] = {{"abc123", true}, {"abc12", false}, {"ABC123", false}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        int runs = 0;
        PasswordPanel* prompt = Open([&] { ++runs; });
        EXPECT_EQ(prompt->txtTips->text(), Lang::Tran("abook_input_pwd"));
        prompt->inputField->SetText(c.typed);
        prompt->Enter();
        EXPECT_EQ(runs, c.runs ? 1 : 0);
        EXPECT_EQ(Tip() == Lang::Tran("alert_pwd_error"), !c.runs);
        EXPECT_EQ(prompt->inputField->text(), "");  // the PIN does not outlive the prompt
        Step(40);
        EXPECT_FALSE(Shown());
        // The error box of a refused case has to go before the next round, or Tip would still find
        // the old message there.
        UIManager::ClosePanel<MessageBox>();
        Step(40);
    }
}

TEST_F(PasswordPanelTest, AnActionThatAsksAgainLeavesNoPromptAndClosingRunsNothing) {
    int runs = 0;
    PasswordPanel* prompt = nullptr;
    prompt = Open([&] {
        ++runs;
        // The action shows the same prompt again while Enter is still running. The closing that
        // follows the action must take this second prompt down too, and its own action, which
        // would add 100, must not run.
        ShowForAccountBook(UIManager::ShowPanel<PasswordPanel>(), [&] { runs += 100; });
    });
    prompt->inputField->SetText("abc123");
    prompt->Enter();
    Step(40);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Shown());

    prompt = Open([&] { ++runs; });
    prompt->inputField->SetText("abc123");
    // The right PIN is already typed here, so an unchanged counter shows that closing is not taken
    // as entering.
    Tap(prompt->closeButton);
    Step(40);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(prompt->inputField->text(), "");

    // Without a target nothing matches.
    prompt = Open([&] { ++runs; });
    // Cleared only after Open, because the Show call inside it supplies a matcher.
    prompt->matchPassword = nullptr;
    prompt->inputField->SetText("abc123");
    prompt->Enter();
    EXPECT_EQ(runs, 1);
}

TEST_F(PasswordPanelTest, TheNotebookPinAndTheAccountBookPinAreIndependent) {
    NotepadManager::Instance()->LoadData();
    // The two managers get different PINs, so each PIN can be tried at both prompts and must open
    // only its own.
    ASSERT_TRUE(NotepadManager::Instance()->SetBookPassword("n12345"));
    struct Case {
        bool forNotebook;
        const char* typed;
        bool runs;
    } cases[] = {
        {false, "n12345", false}, {false, "abc123", true}, {true, "abc123", false}, {true, "n12345", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        int runs = 0;
        auto* prompt = UIManager::ShowPanel<PasswordPanel>();
        if (c.forNotebook)
            ShowForNotebook(prompt, [&] { ++runs; });
        else
            ShowForAccountBook(prompt, [&] { ++runs; });
        EXPECT_EQ(prompt->txtTips->text(),
                  Lang::Tran(c.forNotebook ? "notepad_input_pwd" : "abook_input_pwd"));
        prompt->inputField->SetText(c.typed);
        prompt->Enter();
        EXPECT_EQ(runs, c.runs ? 1 : 0);
        Step(40);
    }
}

}  // namespace
