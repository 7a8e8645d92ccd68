/*
 * The background picker is reached the way a user reaches it, through the editor's button, and its
 * cells and the page's currentBg are then checked. The cells follow acquisition order, so cell 0
 * is background 2 and cell 1 is background 1. Choosing one writes its id to the page and closes
 * the sheet, and another choice is ignored until the first has finished.
 */
#include <gtest/gtest.h>

#include <vector>

#include "PickerFixture.h"
#include "data/DataNoteBg.h"
#include "journal/TemplateBgItem.h"
#include "journal/TemplateBgSelectPanel.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

namespace {

using journal_test::PickerFixture;

class TemplateBgSelectPanelTest : public PickerFixture {
protected:
    void SetUp() override {
        PickerFixture::SetUp();
        AddSprite("background", "NoteBgSR_2");  // background 1's picture is missing
        AddSprite("background", TemplateBgItem::NOTHING_BACKGROUND);
        // One frame is enough: background 2 is SR by its name, and background 1 has no picture and
        // so shows no frame.
        AddSprite("Notepad_LevelFrame", "Pic_CoverLevel_SR");
        page = notes->CreateNote();
        TemplateEditorPanel* editor = OpenEditor();
        // The page has to be handed to the editor before the picker opens, since the choice is
        // written to that page.
        editor->Create(page);
        Step();
        Tap(editor->backgroundButton);  // shows the picker and has it list the owned backgrounds
        Step(30);
        picker = UIManager::GetUIPanel<TemplateBgSelectPanel>(true);
        ASSERT_NE(picker, nullptr);
    }
    TemplateBgItem* Item(int i) const {
        platform::Node* node = picker->node()->Find("Body/Sheet/List/Content/Item" + std::to_string(i));
        return node ? node->GetComponent<TemplateBgItem>() : nullptr;
    }

    std::shared_ptr<UserNotepadData> page;
    TemplateBgSelectPanel* picker{nullptr};
};

TEST_F(TemplateBgSelectPanelTest, ListsOwnedBackgroundsInAcquisitionOrderWithTheirFrames) {
    ASSERT_EQ(picker->dataList.size(), 2u) << "the row the configuration lost is left out";
    TemplateBgItem* owned[] = {Item(0), Item(1)};
    EXPECT_EQ(owned[0]->currentData->id, 2);
    EXPECT_EQ(owned[1]->currentData->id, 1);
    EXPECT_EQ(Item(2), nullptr);
    EXPECT_EQ(owned[0]->levelFrame->sprite()->name, "Pic_CoverLevel_SR");
    EXPECT_FALSE(owned[0]->select->activeSelf());
    // Without its picture a background shows the plain page and no frame.
    EXPECT_EQ(owned[1]->icon->sprite()->name, TemplateBgItem::NOTHING_BACKGROUND);
    EXPECT_FALSE(owned[1]->levelFrame->node()->activeSelf());
}

TEST_F(TemplateBgSelectPanelTest, ChoosingABackgroundSetsItOnThePageAndCloses) {
    // The two taps choose different backgrounds, 1 and then 2, so the value left on the page tells
    // which of them counted.
    Tap(Item(1)->node());
    Tap(Item(0)->node());
    EXPECT_EQ(page->currentBg, 1) << "the second tap lands while the first choice runs";
    Step(30);
    EXPECT_EQ(UIManager::GetUIPanel<TemplateBgSelectPanel>(true), nullptr);

    WaitChoice();
    // Showing the panel directly bypasses the editor's button, so the list has to be filled by a
    // separate call.
    UIManager::ShowPanel<TemplateBgSelectPanel>()->UpdateBackgrond();
    Step(30);
    Tap(Item(0)->node());
    EXPECT_EQ(page->currentBg, 2);
}

}  // namespace
