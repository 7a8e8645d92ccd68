/*
 * Drives the colour picker, the text input and the text style editor, mostly by calling their
 * methods directly and once through a simulated press, and reads the outcome from the text record,
 * the widgets and the saved book. A test usually places one text record and hands it to the panel
 * under test, so the panel's changes show in the test's own pointer. A colour comes about in two
 * steps, a hue from the bar and then a point in the square for that hue, and is applied to the
 * text when it is added.
 */
#include <gtest/gtest.h>

#include "framework/ColorUtil.h"
#include "framework/MessageBox.h"
#include "framework/UIButtonHold.h"
#include "journal/ColorPickClick.h"
#include "journal/ColorPickPanel.h"
#include "journal/NotepadTextData.h"
#include "journal/TemplateInputPanel.h"
#include "journal/TemplateText.h"
#include "journal/TextColorItem.h"
#include "journal/TextEditorPanel.h"
#include "journal/ToolsFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace {

using platform::Color;
using Format = TextEditorPanel::TextFormat;

class ColorAndTextToolsTest : public journal_test::ToolsFixture {
protected:
    // Alpha is left out of the comparison. The tolerance absorbs rounding in positions such as 1/6
    // that a float can't hold exactly.
    static void ExpectColour(Color actual, Color expected) {
        EXPECT_NEAR(actual.r, expected.r, 1e-4);
        EXPECT_NEAR(actual.g, expected.g, 1e-4);
        EXPECT_NEAR(actual.b, expected.b, 1e-4);
    }
    // A text record on the page, shown by the editor.
    std::shared_ptr<NotepadTextData> PlacedText(float size = 40) {
        auto text = notes->CreateText("Hi", size);
        notes->AddText(text);
        editor->CreatText(text);
        return text;
    }
    // Calls the handler itself instead of sending a pointer event, so points outside the widget
    // can be tried too. Points are measured from the widget's centre, with y upwards.
    void Click(ColorPickPanel& picker, platform::Ref<ColorPickClick> target, float x, float y) {
        target->ClickPoint = {x, y, 0};
        if (target == picker.hueClick)
            picker.OnHueClick(target.get());
        else
            picker.OnStaurationClick(target.get());
    }
};

TEST_F(ColorAndTextToolsTest, TheHueBarRunsThroughTheSixthsAndTheSquareFromWhiteToTheHueAndBlack) {
    // Between two corner colours the change is linear: 1/12 lies halfway from red to magenta and
    // gives blue 0.5. Past the end the value is clamped: 1.5 stays red, where wrapping round to
    // 0.5 would give cyan.
    struct Hue {
        float y;
        Color colour;
    } hues[] = {{0, {1, 0, 0, 1}},    {1.0f / 6, {1, 0, 1, 1}}, {2.0f / 6, {0, 0, 1, 1}},
                {0.5f, {0, 1, 1, 1}}, {4.0f / 6, {0, 1, 0, 1}}, {5.0f / 6, {1, 1, 0, 1}},
                {1, {1, 0, 0, 1}},    {1.5f, {1, 0, 0, 1}},     {1.0f / 12, {1, 0, 0.5f, 1}}};
    for (const auto& h : hues) {
        SCOPED_TRACE(h.y);
        ExpectColour(ColorPickPanel::GetHue(h.y), h.colour);
    }
    const Color hue{0, 1, 1, 1};
    // The second argument runs from white to the hue, the third from full brightness to black, so
    // at 1 the result is black wherever the second stands.
    ExpectColour(ColorPickPanel::GetSaturation(hue, 0, 0), {1, 1, 1, 1});
    ExpectColour(ColorPickPanel::GetSaturation(hue, 1, 0), hue);
    ExpectColour(ColorPickPanel::GetSaturation(hue, 0.5f, 1), {0, 0, 0, 1});
    // Halfway from white to cyan is (0.5, 1, 1); darkening that by half gives (0.25, 0.5, 0.5).
    ExpectColour(ColorPickPanel::GetSaturation(hue, 0.5f, 0.5f), {0.25f, 0.5f, 0.5f, 1});
}

TEST_F(ColorAndTextToolsTest, PickerPositionsGiveTheirColoursClampedToTheBarAndTheSquare) {
    auto text = PlacedText();
    auto* picker = UIManager::ShowPanel<ColorPickPanel>();
    picker->ShowTextColor(text);
    // Before any click the picker stands on red and the middle of the square, that is (0.5, 0.25,
    // 0.25).
    ExpectColour(picker->Paint->color(), ColorPickPanel::GetSaturation({1, 0, 0, 1}, 0.5f, 0.5f));
    // The bar reaches from h / 2 at the top to -h / 2 at the bottom, so the clicks at h and -h
    // both land outside it.
    float h = picker->Hue->rectTransform().rect().height;
    Click(*picker, picker->hueClick, 0, h);  // past the top
    ExpectColour(picker->currentHue, {1, 0, 0, 1});
    // Both ends of the bar are red, so the colour can't tell which end was taken; the marker's
    // height can.
    EXPECT_FLOAT_EQ(picker->Point_Hue->rectTransform().anchoredPosition().y, h / 2);
    Click(*picker, picker->hueClick, 0, -h);  // past the bottom
    ExpectColour(picker->currentHue, {1, 0, 0, 1});
    Click(*picker, picker->hueClick, 0, 0);
    ExpectColour(picker->currentHue, {0, 1, 1, 1});
    // Far beyond the lower right corner. The point is pulled back to that corner, where the colour
    // is black for any hue.
    Click(*picker, picker->saturationClick, 5000, -5000);
    auto rect = picker->Saturation->rectTransform().rect();
    EXPECT_FLOAT_EQ(picker->clickPoint.x, rect.width / 2);
    EXPECT_FLOAT_EQ(picker->clickPoint.y, -rect.height / 2);
    ExpectColour(picker->Paint->color(), {0, 0, 0, 1});
    // The square's picture is the hue's: its top right is the pure hue.
    ASSERT_TRUE(picker->Saturation_Sprite);
    const auto& square = *picker->Saturation_Sprite->texture;
    EXPECT_EQ(square.width(), 200);
    platform::Color32 corner = square.GetPixel32(199, 199);
    // The hue is still the cyan of the middle click, so at the pure corner red is close to 0 and
    // green close to 255.
    EXPECT_LT(corner.r, 5);
    EXPECT_GT(corner.g, 245);
}

TEST_F(ColorAndTextToolsTest, AddedColoursAreTheTwelveMostRecentAppliedAndKeptInTheStore) {
    auto text = PlacedText();
    auto* picker = UIManager::ShowPanel<ColorPickPanel>();
    picker->ShowTextColor(text);
    float h = picker->Hue->rectTransform().rect().height;
    // Clicks the middle of thirteen equal slices from the top down, at fractions 1/26, 3/26 and so
    // on to 25/26. That keeps clear of the two red ends, which would give the same colour twice.
    // The thirteenth colour pushes the first one out.
    for (int i = 0; i < 13; ++i) {
        Click(*picker, picker->hueClick, 0, h / 2 - h * (i + 0.5f) / 13);
        picker->AddColor();
    }
    const auto& colours = NotepadManager::userBookDatas->Colors();
    ASSERT_EQ(colours.size(), 12u);
    // The list runs from oldest to newest, so the colour added last is at the back.
    EXPECT_EQ(text->color, colours.back());
    EXPECT_EQ(notes->customSelectColor, colours.back());
    std::string oldest = colours.front();
    // A listed colour again: the list stays, the text still takes it.
    Click(*picker, picker->hueClick, 0, h / 2 - h * 1.5f / 13);
    // Fraction 1.5 / 13 is the second click of the loop. The first has dropped out, so this colour
    // is now the oldest and sits at index 0; adding it again must not move it to the back.
    picker->AddColor();
    EXPECT_EQ(colours.size(), 12u);
    EXPECT_EQ(colours.front(), oldest);
    EXPECT_EQ(text->color, colours[0]);
    int shown = 0;
    // Rows may exist without being shown, so only active ones count.
    for (auto& row : picker->itemList) shown += row && row->node()->activeSelf();
    EXPECT_EQ(shown, 12);
    ASSERT_TRUE(notes->SaveBook());
    auto file = platform::AtomicFile::Read(GameConfig::BookDataPath());
    ASSERT_TRUE(file);
    // The quotes make the search match a whole stored string rather than part of a longer one.
    EXPECT_NE(file->find("\"" + oldest + "\""), std::string::npos);
}

TEST_F(ColorAndTextToolsTest, TheInputNeedsWordsAndThenPutsTheTextOnThePage) {
    auto* input = UIManager::ShowPanel<TemplateInputPanel>();
    input->Create();
    // Nothing has been typed yet, so completing brings up a message and adds no text.
    input->CompleteBtn();
    auto* box = UIManager::GetUIPanel<MessageBox>();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(Page()->textDatas.empty());
    EXPECT_TRUE(UIManager::GetUIPanel<TemplateInputPanel>()) << "the input stays open";
    input->inputField->SetText("Picnic day");
    // Counted after the refused attempt, so that the one extra snapshot belongs to the accepted
    // text.
    size_t snapshots = notes->undoStack.size();
    input->CompleteBtn();
    ASSERT_EQ(Page()->textDatas.size(), 1u);
    EXPECT_EQ(Page()->textDatas[0]->word, "Picnic day");
    EXPECT_FLOAT_EQ(Page()->textDatas[0]->fontSize, 40);
    EXPECT_EQ(notes->undoStack.size(), snapshots + 1) << "text_create";
    auto* styles = UIManager::GetUIPanel<TextEditorPanel>();
    ASSERT_NE(styles, nullptr);
    EXPECT_EQ(styles->textData, Page()->textDatas[0]);
}

TEST_F(ColorAndTextToolsTest, SizeSteppersStayWithinTwentyAndTwoHundredAndReadTheShownSizeLeniently) {
    auto text = PlacedText(200);
    auto* input = UIManager::ShowPanel<TemplateInputPanel>();
    input->Show(text);
    input->AddSize();
    EXPECT_EQ(input->sizeText->text(), "200");
    // Only the label is changed; the record still holds 200. The stepper works from the label, so
    // the size stays at the lower limit of 20 and the record follows it.
    input->sizeText->SetText("20");
    input->CutdownSize();
    EXPECT_EQ(input->sizeText->text(), "20");
    EXPECT_FLOAT_EQ(text->fontSize, 20);
    // The label is read as the whole number 40, so one step gives 41 and not 41.5.
    input->sizeText->SetText("40.5");
    input->AddSize();
    EXPECT_FLOAT_EQ(text->fontSize, 41);
    // Leading blanks and a trailing unit are skipped over; a text without a number gives no size.
    EXPECT_EQ(TemplateInputPanel::ReadSize(" 12px"), 12);
    EXPECT_FALSE(TemplateInputPanel::ReadSize("big"));

    auto* styles = UIManager::ShowPanel<TextEditorPanel>();
    // These steppers work from the record, so the limits are set there and not in a label.
    text->fontSize = 200;
    styles->Show(text, TextEditorPanel::TextEditorBtn::Font);
    styles->AddFontSize();
    EXPECT_FLOAT_EQ(text->fontSize, 200);
    text->fontSize = 20;
    styles->CutdownFontSize();
    EXPECT_FLOAT_EQ(text->fontSize, 20);
    text->fontSize = 40.5f;
    styles->ShowFont();
    EXPECT_EQ(styles->fontSizeText->text(), "40") << "a stored 40.5 shows as 40";
}

TEST_F(ColorAndTextToolsTest, HoldingPlusStepsAtOnceThenEveryTenthOfASecond) {
    auto text = PlacedText(40);
    auto* styles = UIManager::ShowPanel<TextEditorPanel>();
    styles->Show(text, TextEditorPanel::TextEditorBtn::Font);
    Step(40);
    platform::Vec2 plus = styles->sizeBigHoldButton->rectTransform().WorldRect().center();
    // The press goes through the input at the button's place on the screen, unlike the direct
    // calls in the other tests.
    Press(plus);
    Step(94);  // 1.48 s in all: not yet
    EXPECT_FLOAT_EQ(text->fontSize, 40);
    // These two frames carry the hold past one and a half seconds, where the first step is due.
    Step(2);
    EXPECT_FLOAT_EQ(text->fontSize, 41) << "the hold's first step comes with it";
    Step(20);  // about 0.31 s more
    // About 0.31 s at one step per tenth of a second is three steps, 41 to 44; the range allows
    // one either way for where the frames fall.
    EXPECT_GE(text->fontSize, 43);
    EXPECT_LE(text->fontSize, 45);
    float held = text->fontSize;
    Release();
    Step(20);
    // One step may still come with the release. Steps that went on through these twenty frames
    // would add about three.
    EXPECT_LE(text->fontSize, held + 1) << "lifting the finger ends the steps";
}

TEST_F(ColorAndTextToolsTest, AlignmentCyclesAndAValueWithoutAPictureIsIgnored) {
    auto text = PlacedText();
    auto* styles = UIManager::ShowPanel<TextEditorPanel>();
    styles->Show(text, TextEditorPanel::TextEditorBtn::Default);
    ASSERT_EQ(styles->formatSprites.size(), 3u);
    // The text starts at format 0, so three changes go round once and end where they began.
    for (int expected : {1, 2, 0}) {
        styles->ChangeFormat();
        EXPECT_EQ(text->format, expected);
    }
    styles->SetFormat(1);
    auto shown = styles->formatButton->GetComponent<platform::Image>()->sprite();
    // There are pictures for 0 to 2 only. With 7, both the record and the button's picture must
    // stay as they were.
    styles->SetFormat(7);
    EXPECT_EQ(text->format, 1);
    EXPECT_EQ(styles->formatButton->GetComponent<platform::Image>()->sprite(), shown);
    // The popup offers the two formats not in use, in the order left, middle, right.
    struct Popup {
        Format current, first, second;
    } popups[] = {{Format::Left, Format::Middle, Format::Right},
                  {Format::Middle, Format::Left, Format::Right},
                  {Format::Right, Format::Left, Format::Middle}};
    for (const auto& p : popups) {
        EXPECT_EQ(TextEditorPanel::FirstChoice(p.current), p.first);
        EXPECT_EQ(TextEditorPanel::SecondChoice(p.current), p.second);
    }
    // From right, the first choice is left, which is format 0.
    styles->SetFormat(2);
    styles->FirstFormat();
    EXPECT_EQ(text->format, 0);
}

}  // namespace
