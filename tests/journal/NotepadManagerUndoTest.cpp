#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "journal/NotepadFixture.h"

using journal_test::FakeEditor;
using journal_test::NotepadFixture;

namespace {

class NotepadUndoTest : public NotepadFixture {
protected:
    void SetUp() override {
        NotepadFixture::SetUp();
        LoadedBook();
    }

    // A stored page with one sticker, opened for editing.
    std::shared_ptr<UserNotepadData> OpenStoredPage() {
        // Selecting the page takes its first snapshot, so a test starts with one entry in
        // undoStack, nothing to redo, and sticker 1 on the page.
        auto page = manager->CreateNote();
        manager->CreateTags(1);
        manager->SaveNote(page, "stored", nullptr);
        manager->SelectNote(page);
        return page;
    }

    // Reduces a page to its sticker image ids in list order, so one comparison covers number, kind
    // and order.
    static std::vector<int> Stickers(const UserNotepadData& page) {
        std::vector<int> ids;
        for (const auto& tags : page.tagsDatas) ids.push_back(tags->imageID);
        return ids;
    }
};

}  // namespace

TEST_F(NotepadUndoTest, FreshlyOpenedPageCanBeSavedButNotUndone) {
    auto page = OpenStoredPage();
    // This copies the list, so it stays as a reference if an undo or redo swaps the page's own
    // list.
    const auto before = page->tagsDatas;
    EXPECT_FALSE(manager->CanUndo());
    EXPECT_FALSE(manager->Undo());
    EXPECT_EQ(page->tagsDatas, before);
    // HasUndo and CanUndo differ: one snapshot is enough for HasUndo and CanSave, but CanUndo
    // needs an older one to return to.
    EXPECT_TRUE(manager->HasUndo());
    EXPECT_FALSE(manager->CanRedo());
    EXPECT_TRUE(manager->CanSave());

    // With the history gone, Undo reports false and Redo does nothing, and the page keeps its
    // content in both cases.
    manager->Clear();
    EXPECT_FALSE(manager->CanSave());
    EXPECT_FALSE(manager->Undo());
    manager->Redo();
    EXPECT_EQ(page->tagsDatas, before);
}

TEST_F(NotepadUndoTest, DeletedStickerComesBackWithItsIdAndGoesAgainOnRedo) {
    auto page = OpenStoredPage();
    // The id is copied as a string because the sticker leaves the page on the next line; the
    // restored sticker must carry the same one.
    const std::string id = page->tagsDatas[0]->id;
    // DeleteTags records its own snapshot, which is why CanUndo turns true without a PushStack
    // here.
    manager->DeleteTags(page->tagsDatas[0]);
    EXPECT_TRUE(page->tagsDatas.empty());
    EXPECT_TRUE(manager->CanUndo());

    ASSERT_TRUE(manager->Undo());
    ASSERT_EQ(page->tagsDatas.size(), 1u);
    EXPECT_EQ(page->tagsDatas[0]->id, id);
    EXPECT_TRUE(manager->CanRedo());
    EXPECT_TRUE(manager->CanSave());

    manager->Redo();
    EXPECT_TRUE(page->tagsDatas.empty());
    EXPECT_FALSE(manager->CanRedo());
}

TEST_F(NotepadUndoTest, EveryDeleteSnapshotsTheStateAfterIt) {
    auto page = manager->CreateNote();
    manager->PushStack("init_create");
    auto text = manager->CreateText("t", 30);
    manager->AddText(text);
    auto line = std::make_shared<NotepadLineData>();
    auto tape = std::make_shared<NotepadTapeData>();
    auto pen = std::make_shared<NotepadPenData>();
    auto image = std::make_shared<NotepadImageData>();
    manager->AddLine(line);
    manager->AddTape(tape);
    manager->AddPen(pen);
    // The image goes in through the page itself, the other items through the manager. None of
    // these additions records a snapshot; the PushStack after them covers all five.
    page->AddImage(image);
    manager->PushStack("all_made");

    manager->DeleteText(text);
    manager->DeleteLine(line);
    manager->DeleteTape(tape);
    manager->DeletePen(pen);
    manager->DeleteImage(image);
    // Seven is "init_create", "all_made" and one snapshot for each of the five deletes.
    ASSERT_EQ(manager->undoStack.size(), 7u);
    // This reference points into undoStack, so it must not be used after the undos below, which
    // remove that entry.
    const auto& last = manager->undoStack.back();
    EXPECT_TRUE(last.textDatas.empty() && last.lineDatas.empty() && last.tapeDatas.empty() &&
                last.penDatas.empty() && last.imageDatas.empty());
    // Five undos drop the five delete snapshots and land on "all_made", where each list holds its
    // item again under the old id.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(page->textDatas[0]->id, text->id);
    EXPECT_EQ(page->lineDatas[0]->id, line->id);
    EXPECT_EQ(page->tapeDatas[0]->id, tape->id);
    EXPECT_EQ(page->penDatas[0]->id, pen->id);
    EXPECT_EQ(page->imageDatas[0]->id, image->id);
}

TEST_F(NotepadUndoTest, UndoAfterRedoAndAnEditReturnsToTheRedoneState) {
    auto page = OpenStoredPage();
    manager->CreateTags(2);
    manager->PushStack("tags_create");
    ASSERT_TRUE(manager->Undo());
    // The redo has to put its snapshot back on undoStack. Otherwise the undo after "move" would
    // skip the state {1, 2} and land on {1}.
    manager->Redo();
    EXPECT_EQ(Stickers(*page), (std::vector<int>{1, 2}));

    page->tagsDatas[1]->position = {300, -900};
    manager->PushStack("move");
    EXPECT_FALSE(manager->CanRedo()) << "a new edit ends the redo history";
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(Stickers(*page), (std::vector<int>{1, 2}));
    // The move to {300, -900} is gone and the sticker is back where CreateTags placed it.
    EXPECT_EQ(page->tagsDatas[1]->position, (Vector2Array{0, NotepadManager::InitalY}));
}

TEST_F(NotepadUndoTest, EditsAfterARestoreNeverReachTheSnapshots) {
    auto page = OpenStoredPage();
    manager->CreateTags(2);
    manager->PushStack("tags_create");
    ASSERT_TRUE(manager->Undo());
    // If the restored page shared sticker objects with a snapshot, this 99 would be written into
    // the history and come up again in a later step.
    page->tagsDatas[0]->imageID = 99;  // an edit that pushes nothing of its own
    manager->Redo();
    EXPECT_EQ(Stickers(*page), (std::vector<int>{1, 2}));
    page->tagsDatas[1]->imageID = 77;
    // This goes back to the first snapshot, which must still read 1 although the live sticker was
    // set to 99 after the earlier restore.
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(Stickers(*page), (std::vector<int>{1}));
    manager->Redo();
    EXPECT_EQ(Stickers(*page), (std::vector<int>{1, 2}));
}

TEST_F(NotepadUndoTest, BackgroundIsNotSteppedBack) {
    auto page = OpenStoredPage();
    manager->SetBackgroud(3);
    manager->CreateTags(2);
    manager->PushStack("tags_create");
    // This change comes after the push, so the snapshot still records background 3 while the page
    // shows 5. Undo restores the stickers and leaves the page's 5 alone.
    manager->SetBackgroud(5);
    EXPECT_EQ(manager->undoStack.back().currentBg, 3);
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(Stickers(*page), (std::vector<int>{1}));
    EXPECT_EQ(page->currentBg, 5);
}

TEST_F(NotepadUndoTest, DiscardAllGoesStraightToTheFirstSnapshotAndReloadsOnce) {
    FakeEditor* editor = OpenEditor();
    auto page = OpenStoredPage();
    for (int id = 2; id <= 5; ++id) {
        manager->CreateTags(id);
        manager->PushStack("tags_create");
    }
    ASSERT_TRUE(manager->Undo());
    // The first snapshot plus four pushes make five, and the undo takes one away.
    ASSERT_EQ(manager->undoStack.size(), 4u);
    // The undo above has already reloaded the editor, so the list is emptied to count only what
    // DiscardAll causes.
    editor->reloads.clear();

    manager->DiscardAll();
    EXPECT_EQ(Stickers(*page), (std::vector<int>{1}));
    // DiscardAll restores the oldest snapshot and then empties both stacks, so the page has
    // nothing to save until a new snapshot is pushed.
    EXPECT_TRUE(manager->undoStack.empty());
    EXPECT_TRUE(manager->redoStack.empty());
    EXPECT_FALSE(manager->CanSave());
    EXPECT_EQ(editor->reloads, std::vector<std::shared_ptr<UserNotepadData>>{page});

    manager->DiscardAll();
    EXPECT_EQ(editor->reloads.size(), 1u) << "nothing to discard, nothing to show";
}

TEST_F(NotepadUndoTest, OpenEditorFollowsTheHistory) {
    FakeEditor* editor = OpenEditor();
    auto page = OpenStoredPage();
    EXPECT_EQ(editor->undoButtonChecks, 1) << "after the first snapshot";
    manager->CreateTags(2);
    manager->PushStack("tags_create");
    EXPECT_EQ(editor->undoButtonChecks, 2);
    ASSERT_TRUE(manager->Undo());
    manager->Redo();
    EXPECT_EQ(editor->reloads, (std::vector<std::shared_ptr<UserNotepadData>>{page, page}));

    // Hiding the node stands for a closed editor. The undo must still change the page, only
    // without a reload.
    editor->node()->SetActive(false);
    ASSERT_TRUE(manager->Undo());
    EXPECT_EQ(editor->reloads.size(), 2u) << "a closed editor is not reloaded";
    EXPECT_EQ(Stickers(*page), (std::vector<int>{1}));
}

TEST_F(NotepadUndoTest, EveryPageStartsItsOwnHistory) {
    auto other = manager->CreateNote();
    manager->CreateTags(8);
    manager->SaveNote(other, "other", nullptr);

    OpenStoredPage();
    manager->CreateTags(2);
    manager->PushStack("tags_create");
    ASSERT_TRUE(manager->Undo());
    // Selecting another page drops both stacks and starts again with one snapshot of that page.
    manager->SelectNote(other);
    EXPECT_EQ(manager->undoStack.size(), 1u);
    EXPECT_FALSE(manager->CanRedo());
    manager->DiscardAll();
    EXPECT_EQ(Stickers(*other), (std::vector<int>{8})) << "not the other page's first snapshot";

    OpenStoredPage();
    manager->PushStack("move");
    // CreateNote clears the old history but records nothing, so saving becomes possible only after
    // the caller pushes "init_create".
    auto fresh = manager->CreateNote();
    EXPECT_FALSE(manager->CanSave()) << "a new page does not inherit the last one's history";
    manager->PushStack("init_create");
    manager->DiscardAll();
    EXPECT_TRUE(fresh->tagsDatas.empty());
}
