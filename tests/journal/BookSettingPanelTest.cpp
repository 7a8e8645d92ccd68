/*
 * Checks the notebook settings panel and the cover picker it opens, mostly by calling their
 * handlers directly. A test binds a notebook to the panel with UpdateSetting, makes a change, and
 * compares three things: the panel, the record in memory and the copy read back from the saved
 * store. Whether the notebook is new decides the path, since a stored one is saved with each
 * change and a new one only by Enter. Handlers whose effect takes time are followed by Step before
 * the result is read.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "NotebookFixture.h"
#include "data/PinHash.h"
#include "framework/ScrollViewCenter.h"
#include "journal/BookCoverItem.h"
#include "journal/BookCoverSelectPanel.h"
#include "journal/BookSettingPanel.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/Text.h"

namespace {

using journal_test::NotebookFixture;

// Open binds a notebook to the settings, and the other helpers read back what is visible, saved or
// asked.
class BookSettingPanelTest : public NotebookFixture {
protected:
    BookSettingPanel* Open(const std::shared_ptr<BookData>& book, bool isNew) {
        // The panel has to be shown before UpdateSetting can fill it. The isNew argument chooses
        // between saving changes at once and holding them until Enter.
        auto* panel = UIManager::ShowPanel<BookSettingPanel>();
        panel->UpdateSetting(book, isNew);
        Step(30);
        return panel;
    }
    // A node under a hidden parent counts as hidden, and so does an empty reference. An
    // expectation that something is not shown therefore also holds when the reference was never
    // set.
    static bool Shown(const platform::Ref<platform::Node>& node) { return node && node->activeInHierarchy(); }
    template <class T>
    static bool Shown(const platform::Ref<T>& component) {
        return component && component->node()->activeInHierarchy();
    }
    static std::shared_ptr<BookData> Stored(int id) {
        // The saved store is read on each call, so a change made in memory but not written is
        // noticed. The result is null when there is no saved store or no notebook with this id.
        auto stored = StoredBooks();
        return stored ? stored->FindBook(id) : nullptr;
    }
    std::string Message() {
        auto* box = UIManager::GetUIPanel<MessageBox>(true);
        // An empty text stands for no open message box.
        return box ? box->contextText->text() : "";
    }
};

TEST_F(BookSettingPanelTest, RenameStoresANameAndKeepsTheOldOneForAnEmptyField) {
    auto trips = AddBook("Trips");
    BookSettingPanel* panel = Open(trips, false);
    EXPECT_FALSE(Shown(panel->renamePanel));
    // The cases build on each other: the empty entry comes second and must leave the name stored
    // by the first.
    struct Case {
        const char* typed;
        const char* kept;
    } cases[] = {{"Summer 2026", "Summer 2026"}, {"", "Summer 2026"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        panel->ShowRenamePanel();
        ASSERT_TRUE(Shown(panel->renamePanel));
        // The field starts empty and shows the present name as its placeholder, so confirming
        // without typing hands over an empty text.
        EXPECT_EQ(panel->inputName->text(), "");
        EXPECT_EQ(dynamic_cast<platform::Text*>(panel->inputName->placeholder())->text(), trips->bookName);
        panel->inputName->SetText(c.typed);
        panel->ChangeBookName();
        EXPECT_FALSE(Shown(panel->renamePanel));
        EXPECT_EQ(panel->bookName->text(), c.kept);
        EXPECT_EQ(Stored(trips->id)->bookName, c.kept);
    }
}

TEST_F(BookSettingPanelTest, FirstPrivateNotebookSetsASixCharacterPin) {
    auto trips = AddBook("Trips");
    BookSettingPanel* panel = Open(trips, false);
    EXPECT_TRUE(Shown(panel->publicSelect));
    EXPECT_FALSE(Shown(panel->privateSelect));

    panel->SetPrivate();
    ASSERT_TRUE(Shown(panel->passwordPanel)) << "no PIN yet: the form asks for one";
    EXPECT_EQ(panel->inputPassword->text(), "");
    // Five characters are one short of the required six. The attempt is refused with a message,
    // the form closes, and the notebook stays public with no PIN set.
    panel->inputPassword->SetText("24681");
    panel->SetPassword();
    Step(30);
    EXPECT_EQ(Message(), Lang::Tran("set_pwd_length_wrong"));
    EXPECT_EQ(UIManager::GetUIPanel<MessageBox>(true)->titleText->text(), "");
    UIManager::ClosePanel<MessageBox>();
    EXPECT_FALSE(Shown(panel->passwordPanel));
    EXPECT_FALSE(trips->IsPrivate());
    EXPECT_FALSE(notes->BookPassword());

    // The refusal closed the form, so it has to be opened again through SetPrivate.
    panel->SetPrivate();
    panel->inputPassword->SetText("246810");
    panel->SetPassword();
    // SetPassword also completes the switch that SetPrivate began, so no further call is needed to
    // make the notebook private.
    EXPECT_TRUE(trips->IsPrivate());
    EXPECT_TRUE(Shown(panel->privateSelect));
    EXPECT_FALSE(Shown(panel->passwordPanel));
    auto stored = StoredBooks();
    ASSERT_TRUE(stored->customPassword);
    EXPECT_NE(*stored->customPassword, "246810") << "never kept in the clear";
    // The saved value is a hash, so it is checked with PinHash::Match and not by comparing texts.
    EXPECT_TRUE(PinHash::Match("246810", *stored->customPassword));
    EXPECT_EQ(stored->FindBook(trips->id)->property, 1);
}

// Privacy, cover and default of a notebook of the store are written as they change; those of a
// new notebook wait for its confirmation and go with it when it is left.
TEST_F(BookSettingPanelTest, StoredNotebookWritesEachChangeAtOnce) {
    auto trips = AddBook("Trips");
    // A PIN set in advance keeps SetPrivate from opening the password form.
    ASSERT_TRUE(notes->SetBookPassword("246810"));
    BookSettingPanel* panel = Open(trips, false);

    panel->SetPrivate();
    EXPECT_FALSE(Shown(panel->passwordPanel)) << "a PIN exists: private at once";
    // In the saved record 1 stands for private and 0 for public.
    EXPECT_EQ(Stored(trips->id)->property, 1);
    panel->SetPublic();
    EXPECT_EQ(Stored(trips->id)->property, 0);
    panel->SetDefault();
    EXPECT_TRUE(Shown(panel->defaultSelect));
    EXPECT_EQ(StoredBooks()->DefualtBook(), trips->id);

    panel->ChangeCover();
    auto* picker = UIManager::GetUIPanel<BookCoverSelectPanel>(true);
    ASSERT_NE(picker, nullptr);
    picker->Next();  // from cover 1 to the next owned one
    picker->ChangeCover();
    EXPECT_EQ(trips->cover, 2);
    EXPECT_EQ(Stored(trips->id)->cover, 2);
    EXPECT_EQ(panel->coverName->text(), Lang::Tran("notepad_cover_2")) << "the open settings follow";
    EXPECT_EQ(panel->cover->sprite()->name, "BookCoverN_2_Small");
}

TEST_F(BookSettingPanelTest, NewNotebookKeepsItsChoicesUntilItIsConfirmed) {
    // The PIN must exist already, or SetPrivate would stop at the password form instead of
    // changing the new notebook.
    ASSERT_TRUE(notes->SetBookPassword("246810"));
    // CreateBook returns a record that is not yet in the store, which is the state isNew
    // describes.
    auto fresh = notes->CreateBook("Fresh", 0);
    BookSettingPanel* panel = Open(fresh, true);
    EXPECT_FALSE(Shown(panel->deleteBtn));
    panel->SetPrivate();
    panel->SetDefault();
    EXPECT_TRUE(Shown(panel->defaultSelect));
    EXPECT_EQ(NotepadManager::userBookDatas->DefualtBook(), 0) << "not the default before it is confirmed";

    // Left without confirming: the store holds one notebook and its default as before.
    panel->ClosePanel();
    Step(30);
    EXPECT_EQ(NotepadManager::userBookDatas->BookDatas().size(), 1u);
    EXPECT_EQ(StoredBooks()->BookDatas().size(), 1u);
    EXPECT_EQ(StoredBooks()->DefualtBook(), 0);

    // The second new notebook is shown after the first was dropped, so a default choice still held
    // by the panel would show up here.
    auto other = notes->CreateBook("Other", 0);
    panel = Open(other, true);
    EXPECT_FALSE(Shown(panel->defaultSelect)) << "a default chosen for a dropped notebook is gone";
    panel->SetDefault();
    // The clock is moved after CreateBook and before Enter, so the time compared below is that of
    // the confirmation and not of the creation.
    platform::Clock::Set(platform::DateTime::Make(2026, 12, 27, 18, 30, 0));
    panel->Enter();
    Step(30);
    auto stored = StoredBooks();
    ASSERT_EQ(stored->BookDatas().size(), 2u);
    EXPECT_EQ(stored->DefualtBook(), other->id);
    // A confirmed notebook is added behind the existing one, so it stands at index 1.
    EXPECT_EQ(stored->BookDatas()[1]->bookName, "Other");
    EXPECT_EQ(stored->BookDatas()[1]->time, TimeUtil::CurrentTimeShort());
    EXPECT_FALSE(panel->node()->activeInHierarchy());
}

TEST_F(BookSettingPanelTest, DeleteAsksItsQuestionAndAPrivateNotebookItsPinEveryTime) {
    auto trips = AddBook("Trips");
    auto secret = AddBook("Secret", true);
    AddPage(secret, "inside", 9);
    EXPECT_FALSE(Shown(Open(DefaultBook(), false)->deleteBtn)) << "the first notebook is never deleted";
    EXPECT_TRUE(Shown(Open(trips, false)->deleteBtn));

    BookSettingPanel* panel = Open(secret, false);
    // The first round cancels and the second confirms. Both enter the PIN, so the one given in the
    // first round must not be remembered for the second. Cancelling must also leave the notebook
    // there to be deleted.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        panel->Delete();
        Step(30);
        ASSERT_TRUE(EnterPin("246810"));
        EXPECT_EQ(Message(), Lang::Tran("alert_delete_notebook", "Secret", "Secret"));
        auto* box = UIManager::GetUIPanel<MessageBox>(true);
        EXPECT_EQ(box->titleText->text(), Lang::Tran("tip_delete"));
        Tap(confirm ? box->confirmButton : box->cancelButton);
        Step(30);
    }
    EXPECT_FALSE(panel->node()->activeInHierarchy());
    auto stored = StoredBooks();
    // Three notebooks less the deleted one leave the first notebook and Trips.
    ASSERT_EQ(stored->BookDatas().size(), 2u);
    EXPECT_FALSE(stored->FindBook(secret->id));
    EXPECT_TRUE(stored->FindBook(trips->id));
}

TEST_F(BookSettingPanelTest, CoverPickerCentresOwnedCoversByIdWithArrowsAtTheEnds) {
    auto trips = AddBook("Trips");
    // Cover 9 is the last owned one, so the picker has to open at the far end of its list.
    trips->cover = 9;
    auto* picker = UIManager::ShowPanel<BookCoverSelectPanel>();
    picker->UpdatePanel(trips);
    Step(60);
    std::vector<int> ids;
    for (const auto& row : picker->dataList) ids.push_back(row->id);
    EXPECT_EQ(ids, (std::vector<int>{1, 2, 5, 9}));
    // In the list 1, 2, 5, 9 the cover with id 9 has index 3. Positions are indices into the owned
    // covers, not cover ids.
    EXPECT_EQ(picker->startIndex, 3);
    EXPECT_EQ(picker->scrollViewCenter->curCenterChildIndex(), 3);
    // The cover in use shows a label in place of the change button, as changing to it would do
    // nothing.
    EXPECT_TRUE(Shown(picker->useText));
    EXPECT_FALSE(Shown(picker->changeBtn));
    EXPECT_FALSE(Shown(picker->right));
    EXPECT_TRUE(Shown(picker->left));
    EXPECT_EQ(picker->itemList[3]->levelFrame->sprite()->name, "Pic_CoverLevel_SR");
    EXPECT_EQ(picker->itemList[0]->levelFrame->sprite()->name, "Pic_CoverLevel_N");

    // Three steps back lead from index 3 to index 0, where the left arrow goes and the change
    // button appears.
    for (int step = 0; step < 3; ++step) picker->Pre();
    Step(60);
    EXPECT_EQ(picker->curCoverData->id, 1);
    EXPECT_FALSE(Shown(picker->left));
    EXPECT_TRUE(Shown(picker->right));
    EXPECT_TRUE(Shown(picker->changeBtn));
    EXPECT_EQ(picker->coverName->text(), Lang::Tran("notepad_cover_1"));

    // Indices that are no owned cover change nothing: a drag in progress, past either end.
    for (int index : {-1, 4, 7}) picker->UpdateArrow(index);
    // The list ends at index 3, so 4 is the first index beyond it. The centred cover must survive
    // all three calls.
    EXPECT_EQ(picker->curCoverData->id, 1);
    picker->Pre();
    EXPECT_EQ(picker->curCoverData->id, 1);
}

TEST_F(BookSettingPanelTest, CoverChangesOnlyToTheCoverAtRestInTheCentre) {
    auto trips = AddBook("Trips");
    auto* picker = UIManager::ShowPanel<BookCoverSelectPanel>();
    picker->UpdatePanel(trips);
    Step(60);
    picker->Next();
    // Next has already moved on to cover 2, but the drag leaves no cover at rest. ChangeCover must
    // then keep cover 1 and leave the picker open.
    picker->scrollViewCenter->OnBeginDrag({});  // a drag under way: no cover is centred
    picker->ChangeCover();
    EXPECT_EQ(trips->cover, 1);
    EXPECT_TRUE(picker->node()->activeInHierarchy());

    // Binding the notebook again starts the picker afresh from cover 1, so the next step lands on
    // cover 2.
    picker->UpdatePanel(trips);
    picker->Next();
    picker->ChangeCover();
    EXPECT_EQ(trips->cover, 2);
    EXPECT_EQ(Stored(trips->id)->cover, 2);
}

TEST_F(BookSettingPanelTest, CoverWithoutAPictureGetsNoFrame) {
    ASSERT_TRUE(platform::AtomicFile::Write(GameConfig::UserInfoPath(), R"({"userNoteCovers": []})"));
    // The user data is held in memory, so the file written above has no effect until it is loaded
    // again.
    UserInfoManager::Instance()->LoadData();
    auto* picker = UIManager::ShowPanel<BookCoverSelectPanel>();
    picker->UpdatePanel(DefaultBook());
    Step(10);
    EXPECT_FALSE(picker->curCoverData) << "no covers owned: nothing centred, nothing to change";
    // With no centred cover this call has nothing to apply and must leave the notebook's cover at
    // 1.
    picker->ChangeCover();
    EXPECT_EQ(DefaultBook()->cover, 1);

    // The cell is created on its own, because the empty list gives the picker no cell to look at.
    auto* cell = ResourcesManager::Instantiate<BookCoverItem>(picker->content.get());
    ASSERT_NE(cell, nullptr);
    DataBookCover missing;
    // No picture exists under this name, so the cell must hide its frame and switch off its image.
    missing.icon = "BookCoverR_404";
    cell->Init(missing);
    EXPECT_FALSE(cell->levelFrame->node()->activeSelf());
    EXPECT_FALSE(cell->cover->enabled());
}

}  // namespace
