/*
 * Drives the page editor built from its shipped templates and checks that what it shows and what
 * it stores agree. The tests open the editor on a new or a stored page, change that page through
 * editor methods, element views or queued input, and then look at the views, the records in memory
 * or the notebook file itself. The current book and the current page are static state shared by
 * the manager, the editor and the tests, so a page is created or selected before the editor loads
 * it. A save needs a few stepped frames before its file is read.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/ConfigFixture.h"
#include "data/ConfigManager.h"
#include "data/GameConfig.h"
#include "data/Lang.h"
#include "data/StoreJson.h"
#include "framework/MessageBox.h"
#include "journal/NotepadManager.h"
#include "journal/TemplateEditorPanel.h"
#include "journal/TemplateImage.h"
#include "journal/TemplateTags.h"
#include "journal/TemplateText.h"
#include "platform/core/Node.h"
#include "platform/services/AtomicFile.h"
#include "platform/ui/Button.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "support/PanelFixture.h"

namespace {

using platform::Node;

// Gives the tests an empty default notebook and a tiny configuration with one background, one
// sticker and one photo filter. Any other id in a test, such as sticker 404 or background 99, is
// therefore a missing row on purpose.
class TemplateEditorPanelTest : public app::test::PanelFixture {
protected:
    void SetUp() override {
        PanelFixture::SetUp();
        // The ids here are the ones the tests pass around: background 3, sticker 5, filter 2. A
        // fatal failure in SetUp makes the test framework skip the test body, so no test runs on a
        // half-read configuration.
        ASSERT_TRUE(ConfigManager::Instance().InitFromText(config_test::Document({
            {"DataNoteBg", R"([{"id": 3, "name": "bg", "image": "Bg_Dots", "lable": "", "unlock": 0}])"},
            {"DataTagItem",
             R"([{"id": 5, "name": "s", "kind": "cute", "recommend": 0, "image": "Cat", "atlas": "Sticker_Cute", "ui": "", "unlock": 0}])"},
            {"DataPhotoFilter", R"([{"id": 2, "name": "f", "material": "Sepia", "ui": ""}])"},
        })));
        for (const char* prefab :
             {"TemplateEditorPanel", "TemplateImage", "TemplateText", "TemplateTags", "MessageBox"})
            AddShippedPrefab(prefab);
        notepads = NotepadManager::Instance();
        // Init and LoadData come before front(), because the list of books is filled by the load
        // and front() on an empty list is undefined.
        notepads->Init();
        notepads->LoadData();
        book = NotepadManager::userBookDatas->BookDatas().front();
        // The current book is static and would otherwise keep whatever an earlier test left in it.
        NotepadManager::currentBook = book;
    }
    // CreateNote makes the page that later CreateTags and CreateText calls work with, and Create
    // hands that page to the editor. The page is not part of the notebook until it is saved.
    TemplateEditorPanel* OpenNew() {
        auto* editor = UIManager::ShowPanel<TemplateEditorPanel>();
        editor->Create(notepads->CreateNote());
        Step();
        return editor;
    }
    // Selecting the page first makes it the manager's current page, so the manager and the editor
    // work on the same record. The page is opened as a stored one, with no template name or
    // folder.
    TemplateEditorPanel* OpenStored(const std::shared_ptr<UserNotepadData>& page) {
        notepads->SelectNote(page);
        auto* editor = UIManager::ShowPanel<TemplateEditorPanel>();
        editor->LoadData(page, false, "", "");
        Step();
        return editor;
    }
    // A page saved in the notebook with one sticker per id, read back from the file.
    std::shared_ptr<UserNotepadData> StoredPage(std::initializer_list<int> stickers) {
        // The stickers are created while the new page is current, so they land on it. The returned
        // page is a different object from this one, because LoadData rebuilds the store from the
        // file. Callers must hold on to the returned record and reach the notebook through
        // currentBook, since the fixture's book still points to the one read in SetUp.
        auto page = notepads->CreateNote();
        for (int id : stickers) notepads->CreateTags(id);
        EXPECT_TRUE(notepads->SaveNote(page, "stored", nullptr));
        notepads->LoadData();
        return NotepadManager::currentBook->userNotepadDatas.back();
    }
    // Parses the notebook file into a separate store, so the result shows what was really written
    // and not the live records. It returns null when no page has the id, which callers check
    // before they dereference it. The checks inside are EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    std::shared_ptr<UserNotepadData> PageInFile(int id) {
        auto text = platform::AtomicFile::Read(GameConfig::BookDataPath());
        UserBookDatas store;
        EXPECT_TRUE(text && StoreJson::Read(*text, store));
        for (const auto& b : store.BookDatas())
            for (const auto& p : b->userNotepadDatas)
                if (p->id == id) return p;
        return nullptr;
    }
    // The pools can hold views that are switched off for reuse, so their size says nothing about
    // the page. The node's own active flag is counted, and an empty slot counts as zero.
    static int ShownViews(const auto& pool) {
        int n = 0;
        for (const auto& view : pool) n += view && view->node()->activeSelf();
        return n;
    }

    NotepadManager* notepads{nullptr};
    // The notebook as SetUp read it. It stops being the current one once a test loads the store
    // again.
    std::shared_ptr<BookData> book;
};

// A page is 1430 high and each extra half page adds 715, so 3 half pages give 1430 + 3 * 715 =
// 3575. Separators lie at whole multiples of 1430 inside that height, here 1430 and 2860, and none
// is drawn on the lower edge. Background tiles cover the height rounded up to whole pages: 3575 /
// 1430 is 2.5, which takes 3 tiles.
TEST_F(TemplateEditorPanelTest, HalfPagesSetTheHeightSeparatorsAndTiles) {
    struct Case {
        int pages;
        float height;
        std::vector<float> separators;
        int tiles;
    } cases[] = {{0, 1430, {}, 1}, {1, 2145, {-1430}, 2}, {3, 3575, {-1430, -2860}, 3}};
    TemplateEditorPanel* editor = OpenNew();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.pages);
        // The count is written straight into the record, so UpdatePage alone has to bring the
        // views in line, whatever the count was before.
        editor->notepadData->pages = c.pages;
        editor->UpdatePage();
        EXPECT_FLOAT_EQ(editor->content->rectTransform().sizeDelta().y, c.height);
        // The expected position is minus half the height: for 3 half pages, -1072.5 - 715 =
        // -1787.5, which is half of 3575.
        EXPECT_FLOAT_EQ(editor->content->rectTransform().localPosition().y, -c.pages * 715 * 0.5f - 715);
        std::vector<float> shown;
        for (auto& line : editor->lineList)
            if (line->activeSelf()) shown.push_back(line->rectTransform().anchoredPosition().y);
        EXPECT_EQ(shown, c.separators);
        EXPECT_EQ(ShownViews(editor->bgImageList), c.tiles);
        for (const auto& tile : editor->bgImageList)  // the paper spans the stretched page
            EXPECT_FLOAT_EQ(tile->rectTransform().rect().width,
                            editor->scrollRect->rectTransform().rect().width);
        EXPECT_FLOAT_EQ(editor->CenterPosition(), 0);
    }
}

// Covers both ends of the page count. Going from 0 to 1 leaves the offset of 300 alone, while
// cutting at 0 keeps the count at 0 and sends the scroll back to the top.
TEST_F(TemplateEditorPanelTest, AddingAHalfPageKeepsTheScrollAndRemovingBelowZeroScrollsToTheTop) {
    TemplateEditorPanel* editor = OpenNew();
    editor->pageRect->rectTransform().SetAnchoredPosition({0, 300});
    editor->AddPage();
    EXPECT_EQ(editor->notepadData->pages, 1);
    EXPECT_FLOAT_EQ(editor->CenterPosition(), 300);
    // Takes the page from 1 half page back to 0, so the next cut is the one that meets the lower
    // limit.
    editor->CutPage();
    editor->pageRect->rectTransform().SetAnchoredPosition({0, 200});
    editor->CutPage();
    EXPECT_EQ(editor->notepadData->pages, 0);
    EXPECT_FLOAT_EQ(editor->content->rectTransform().sizeDelta().y, 1430);
    EXPECT_FLOAT_EQ(editor->CenterPosition(), 0);
}

// Layers and sibling indexes are the same numbers here. The base image holds index 0, so elements
// start at 1 and the lowest sticker cannot go below that.
TEST_F(TemplateEditorPanelTest, StoredLayersStackTheViewsAndLayerButtonsReachTheFileOnSave) {
    auto page = StoredPage({5, 5, 5});
    // The layers differ from the order in the list on purpose. A view stacked by list position
    // would put the first sticker at 1 instead of 3.
    page->tagsDatas[0]->layer = 3;
    page->tagsDatas[1]->layer = 1;
    page->tagsDatas[2]->layer = 2;
    TemplateEditorPanel* editor = OpenStored(page);
    auto view = [&](int i) { return editor->TagsList[i]->node(); };
    EXPECT_EQ(view(0)->GetSiblingIndex(), 3);
    EXPECT_EQ(view(1)->GetSiblingIndex(), 1);
    EXPECT_EQ(editor->backgroud->node()->GetSiblingIndex(), 0);

    editor->TagsList[1]->SetSelect();
    editor->DownLayer();  // already directly over the base image
    EXPECT_EQ(view(1)->GetSiblingIndex(), 1);
    editor->TagsList[0]->SetSelect();
    // Moving the first sticker from 3 to 1 pushes the others up, so the second one goes from 1 to
    // 2. The file must show both changes, although only one sticker was moved by a button.
    editor->BottomLayer();
    EXPECT_EQ(view(0)->GetSiblingIndex(), 1);

    editor->OpenSavePanel();
    editor->SaveNote();
    // The file is read only after these frames, since the save does not have to be finished when
    // SaveNote returns.
    Step(4);
    auto saved = PageInFile(page->id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->tagsDatas[0]->layer, 1);
    EXPECT_EQ(saved->tagsDatas[1]->layer, 2);
}

// Elements that were not there when the page was loaded have no stored layer to rely on. The test
// records the index each view has on screen and expects exactly those numbers in the file.
TEST_F(TemplateEditorPanelTest, ElementsAddedAfterTheOpeningStoreTheLayersTheyAreShownAt) {
    auto page = StoredPage({5});
    auto text = notepads->CreateText("hello", 40);
    page->AddText(text);
    TemplateEditorPanel* editor = OpenStored(page);
    editor->CreateTags(notepads->CreateTags(5));  // as the sticker picker adds one
    // Copy adds a second record to the page as well as a second view, which the size check
    // confirms before the view is used by index.
    editor->TextList[0]->Copy();
    ASSERT_EQ(page->textDatas.size(), 2u);
    editor->TagsList[1]->SetSelect();
    // Raising the new sticker changes the stacking after both elements were added, so the indexes
    // are read only after this call.
    editor->TopLayer();
    const int stickerAt = editor->TagsList[1]->node()->GetSiblingIndex();
    const int copyAt = editor->TextList[1]->node()->GetSiblingIndex();
    ASSERT_NE(copyAt, 0);

    editor->OpenSavePanel();
    editor->SaveNote();
    Step(4);
    auto saved = PageInFile(page->id);
    ASSERT_TRUE(saved);
    ASSERT_EQ(saved->tagsDatas.size(), 2u);
    ASSERT_EQ(saved->textDatas.size(), 2u);
    EXPECT_EQ(saved->tagsDatas[1]->layer, stickerAt);
    EXPECT_EQ(saved->textDatas[1]->layer, copyAt);
}

// A push, an undo and a redo each change what the history could offer. All four button nodes must
// stay off through every one of those states.
TEST_F(TemplateEditorPanelTest, TheUndoAndRedoButtonsAreNeverShown) {
    TemplateEditorPanel* editor = OpenNew();
    editor->CreateTags(notepads->CreateTags(5));
    notepads->PushStack("tags_create");
    // Reads the flags afresh at each call and returns them in one vector, so a failure prints the
    // state of all four buttons at once.
    auto shown = [&] {
        std::vector<bool> flags;
        for (const auto& button : {editor->undo, editor->noUndo, editor->redo, editor->noRedo})
            flags.push_back(button->activeSelf());
        return flags;
    };
    const std::vector<bool> hidden(4, false);
    EXPECT_EQ(shown(), hidden) << "after a push";
    editor->Undo();
    EXPECT_EQ(shown(), hidden) << "after an undo";
    editor->Redo();
    EXPECT_EQ(shown(), hidden) << "after a redo";
}

// The placeholder is numbered one past the pages in the notebook: one stored page gives the number
// 2. A missing name and an empty one are separate cases because the record keeps the name as an
// optional.
TEST_F(TemplateEditorPanelTest, AnEmptyOrMissingStoredNameSavesUnderTheNewNamePlaceholder) {
    struct Case {
        std::optional<std::string> stored;
        std::string name;
    } cases[] = {{std::nullopt, Lang::Tran("notepad_mynote", 2)},
                 {"", Lang::Tran("notepad_mynote", 2)},
                 {"trip", "trip"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored.value_or("<null>"));
        auto page = StoredPage({5});
        // Set on the record in memory only, after the page was stored under another name, so the
        // editor must take the name from the record it was given.
        page->noteName = c.stored;
        TemplateEditorPanel* editor = OpenStored(page);
        editor->OpenSavePanel();
        auto* placeholder = dynamic_cast<platform::Text*>(editor->inputField->placeholder());
        ASSERT_NE(placeholder, nullptr);
        EXPECT_EQ(placeholder->text(), c.name);
        editor->SaveNote();
        Step(4);
        auto saved = PageInFile(page->id);
        ASSERT_TRUE(saved);
        EXPECT_EQ(saved->noteName, c.name);
        // Removes the page of this case. Without it the next case would have two pages in the
        // notebook and the placeholder would carry 3 instead of 2.
        notepads->DeleteNote(NotepadManager::currentBook->userNotepadDatas.back());
    }
}

// The back key works in two steps: the first press closes only the picker, and the second asks
// about the draft. Neither may reach the question about leaving the application.
TEST_F(TemplateEditorPanelTest, TheBackKeyClosesAPickerOverThePageAndOtherwiseAsksForTheDraft) {
    for (const char* prefab :
         {"TagsSelectPanel", "TagSelectItem", "KindItem", "TemplateBgSelectPanel", "TemplateBgItem"})
        AddShippedPrefab(prefab);
    // Sends a full press and release in separate frames, so the next call is a new key press. The
    // 30 frames afterwards give panels time to finish opening or closing.
    auto back = [&] {
        runtime->input().QueueKey(platform::Key::Escape, true);
        Step();
        runtime->input().QueueKey(platform::Key::Escape, false);
        Step(30);
    };
    // The exit question uses the common message box, so its text has to be compared as well. A box
    // being open would not prove that it is this question.
    auto askedToQuit = [] {
        auto* box = UIManager::GetUIPanel<MessageBox>(true);
        return box && box->contextText->text() == Lang::Tran("alert_exit_app");
    };
    struct Case {
        const char* picker;
        void (TemplateEditorPanel::*open)();
    } cases[] = {{"TagsSelectPanel", &TemplateEditorPanel::TagsButton},
                 {"TemplateBgSelectPanel", &TemplateEditorPanel::BackgroundButton}};
    TemplateEditorPanel* editor = OpenStored(StoredPage({5}));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.picker);
        (editor->*c.open)();
        Step(30);
        ASSERT_NE(manager->GetSubPanel(c.picker, true), nullptr);
        back();
        EXPECT_EQ(manager->GetSubPanel(c.picker, true), nullptr);
        EXPECT_TRUE(editor->node()->activeSelf());
        EXPECT_FALSE(editor->namePanel->activeSelf());
        EXPECT_FALSE(askedToQuit());
        back();
        EXPECT_TRUE(editor->node()->activeSelf());
        EXPECT_TRUE(editor->namePanel->activeSelf()) << "the close button's draft question";
        EXPECT_FALSE(askedToQuit());
        // Puts the name field away by hand, so the next picker starts from the plain editor.
        editor->namePanel->SetActive(false);
    }
}

// Position, mirroring and rotation are changed on the view and must come back from the file. The
// last part opens the saved record again, so reading is checked as well as writing.
TEST_F(TemplateEditorPanelTest, AMovedMirroredAndTurnedStickerIsStoredAsShown) {
    auto page = StoredPage({5});
    TemplateEditorPanel* editor = OpenStored(page);
    TemplateTags* sticker = editor->TagsList[0].get();
    sticker->SetSelect();
    sticker->rectTransform().SetAnchoredPosition({120, -640});
    // Setting the position directly skips the drag itself, so the end of the gesture has to be
    // reported by hand for the move to reach the record.
    sticker->OnDragComplete();  // the end of the move gesture
    Tap(sticker->flipButton);
    Tap(sticker->turnButton);

    editor->OpenSavePanel();
    editor->SaveNote();
    Step(4);
    auto saved = PageInFile(page->id);
    ASSERT_TRUE(saved);
    const auto& record = *saved->tagsDatas[0];
    EXPECT_FLOAT_EQ(record.position.x, 120);
    EXPECT_FLOAT_EQ(record.position.y, -640);
    EXPECT_FLOAT_EQ(record.localScale.x, -1);
    // Minus 90 degrees is stored in the range from 0 to 360, so -90 + 360 = 270.
    EXPECT_FLOAT_EQ(record.localRotation.z, 270);  // a quarter turn clockwise, as an Euler angle

    TemplateEditorPanel* reopened = OpenStored(saved);
    // The mirroring sits on the body inside the view, while the position belongs to the view's own
    // rectangle.
    Node* body = reopened->TagsList[0]->body.get();
    ASSERT_TRUE(body);
    EXPECT_FLOAT_EQ(body->rectTransform().localScale().x, -1);
    EXPECT_FLOAT_EQ(reopened->TagsList[0]->rectTransform().anchoredPosition().x, 120);
}

// A tap and a direct call follow each other before the save has had its frames. The notebook must
// grow by one page only, from 4 to 5.
TEST_F(TemplateEditorPanelTest, SavingANewPageWithoutANameUsesThePlaceholderOnceEvenWhenTappedTwice) {
    // Four filler pages make the number in the name depend on the notebook: 4 pages plus the new
    // one give 5.
    for (int i = 0; i < 4; ++i) book->AddNotepad(std::make_shared<UserNotepadData>());
    TemplateEditorPanel* editor = OpenNew();
    editor->OpenSavePanel();
    EXPECT_TRUE(editor->namePanel->activeSelf());
    Tap(editor->saveNameButton);
    editor->SaveNote();
    Step(4);
    EXPECT_FALSE(editor->node()->activeSelf());
    ASSERT_EQ(book->userNotepadDatas.size(), 5u);
    auto saved = PageInFile(book->userNotepadDatas.back()->id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->noteName, Lang::Tran("notepad_mynote", 5));
    EXPECT_EQ(saved->typeTag, UserNotepadData::TYPE_NOTE);
    ASSERT_TRUE(saved->litimg);
    // The record holds only the name of the thumbnail, so the picture file itself is looked up
    // too.
    EXPECT_TRUE(std::filesystem::exists(GameConfig::ImageFilePath(*saved->litimg)));
}

// The edit lives in memory until it is saved, so throwing it away means loading the store from the
// file again. The page is then a new object with its one stored sticker and its stored type.
TEST_F(TemplateEditorPanelTest, TheBackKeyAsksForTheDraftAndItsCloseThrowsTheEditAway) {
    // The back key closes the top panel only above another one, as the journal's screens lie.
    AddPrefab("UIPanelBase", R"({"name": "UIPanelBase", "components": [{"type": "UIPanelBase"}]})");
    manager->ShowSubPanel("UIPanelBase");
    auto page = StoredPage({5});
    TemplateEditorPanel* editor = OpenStored(page);
    // This second sticker exists only in the edited record. Finding one sticker after the discard
    // shows that the edit is gone.
    editor->CreateTags(notepads->CreateTags(5));
    notepads->PushStack("tags_add");
    runtime->input().QueueKey(platform::Key::Escape, true);
    Step();
    runtime->input().QueueKey(platform::Key::Escape, false);
    Step();
    ASSERT_TRUE(editor->node()->activeSelf());
    ASSERT_TRUE(editor->namePanel->activeSelf());
    // Asking the question already marks the record in memory as a draft. The file is untouched at
    // this point, which is why the page read again below is still a note.
    EXPECT_EQ(editor->notepadData->typeTag, UserNotepadData::TYPE_DRAFT);

    Tap(editor->closeNameButton);
    Step(2);
    EXPECT_FALSE(editor->node()->activeSelf());
    auto reread = NotepadManager::currentBook->userNotepadDatas.back();
    EXPECT_NE(reread, page);  // the store was read again
    EXPECT_EQ(reread->tagsDatas.size(), 1u);
    EXPECT_EQ(reread->typeTag, UserNotepadData::TYPE_NOTE);
    EXPECT_EQ(NotepadManager::currentBook, NotepadManager::userBookDatas->BookDatas().front());
}

// Closing and then confirming runs the same save as the save button, but the page keeps the draft
// type set by the question. The field starts with the stored name, so confirming without typing
// does not rename the page.
TEST_F(TemplateEditorPanelTest, AStoredNoteConfirmedInTheDraftFieldIsStoredAsADraft) {
    auto page = StoredPage({5});
    TemplateEditorPanel* editor = OpenStored(page);
    editor->OnClickCloseBtn();
    ASSERT_TRUE(editor->namePanel->activeSelf());
    EXPECT_EQ(editor->inputField->text(), "stored");
    Tap(editor->saveNameButton);
    Step(4);
    auto saved = PageInFile(page->id);
    ASSERT_TRUE(saved);
    EXPECT_EQ(saved->typeTag, UserNotepadData::TYPE_DRAFT);
    EXPECT_EQ(saved->noteName, "stored");
}

// A photo without a picture, a sticker id with no row and a background with no row must each leave
// the page loadable. The records are kept, so a page does not lose elements just because their
// pictures cannot be found.
TEST_F(TemplateEditorPanelTest, MissingPicturesAndRowsShowEmptyViewsAndReusedViewsForgetTheOldLook) {
    auto page = notepads->CreateNote();
    auto photo = std::make_shared<NotepadImageData>();
    photo->filterID = 2;
    page->AddImage(photo);
    auto sticker = std::make_shared<NotepadTagsData>();
    sticker->imageID = 404;
    page->AddTags(sticker);
    page->currentBg = 99;
    auto* editor = UIManager::ShowPanel<TemplateEditorPanel>();
    editor->LoadData(page, false, "", "");
    ASSERT_EQ(ShownViews(editor->ImageList), 1);
    ASSERT_EQ(ShownViews(editor->TagsList), 1);
    EXPECT_EQ(editor->ImageList[0]->m_image->texture(), nullptr);
    EXPECT_EQ(editor->TagsList[0]->icon->sprite(), nullptr);
    EXPECT_EQ(page->tagsDatas.size(), 1u);

    // The second load goes through the same pooled view, which last served a photo with filter 2.
    // With filter 0 the material has to be cleared, or the old one would stay on the picture.
    photo->filterID = 0;
    editor->LoadData(page, false, "", "");
    EXPECT_EQ(editor->ImageList[0]->m_image->material(), nullptr);
}

// The delete key removes a selected element in the editor, but the same key edits text while a
// field has the focus. The sticker is selected again after the panel opens, so only the typing can
// keep it from being deleted.
TEST_F(TemplateEditorPanelTest, ElementKeysWaitWhileAFieldIsBeingTyped) {
    TemplateEditorPanel* editor = OpenNew();
    editor->CreateTags(notepads->CreateTags(5));
    TemplateTags* view = editor->TagsList[0].get();
    ASSERT_TRUE(view->select);
    editor->OpenSavePanel();
    view->SetSelect();
    // The field is made both the selected object and the active input, which is the state a user
    // typing in it would be in.
    platform::EventSystem::current().SetSelectedGameObject(editor->inputField->node());
    editor->inputField->ActivateInputField();
    runtime->input().QueueKey(platform::Key::Delete, true);
    Step();
    runtime->input().QueueKey(platform::Key::Delete, false);
    Step();
    EXPECT_TRUE(view->node()->activeSelf());
    EXPECT_EQ(NotepadManager::currentNote->tagsDatas.size(), 1u);
}

}  // namespace
