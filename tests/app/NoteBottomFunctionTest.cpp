/*
 * Checks that leaving the page editor through the tab row inside it closes the page and switches
 * the main tab, at once when the page has nothing to save and only after the draft question is
 * answered when it was edited. The fixture loads a one-sticker configuration, shows the main bar,
 * then opens the editor on a new note and takes the row from its TabRow node. The tests act on the
 * row and read the result from two places: whether the editor is active and which index the bar
 * has selected.
 */
#include <gtest/gtest.h>

#include "app/FunctionButtonPanel.h"
#include "app/NoteBottomFunction.h"
#include "data/ConfigFixture.h"
#include "data/ConfigManager.h"
#include "framework/TutorialManager.h"
#include "journal/NotepadManager.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "support/PanelFixture.h"

using namespace platform;

namespace {

using Tab = FunctionButtonPanel::Tab;

// The page editor from its shipped template, with the tab bar on the yard tab.
class NoteBottomFunctionTest : public app::test::PanelFixture {
protected:
    // The steps depend on each other: the book list must be loaded and hold at least one book
    // before front() is read, and currentBook is set before OpenPage creates a note.
    void SetUp() override {
        PanelFixture::SetUp();
        ASSERT_TRUE(ConfigManager::Instance().InitFromText(config_test::Document({
            {"DataTagItem",
             R"([{"id": 5, "name": "s", "kind": "cute", "recommend": 0, "image": "Cat", "atlas": "Sticker_Cute", "ui": "", "unlock": 0}])"},
        })));
        for (const char* prefab :
             {"FunctionButtonPanel", "TemplateEditorPanel", "TemplateImage", "TemplateText", "TemplateTags"})
            AddShippedPrefab(prefab);
        TutorialManager::SkipTutorials();
        bar = UIManager::ShowPanel<FunctionButtonPanel>();
        ASSERT_EQ(bar->selectedIndex, Tab::Yard);
        notepads = NotepadManager::Instance();
        notepads->Init();
        notepads->LoadData();
        NotepadManager::currentBook = NotepadManager::userBookDatas->BookDatas().front();
        OpenPage();
        row = editor->node()->Find("TabRow")->GetComponent<NoteBottomFunction>();
        ASSERT_NE(row, nullptr);
    }

    void OpenPage() {
        editor = UIManager::ShowPanel<TemplateEditorPanel>();
        editor->Create(notepads->CreateNote());
        Step();
    }

    FunctionButtonPanel* bar{nullptr};
    NotepadManager* notepads{nullptr};
    TemplateEditorPanel* editor{nullptr};
    NoteBottomFunction* row{nullptr};
};

TEST_F(NoteBottomFunctionTest, AnUntouchedPageClosesAndTheTabSwitchesAtOnce) {
    EXPECT_FALSE(bar->node()->activeSelf()) << "the editor hides the main bar and shows its own row";
    // Nothing done that could be undone: nothing to keep.
    notepads->undoStack.clear();
    ASSERT_FALSE(notepads->CanSave());
    EXPECT_EQ(row->panel.get(), editor);
    Tap(row->toyButton);
    EXPECT_FALSE(editor->node()->activeSelf());
    EXPECT_TRUE(bar->node()->activeSelf());
    EXPECT_EQ(bar->selectedIndex, Tab::Toy);
}

TEST_F(NoteBottomFunctionTest, AnEditedPageIsOfferedAsADraftFirstAndTheTabSwitchesAfterEitherAnswer) {
    struct Case {
        const char* answer;
        Ref<Button> TemplateEditorPanel::*button;
        Ref<Button> NoteBottomFunction::*tab;
        int selected;
    } cases[] = {
        {"kept", &TemplateEditorPanel::saveNameButton, &NoteBottomFunction::settingButton, Tab::Setting},
        {"thrown away", &TemplateEditorPanel::closeNameButton, &NoteBottomFunction::toyButton, Tab::Toy},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        // The first answer closes the editor, so the second case needs a new page, while the first
        // uses the one SetUp opened.
        if (!editor->node()->activeSelf()) OpenPage();
        // Id 5 is the single sticker in the fixture's configuration. Adding it and pushing an undo
        // step is what makes the page count as edited.
        editor->CreateTags(notepads->CreateTags(5));
        notepads->PushStack("tags_add");
        // Read anew in each round, because the second one starts from the tab the first one chose.
        int before = bar->selectedIndex;
        Tap(row->*c.tab);
        ASSERT_TRUE(editor->namePanel->activeSelf()) << "the draft question";
        EXPECT_EQ(bar->selectedIndex, before);
        Tap(editor->*c.button);
        Step(4);
        EXPECT_FALSE(editor->node()->activeSelf());
        EXPECT_EQ(bar->selectedIndex, c.selected);
    }
}

TEST_F(NoteBottomFunctionTest, WithoutItsEditorTheRowDoesNothing) {
    // The handlers are called directly with the reference cleared, so they have to return without
    // closing the editor or moving the bar.
    row->panel = nullptr;
    row->YardClick();
    row->BookClick();
    EXPECT_TRUE(editor->node()->activeSelf());
    EXPECT_EQ(bar->selectedIndex, Tab::Yard);
}

}  // namespace
