/*
 * The sticker picker is opened over an editor page, and its tabs, their contents and the choice of
 * a sticker are checked through the cells it shows. Switching a tab refills the list, and tapping
 * a cell puts that sticker on the page, adds an undo step and closes the sheet. A choice takes
 * several frames to run, and during that time a further one is ignored, so a test must wait before
 * it chooses again. SetUp opens the editor before the picker, because the choice goes to the
 * editor's page.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PickerFixture.h"
#include "data/DataTagItem.h"
#include "journal/KindItem.h"
#include "journal/TagSelectItem.h"
#include "journal/TagsSelectPanel.h"
#include "platform/ui/Image.h"

namespace {

using journal_test::PickerFixture;

class TagsSelectPanelTest : public PickerFixture {
protected:
    void SetUp() override {
        PickerFixture::SetUp();
        for (const char* sticker : {"StickerSSR_3", "StickerSR_2"}) AddSprite("Plant", sticker);
        AddSprite("Cute", "StickerR_4");  // sticker 1's picture is missing
        for (const char* frame : {"Pic_Sticker_SSR", "Pic_Sticker_SR", "Pic_Sticker_R", "Pic_Sticker_N"})
            AddSprite("Notepad_LevelFrame", frame);
        page = notes->CreateNote();
        editor = OpenEditor();
        picker = UIManager::ShowPanel<TagsSelectPanel>();
        ASSERT_NE(picker, nullptr);
        // Gives the sheet time to open before a test taps in it.
        Step(30);
    }

    // Hidden cells can remain in itemList after a tab change, so just the active ones count. The
    // order of the ids is the order of the cells.
    std::vector<int> Shown() const {
        std::vector<int> ids;
        for (const auto& item : picker->itemList) {
            if (item && item->node()->activeSelf()) ids.push_back(item->config->id);
        }
        return ids;
    }
    TagSelectItem* Item(int i) const {
        platform::Node* node = picker->node()->Find("Body/Sheet/List/Content/Item" + std::to_string(i));
        return node ? node->GetComponent<TagSelectItem>() : nullptr;
    }

    std::shared_ptr<UserNotepadData> page;
    TemplateEditorPanel* editor{nullptr};
    TagsSelectPanel* picker{nullptr};
};

TEST_F(TagsSelectPanelTest, TabsListOwnedStickersByRecommendationOrKind) {
    // Recommendation ranks only the first tab: sticker 4 leads there, yet in its kind tab it comes
    // after 1, which was acquired earlier. Sticker 2 is listed under its kind but not recommended.
    // A kind with no stickers gives an empty list and leaves no tab marked.
    struct Case {
        const char* kind;
        std::vector<int> shown;
    } cases[] = {
        {"recommend", {4, 3, 1}},  // 8 first; the equal 3s keep acquisition order
        {"notepad_sticker_plant", {3, 2}},
        {"notepad_sticker_cute", {1, 4}},
        {"notepad_sticker_food", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        picker->UpdateTags(c.kind);
        EXPECT_EQ(Shown(), c.shown);
        EXPECT_EQ(picker->recommendKind->selected->activeSelf(), std::string(c.kind) == "recommend");
        for (const auto& cell : picker->kindTemplates)
            EXPECT_EQ(cell->selected->activeSelf(), cell->kind == c.kind) << cell->kind;
    }
    // One tab per kind in first-seen order, titled in the current language; the lost row is skipped.
    ASSERT_EQ(picker->kindTemplates.size(), 2u);
    EXPECT_EQ(picker->kindTemplates[0]->kind, "notepad_sticker_plant");
    EXPECT_EQ(picker->kindTemplates[0]->txtTittle->text(), Lang::Tran("notepad_sticker_plant"));
    EXPECT_EQ(picker->kindTemplates[1]->txtTittle->text(), Lang::Tran("notepad_sticker_cute"));
    EXPECT_EQ(picker->recommendKind->txtTittle->text(), Lang::Tran("notepad_tab_recommend"));

    Tap(picker->kindTemplates[1]->node());
    EXPECT_EQ(Shown(), (std::vector<int>{1, 4}));
}

TEST_F(TagsSelectPanelTest, ChoosingAStickerPutsItOnThePageOnceAndCloses) {
    TagSelectItem* item = Item(0);
    ASSERT_EQ(item->config->id, 4);
    Tap(item->node());
    // Create is called directly, as a tap might no longer reach the cell, and it must have no
    // effect while the first choice runs.
    item->Create();  // a second tap while the sheet is still on its way out
    ASSERT_EQ(page->tagsDatas.size(), 1u) << "the second tap lands while the first choice runs";
    EXPECT_EQ(page->tagsDatas[0]->imageID, 4);
    EXPECT_TRUE(notes->HasUndo()) << "the sticker is an undo step";
    Step(30);
    EXPECT_EQ(UIManager::GetUIPanel<TagsSelectPanel>(true), nullptr);
    EXPECT_EQ(ShownEditor(), editor);

    // Shown again, the picker lists from the start and takes a new choice.
    WaitChoice();
    UIManager::ShowPanel<TagsSelectPanel>();
    Step(30);
    // Item still reads through the pointer taken in SetUp, so this relies on the same panel object
    // being shown again. Cell 1 holds sticker 3, the second of the recommended list.
    Tap(Item(1)->node());
    ASSERT_EQ(page->tagsDatas.size(), 2u);
    EXPECT_EQ(page->tagsDatas[1]->imageID, 3);
}

}  // namespace
