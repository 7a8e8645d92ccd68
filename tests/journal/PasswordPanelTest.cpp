/*
 * Drives the PIN prompt that guards account books and the notebook. A test shows the panel with a
 * target and an action, types a PIN, confirms or closes, and checks whether the action ran, which
 * tip appeared and whether the prompt went away. The account book's PIN is set in the fixture, the
 * notebook's through NotepadManager, and the last test shows that neither opens the other.
 */
#include <gtest/gtest.h>

#include <string>

#include "accountbook/ChargeFixture.h"
#include "framework/MessageBox.h"
#include "journal/BookData.h"
#include "journal/NotepadManager.h"
#include "journal/PasswordPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

class PasswordPanelTest : public app::test::ChargeFixture {
protected:
    void SetUp() override {
        ChargeFixture::SetUp();
        Charges().Init();
        Charges().SetPassword("abc123");
        book = Store().AccountBookDatas[0];
    }
    // Shows the prompt for the account book and steps on before returning, so that tests act on an
    // opened panel. The returned pointer stays usable after closing, since the panel object is
    // kept.
    PasswordPanel* Open(std::function<void()> action) {
        auto* prompt = UIManager::ShowPanel<PasswordPanel>();
        prompt->Show(book, std::move(action));
        Step(30);
        return prompt;
    }
    bool Shown() { return UIManager::GetUIPanel<PasswordPanel>(true) != nullptr; }
    // Gives an empty string when no message box is showing, so a test can compare without checking
    // for null.
    std::string Tip() {
        auto* box = UIManager::GetUIPanel<MessageBox>(true);
        return box ? box->tipText->text() : "";
    }

    std::shared_ptr<AccountBookData> book;
};

TEST_F(PasswordPanelTest, TypingIsMaskedAndStopsAtSixCharacters) {
    PasswordPanel* prompt = Open({});
    platform::InputField* field = prompt->inputField.get();
    // The tap gives the field the focus; queued text goes to the focused field.
    Tap(field->node());
    // Seven characters are typed and the last is dropped. A limit of six bytes would have left
    // only the two Chinese characters, which take three bytes each in UTF-8.
    runtime->input().QueueText("密码12345");
    Step();
    EXPECT_EQ(field->text(), "密码1234");  // six characters, not six bytes
    EXPECT_EQ(field->displayText(), "******");
    EXPECT_EQ(field->textComponent()->text(), "******");
}

TEST_F(PasswordPanelTest, TheRightPinRunsTheActionThenEveryOutcomeCloses) {
    struct Case {
        // The wrong entries cover a PIN that is too short, one in the wrong case and an empty one.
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
        // Compares two conditions: the error tip must show exactly when the action did not run.
        EXPECT_EQ(Tip() == Lang::Tran("alert_pwd_error"), !c.runs);
        EXPECT_EQ(prompt->inputField->text(), "");  // the PIN does not outlive the prompt
        Step(40);
        EXPECT_FALSE(Shown());
        // The error box is closed so that its tip cannot be read as the result of the next case.
        UIManager::ClosePanel<MessageBox>();
        Step(40);
    }
}

TEST_F(PasswordPanelTest, AnActionThatAsksAgainLeavesNoPromptAndClosingRunsNothing) {
    int runs = 0;
    PasswordPanel* prompt = nullptr;
    prompt = Open([&] {
        ++runs;
        // The action shows the same panel again while Enter is still running. The prompt must be
        // closed afterwards all the same, and a count above 100 would mean that the inner action
        // ran.
        UIManager::ShowPanel<PasswordPanel>()->Show(book, [&] { runs += 100; });
    });
    prompt->inputField->SetText("abc123");
    prompt->Enter();
    Step(40);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Shown());

    prompt = Open([&] { ++runs; });
    // The right PIN is typed on purpose, so that only the way of leaving, the close button, can
    // explain why the action does not run.
    prompt->inputField->SetText("abc123");
    Tap(prompt->closeButton);
    Step(40);
    EXPECT_EQ(runs, 1);
    EXPECT_FALSE(Shown());
    EXPECT_EQ(prompt->inputField->text(), "");

    // Without a target nothing matches.
    prompt = Open([&] { ++runs; });
    prompt->accountData = nullptr;
    prompt->inputField->SetText("abc123");
    prompt->Enter();
    EXPECT_EQ(runs, 1);
}

TEST_F(PasswordPanelTest, TheNotebookPinAndTheAccountBookPinAreIndependent) {
    NotepadManager::Instance()->LoadData();
    ASSERT_TRUE(NotepadManager::Instance()->SetBookPassword("n12345"));
    // This notebook object is new and is given no PIN, yet "n12345" opens it: the PIN checked is
    // the one set on the manager.
    auto notebook = std::make_shared<BookData>();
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
            prompt->Show(notebook, [&] { ++runs; });
        else
            prompt->Show(book, [&] { ++runs; });
        EXPECT_EQ(prompt->txtTips->text(),
                  Lang::Tran(c.forNotebook ? "notepad_input_pwd" : "abook_input_pwd"));
        // The panel is reused between cases, so each Show has to clear the target of the other
        // kind. The third case is the first to switch.
        EXPECT_EQ(prompt->bookData != nullptr, c.forNotebook);  // one target at a time
        EXPECT_EQ(prompt->accountData != nullptr, !c.forNotebook);
        prompt->inputField->SetText(c.typed);
        prompt->Enter();
        EXPECT_EQ(runs, c.runs ? 1 : 0);
        Step(40);
    }
}

}  // namespace
