/*
 * Checks how brush and tape styles are chosen, armed and edited. A choice in the picker or a call
 * to ArmLine or ArmTape gives the editor a record for the next stroke, Draw commits it to the
 * page, and the line editor panel then changes either that next style or a selected element. The
 * tests follow one change through the record, the style remembered in lastLine and the view on
 * screen. What they guard most is the border between the next stroke and strokes already on the
 * page.
 */
#include <gtest/gtest.h>

#include "data/DataLineItem.h"
#include "data/DataTapeItem.h"
#include "framework/ColorUtil.h"
#include "journal/LineEditorPanel.h"
#include "journal/LineSelectItem.h"
#include "journal/LineSizeItem.h"
#include "journal/NotepadLineData.h"
#include "journal/NotepadTapeData.h"
#include "journal/TapeSelectItem.h"
#include "journal/TemplateBrushBar.h"
#include "journal/TemplateLine.h"
#include "journal/TemplateLineSelectPanel.h"
#include "journal/TemplateTape.h"
#include "journal/TextColorItem.h"
#include "journal/ToolsFixture.h"
#include "platform/lines/VectorLine.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace {

using platform::Vec2;

class BrushToolsTest : public journal_test::ToolsFixture {
protected:
    static void AddSprite(const std::string& atlas, const std::string& name) {
        // The key is the atlas and the name joined by a slash. The sprite also carries the name,
        // which is what the tests compare.
        ResourcesManager::spriteDictionary[atlas + "/" + name] =
            platform::Sprite::Whole(platform::Texture2D::Create(4, 4), name);
    }
    template <class Row>
    static std::vector<Row*> Shown(const std::vector<platform::Ref<Row>>& rows) {
        // Empty and inactive slots are left out, so an index into the result counts visible rows
        // and can differ from the index in the panel's own list. The pointers do not own the rows.
        std::vector<Row*> shown;
        for (const auto& row : rows)
            if (row && row->node()->activeSelf()) shown.push_back(row.get());
        return shown;
    }
    // A committed brush line of `size`: the view showing it.
    TemplateLine* Commit(float size) {
        auto record = notes->CreateLine(ConfigManager::dataLineItems.Get(11).get());
        // The size is set before arming, so the view starts with it.
        record->size = size;
        editor->ArmLine(record);
        // The view is taken before drawing, because afterwards currentLine belongs to the next
        // stroke and no longer to the committed one.
        TemplateLine* view = editor->currentLine.get();
        Draw(OnPage(-200, 0), {40, 5}, 6);
        return view;
    }
    LineEditorPanel* lineEditor() { return UIManager::GetUIPanel<LineEditorPanel>(); }
};

TEST_F(BrushToolsTest, ThePickerListsTheOwnedStylesInTheirOrderWithTheirFramesAndKeepsItsTab) {
    // The pictures are registered before the picker is shown, so its rows can find them by name.
    for (const char* tape : {"TapeN_1", "TapeSR_4", "TapeSSR_5"}) AddSprite("Notepad_Tape", tape);
    for (const char* frame : {"Pic_Tape_N", "Pic_Tape_SR", "Pic_Tape_SSR"})
        AddSprite("Notepad_LevelFrame", frame);
    auto* picker = UIManager::ShowPanel<TemplateLineSelectPanel>();
    picker->Show(Page());
    std::vector<int> lines;
    for (auto* row : Shown(picker->lineList)) lines.push_back(row->config->id);
    // The expected order is not that of the ids, so a picker that sorted by id would fail here.
    EXPECT_EQ(lines, (std::vector<int>{12, 11}));
    EXPECT_TRUE(picker->contents[0]->activeSelf());
    EXPECT_FALSE(picker->contents[1]->activeSelf());

    picker->ShowTape();
    auto tapes = Shown(picker->tapeList);
    ASSERT_EQ(tapes.size(), 3u);
    // Each id is paired with its frame, so a right order with wrongly assigned frames is noticed
    // as well.
    const std::pair<int, const char*> expected[] = {
        {23, "Pic_Tape_SSR"}, {21, "Pic_Tape_N"}, {22, "Pic_Tape_SR"}};
    for (size_t i = 0; i < tapes.size(); ++i) {
        EXPECT_EQ(tapes[i]->config->id, expected[i].first);
        ASSERT_TRUE(tapes[i]->levelFrame->sprite());
        EXPECT_EQ(tapes[i]->levelFrame->sprite()->name, expected[i].second);
    }
    // The picker is closed and given time to go before it is shown again, so the tab has to be
    // remembered across openings.
    picker->ClosePanel();
    Step(40);
    picker = UIManager::ShowPanel<TemplateLineSelectPanel>();
    picker->Show(Page());
    EXPECT_EQ(picker->lastSelectIndex, TemplateLineSelectPanel::TAPE);
    EXPECT_TRUE(picker->contents[1]->activeSelf()) << "the tab used last comes back";
}

TEST_F(BrushToolsTest, ChoosingAStyleMarksItAtOnceAndArmsItATenthOfASecondLater) {
    auto* picker = UIManager::ShowPanel<TemplateLineSelectPanel>();
    picker->Show(Page());
    // The visible lines are 12 and 11, so index 1 is style 11, the one expected to be armed below.
    LineSelectItem* row = Shown(picker->lineList).at(1);
    row->Choose();
    EXPECT_TRUE(row->select->activeSelf());
    // The mark is immediate but the arming is not: no frame has run since the choice.
    EXPECT_FALSE(editor->currentLine);
    // Eight steps make 0.125 s, so one step is 1/64 s. Six steps would be about 0.094 s and too
    // short for the delay.
    Step(8);  // 0.125 s
    ASSERT_TRUE(editor->currentLine);
    EXPECT_EQ(editor->currentLine->lineData->style, 11);
    EXPECT_TRUE(editor->brushBar->node()->activeSelf());
    ASSERT_NE(lineEditor(), nullptr);
    // The panel must hold the very record that is armed, not an equal copy, or its edits would
    // miss the next stroke.
    EXPECT_EQ(lineEditor()->m_data, editor->currentLine->lineData);
    EXPECT_FALSE(lineEditor()->currentLine) << "the style of the next stroke, no element";
    Step(40);
    EXPECT_FALSE(UIManager::GetUIPanel<TemplateLineSelectPanel>()) << "the picker closed";
}

TEST_F(BrushToolsTest, TheNextStrokesStyleChangesWithTheButtonsSwatchesAndSlider) {
    auto record = notes->CreateLine(ConfigManager::dataLineItems.Get(11).get());
    editor->ArmLine(record);
    auto* panel = UIManager::ShowPanel<LineEditorPanel>();
    // With neither a line nor a tape passed, the panel edits the style of the next stroke.
    panel->Show(record, nullptr, nullptr);
    ASSERT_FALSE(panel->sizeItems.empty());
    LineSizeItem* first = panel->sizeItems.front().get();
    EXPECT_FLOAT_EQ(first->image->color().a, 1);
    first->SetSize();
    // One press has to reach three places: the armed record, the style remembered for later
    // strokes, and the width of the line on screen.
    EXPECT_FLOAT_EQ(record->size, first->size);
    EXPECT_FLOAT_EQ(notes->lastLine->size, first->size);
    EXPECT_FLOAT_EQ(editor->currentLine->line->width(), first->size);
    EXPECT_TRUE(first->select->activeSelf());

    // The slider runs in percent and the record keeps a fraction, so 35 becomes 0.35.
    panel->colorSlider->SetValue(35);
    EXPECT_EQ(panel->alphaText->text(), "35%");
    EXPECT_FLOAT_EQ(record->alpha, 0.35f);
    EXPECT_FLOAT_EQ(notes->lastLine->alpha, 0.35f);

    auto swatches = Shown(panel->itemList);
    ASSERT_EQ(swatches.size(), 3u);
    swatches[1]->SetRGB();
    // Colours are stored as text with red, green and blue from 0 to 255, while the view uses
    // fractions: 231 becomes about 0.906.
    EXPECT_EQ(record->color, std::optional<std::string>("231_76_60"));
    EXPECT_EQ(notes->lastLine->color, std::optional<std::string>("231_76_60"));
    EXPECT_TRUE(swatches[1]->select->activeSelf());
    EXPECT_FALSE(swatches[0]->select->activeSelf());
    platform::Color shown = editor->currentLine->line->color();
    EXPECT_NEAR(shown.r, 231 / 255.0f, 1e-3);
    // The swatch changes the colour alone, and the opacity set earlier by the slider stays.
    EXPECT_NEAR(shown.a, 0.35f, 1e-3);
}

TEST_F(BrushToolsTest, ASelectedStrokeKeepsItsSizeTakesColourAndOpacityAndLeavesTheNextStyleAlone) {
    TemplateLine* committed = Commit(50);
    auto stroke = committed->lineData;
    // A committed stroke has canCreate off, which tells it from the armed one that waits to be
    // drawn.
    ASSERT_TRUE(stroke && !committed->canCreate);
    // This is the record armed after the commit. It is kept so that it can be restyled at the end
    // and compared with the committed stroke.
    auto next = editor->currentLine->lineData;
    committed->SetSelect();
    LineEditorPanel* panel = lineEditor();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->currentLine.get(), committed);
    // The size buttons are dimmed for a selected stroke, yet SetSize is still called on each to
    // show that it has no effect.
    for (auto& size : panel->sizeItems) {
        EXPECT_FLOAT_EQ(size->image->color().a, LineSizeItem::DIMMED);
        size->SetSize();
    }
    EXPECT_FLOAT_EQ(stroke->size, 50) << "sizes are for the next stroke only";
    panel->colorSlider->SetValue(60);
    EXPECT_FLOAT_EQ(stroke->alpha, 0.6f);
    Shown(panel->itemList)[2]->SetRGB();
    EXPECT_EQ(stroke->color, std::optional<std::string>("52_152_219"));
    EXPECT_NE(notes->lastLine->color, stroke->color) << "the next stroke's style is not the selected one's";
    // The selected stroke is at 0.6 while the remembered style is still at 1, so the slider
    // changed one stroke only.
    EXPECT_FLOAT_EQ(notes->lastLine->alpha, 1);

    // Restyling the next stroke never reaches a stroke on the page.
    committed->ClearSelect();
    Step(40);
    EXPECT_FALSE(lineEditor()) << "the panel of a deselected stroke closes";
    // The next stroke gets its own colour and size here. If both strokes shared a record, the
    // committed one would change with it.
    notes->SetLineColor(*next, {0, 1, 0, 1});
    notes->SetLineSize(*next, 20);
    EXPECT_EQ(stroke->color, std::optional<std::string>("52_152_219"));
    EXPECT_FLOAT_EQ(stroke->size, 50);
}

TEST_F(BrushToolsTest, ASwatchOnASelectedTapeColoursItsBackingNotItsPicture) {
    auto tape = notes->CreateTape(ConfigManager::dataTapeItems.Get(21).get());
    editor->ArmTape(tape);
    // As with lines, the view is kept before drawing, since it is this tape that is selected
    // later.
    TemplateTape* view = editor->currentTape.get();
    Draw(OnPage(-100, 0), {40, 0}, 4);
    ASSERT_EQ(Page()->tapeDatas.size(), 1u);
    view->SetSelect();
    LineEditorPanel* panel = lineEditor();
    ASSERT_TRUE(panel && panel->currentTape.get() == view);
    // The picture's colour is copied before the swatch is pressed, to be compared afterwards. The
    // new colour must go to the record and the backing.
    platform::Color picture = view->image->color();
    Shown(panel->itemList)[1]->SetRGB();
    EXPECT_EQ(tape->color, std::optional<std::string>("231_76_60"));
    EXPECT_NEAR(view->background->color().r, 231 / 255.0f, 1e-3);
    EXPECT_TRUE(view->image->color() == picture);
}

TEST_F(BrushToolsTest, TheBrushBarEditsTheArmedStrokeAndPutsTheToolAway) {
    auto record = notes->CreateLine(ConfigManager::dataLineItems.Get(11).get());
    editor->ArmLine(record);
    // Close clears currentLine, so the view is remembered here to check that it was disarmed and
    // hidden.
    TemplateLine* armed = editor->currentLine.get();
    editor->brushBar->OnEditClick();
    ASSERT_NE(lineEditor(), nullptr);
    // The edit button opens the panel on the armed record itself, so changes made there apply to
    // the stroke about to be drawn.
    EXPECT_EQ(lineEditor()->m_data, record);
    editor->brushBar->Close();
    EXPECT_FALSE(editor->currentLine);
    EXPECT_FALSE(armed->canCreate);
    EXPECT_FALSE(armed->node()->activeSelf());
    EXPECT_FALSE(editor->brushBar->node()->activeSelf());
}

}  // namespace
