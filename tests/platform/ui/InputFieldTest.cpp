/*
 * Types into an input field through queued text and key events and checks the stored text, the
 * text on display, focus, the caret and the notifications sent. The fixture builds the field with
 * a text component, a placeholder and a listener on the same node, and its helpers queue one input
 * and tick so that it takes effect. The field must have focus before typing counts, so tests
 * either tap it or activate it directly. What is stored and what is displayed can differ, as with
 * masked digits or an unfinished composition, so some tests check both.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace platform::testing {
namespace {

using Content = InputField::ContentType;

// Keeps what the field told, on the field's node: the runtime tears the node down with its field,
// so a listener firing then never reaches the fixture's members after they are gone.
struct Heard : Component {
    std::vector<std::string> changes{};
    std::vector<std::string> ends{};

    void Changed(const std::string& s) { changes.push_back(s); }
    void Ended(const std::string& s) { ends.push_back(s); }
};

class InputFieldTest : public UiFixture {
protected:
    InputFieldTest() {
        Image* bg = Panel("Field", {}, {600, 100});
        // The text box is 580 wide and centred, so its left edge is at -290; the caret placement
        // test relies on that.
        Node* textNode = Box("Text", {}, {580, 90}, bg->node());
        text = textNode->AddComponent<Text>();
        placeholder = Box("Placeholder", {}, {580, 90}, bg->node())->AddComponent<Text>();
        placeholder->SetText("Type here");
        field = bg->node()->AddComponent<InputField>();
        field->SetTextComponent(text);
        field->SetPlaceholder(placeholder);
        heard = bg->node()->AddComponent<Heard>();
        field->onValueChanged.Connect(heard, &Heard::Changed);
        field->onEndEdit.Connect(heard, &Heard::Ended);
    }

    // The whole string arrives in one frame, so the listener hears one change per call, not one
    // per character.
    void Type(const std::string& s) {
        runtime.input().QueueText(s);
        Tick();
    }
    // The release gets a frame of its own, so pressing the same key again afterwards is a new
    // press.
    void Press(Key key) {
        runtime.input().QueueKey(key, true);
        Tick();
        runtime.input().QueueKey(key, false);
        Tick();
    }

    InputField* field{nullptr};
    Text* text{nullptr};
    Text* placeholder{nullptr};
    Heard* heard{nullptr};
};

TEST_F(InputFieldTest, ClickFocusesTypingEditsReturnEnds) {
    Type("ignored");  // not focused yet
    EXPECT_EQ(field->text(), "");
    Tap(kCentre);
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), field->node());
    Type("hi");
    Type(" you");
    EXPECT_EQ(field->text(), "hi you");
    EXPECT_EQ(text->text(), "hi you");
    EXPECT_FALSE(placeholder->enabled());
    Press(Key::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);
    // The text typed before focus left no entry, and Return added none either: it ends the edit
    // without joining the text.
    EXPECT_EQ(heard->changes, (std::vector<std::string>{"hi", "hi you"}));
    EXPECT_EQ(heard->ends, (std::vector<std::string>{"hi you"}));
}

TEST_F(InputFieldTest, LosingFocusEndsTheEdit) {
    Panel("Elsewhere", {0, 500}, {100, 100});
    field->ActivateInputField();
    Type("note");
    // The other panel has no select handler, so pressing it clears the selection, and losing the
    // selection is what ends the edit.
    Tap(kCentre + Vec2{0, 500});
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(heard->ends, (std::vector<std::string>{"note"}));
}

TEST_F(InputFieldTest, EditingKeysWorkOnCharactersNotBytes) {
    field->ActivateInputField();
    // Three characters but nine bytes in UTF-8, so a key that worked on bytes would leave a broken
    // character behind.
    Type("日本語");
    Press(Key::Backspace);
    EXPECT_EQ(field->text(), "日本");
    Press(Key::Home);
    Press(Key::Delete);
    EXPECT_EQ(field->text(), "本");
    Type("a");
    Press(Key::End);
    Type("b");
    // The text is "a本b" with the caret at 3. Two steps left bring it to 1, so Backspace removes
    // the "a" and leaves the caret at 0.
    Press(Key::Left);
    Press(Key::Left);
    Press(Key::Backspace);
    EXPECT_EQ(field->text(), "本b");
    EXPECT_EQ(field->caretPosition(), 0);

    // Two characters are already there, so only the first of the three typed next still fits. The
    // existing text is not pushed out.
    field->SetCharacterLimit(3);
    Type("テスト");
    EXPECT_EQ(field->text(), "テ本b");  // typed at the caret, cut at three characters
}

TEST_F(InputFieldTest, PinTakesDigitsShowsStarsAndStopsAtTheLimit) {
    field->SetContentType(Content::Pin);
    field->SetCharacterLimit(4);
    field->ActivateInputField();
    Type("1a2 3456");
    // The letter and the space are dropped before the limit is counted; otherwise the first four
    // characters typed would leave only "12".
    EXPECT_EQ(field->text(), "1234");
    EXPECT_EQ(text->text(), "****");
    Press(Key::Backspace);
    EXPECT_EQ(text->text(), "***");
}

struct ContentCase {
    Content type;
    std::string typed;
    std::string kept;
};

class InputFieldContent : public InputFieldTest, public ::testing::WithParamInterface<ContentCase> {};

// Typed text and text set from code must pass the same filter. SetText replaces the typed result,
// so both checks expect the same string.
TEST_P(InputFieldContent, KeepsOnlyWhatTheContentTypeAllows) {
    field->SetContentType(GetParam().type);
    field->ActivateInputField();
    Type(GetParam().typed);
    EXPECT_EQ(field->text(), GetParam().kept);
    field->SetText(GetParam().typed);
    EXPECT_EQ(field->text(), GetParam().kept);
}

// Named in the order of InputField::ContentType.
std::string ContentName(const ::testing::TestParamInfo<ContentCase>& info) {
    const char* const names[] = {"Standard",     "IntegerNumber", "DecimalNumber",
                                 "Alphanumeric", "Pin",           "Password"};
    return names[static_cast<int>(info.param.type)];
}

// An integer keeps a minus sign only at the front, and a decimal number keeps only its first
// point. Alphanumeric means ASCII here, so the "é" goes along with the space and the underscore.
// Standard drops the control character but keeps the space.
INSTANTIATE_TEST_SUITE_P(Types, InputFieldContent,
                         ::testing::Values(ContentCase{Content::Standard, "a b\x01!", "a b!"},
                                           ContentCase{Content::IntegerNumber, "-12-3a.4", "-1234"},
                                           ContentCase{Content::DecimalNumber, "1.2.3-", "1.23"},
                                           ContentCase{Content::Alphanumeric, "a b_c9é", "abc9"}),
                         ContentName);

TEST_F(InputFieldTest, CompositionShowsAtTheCaretWithoutJoiningTheText) {
    field->ActivateInputField();
    Type("ab");
    Press(Key::Left);
    runtime.input().QueueComposition("にほ");
    Tick();
    EXPECT_EQ(field->text(), "ab");
    EXPECT_EQ(text->text(), "aにほb");
    // An input method closes its composition and delivers the final text together. The two
    // characters go in at caret 1, which moves it to 3, with nothing left of the composition.
    runtime.input().QueueComposition("");
    runtime.input().QueueText("日本");
    Tick();
    EXPECT_EQ(field->text(), "a日本b");
    EXPECT_EQ(field->caretPosition(), 3);
}

TEST_F(InputFieldTest, MultiLineReturnBreaksTheLine) {
    field->SetMultiLine(true);
    field->ActivateInputField();
    Type("one");
    Press(Key::Return);
    Type("two");
    // In a single-line field Return would have ended the edit.
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->text(), "one\ntwo");
}

TEST_F(InputFieldTest, CaretBlinksAtTheEndOfTheTextWhileFocused) {
    field->SetCaretBlinkRate(1);  // on for half a second, off for half
    field->ActivateInputField();
    Tick();
    Node* caret = field->caretNode();
    ASSERT_NE(caret, nullptr);
    EXPECT_TRUE(caret->activeSelf());
    // The caret's place in the empty field, kept as a baseline because the typed text must push it
    // to the right.
    float emptyX = caret->rectTransform().WorldRect().x;
    Type("wide text");
    EXPECT_GT(caret->rectTransform().WorldRect().x, emptyX + 50);
    Rect r = field->caretRect();
    EXPECT_GT(r.height, 20);
    // 40 ticks for 0.625 s make a tick 1/64 s. Typing restarts the blink, so this lands in the off
    // half, which begins at 0.5 s.
    Tick(40);  // 0.625 s after the last keystroke
    EXPECT_FALSE(caret->activeSelf());
    field->DeactivateInputField();
    // A caret still blinking would be about 1.25 s in by now, back in its on half, so finding it
    // hidden shows that the blinking has stopped.
    Tick(40);
    EXPECT_FALSE(caret->activeSelf());
}

TEST_F(InputFieldTest, PressingInTheTextPlacesTheCaret) {
    field->SetText("abcdefgh");
    // One pixel inside the left edge, before the middle of the first letter, so the caret goes in
    // front of it.
    Tap(kCentre + Vec2{-290 + 1, 0});  // the left edge of the text box
    EXPECT_TRUE(field->isFocused());
    EXPECT_EQ(field->caretPosition(), 0);
    EXPECT_FALSE(placeholder->enabled());
    // The placeholder depends on the text being empty, not on focus: it comes back although the
    // field is still being edited.
    field->SetText("");
    EXPECT_TRUE(placeholder->enabled());
}

}  // namespace
}  // namespace platform::testing
