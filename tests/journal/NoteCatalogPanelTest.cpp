/*
 * Opens the catalogue on a notebook with three saved pages and a draft, beside a second, empty
 * notebook, and drives its three areas: the cards, the rows for choosing pages and the search.
 * Choosing rows fills the manager's edit list and opens a bar that edits, moves or deletes the
 * chosen pages. Results are read from the visible widgets, from that list and from the page names
 * in the store. Panels open and close over several frames, so a test steps on before it looks for
 * one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "NotebookFixture.h"
#include "data/FileUtil.h"
#include "journal/BookMoveItem.h"
#include "journal/NoteCatalogPanel.h"
#include "journal/NoteEditItem.h"
#include "journal/NoteEditPanel.h"
#include "journal/NoteSearch.h"
#include "journal/NoteSearchItem.h"
#include "journal/NotepadItem.h"
#include "journal/TemplateEditorPanel.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/Text.h"
#include "profile/ShareManager.h"
#include "profile/SharePanel.h"

namespace {

using journal_test::NotebookFixture;
using Page = std::shared_ptr<UserNotepadData>;

// Each test starts with the catalogue open on the first notebook and nothing chosen.
class NoteCatalogPanelTest : public NotebookFixture {
protected:
    void SetUp() override {
        NotebookFixture::SetUp();
        book = DefaultBook();
        // The last number sets the age, a higher one being newer. The pages are added out of that
        // order, so a list that merely kept the order of adding would not pass for newest first.
        // The draft is the newest of all and would lead the cards if it were not left out.
        ten = AddPage(book, "Trip 1", 10);
        twelve = AddPage(book, "My Trip", 12);
        AddPage(book, "unfinished", 13, UserNotepadData::TYPE_DRAFT);
        eleven = AddPage(book, "trip", 11);
        travel = AddBook("Travel");
        // Selecting the notebook is what brings up the catalogue that is fetched below.
        notes->SelectBook(book);
        Step(30);
        catalog = UIManager::GetUIPanel<NoteCatalogPanel>(true);
        ASSERT_NE(catalog, nullptr);
    }

    // Cards are kept for reuse: a hidden one stays in the list with its old name, so only active
    // cards count. The order is that on the screen.
    std::vector<std::string> Cards() const {
        std::vector<std::string> names;
        for (const auto& card : catalog->itemList)
            if (card && card->node()->activeSelf()) names.push_back(card->notebookName->text());
        return names;
    }
    // Matches the page object itself, not its name. Gives null when the page has no visible row,
    // so the edit area must be open before a test uses the result.
    NoteEditItem* Row(const Page& page) const {
        for (const auto& row : catalog->editList)
            if (row && row->node()->activeSelf() && row->notepadData == page) return row.get();
        return nullptr;
    }
    // Looked up anew on each call, since the bar closes and opens again within a test; null while
    // it is closed.
    static NoteEditPanel* Bar() { return UIManager::GetUIPanel<NoteEditPanel>(true); }
    std::vector<std::string> Results() const {
        std::vector<std::string> names;
        for (const auto& row : catalog->noteSearch->searchItemList)
            if (row && row->node()->activeSelf()) names.push_back(row->txtName->text());
        return names;
    }
    // Looks at the node's own switch only; a node can be on while its parent is hidden.
    static bool Shown(const platform::Ref<platform::Node>& node) { return node && node->activeSelf(); }
    // The results follow the input's text, and the frame lets them be filled before they are read.
    void Search(const std::string& text) {
        catalog->noteSearch->input->SetText(text);
        Step();
    }
    // The name must match in full, and the result is null when no visible row bears it.
    NoteSearchItem* Result(const std::string& name) const {
        for (const auto& row : catalog->noteSearch->searchItemList)
            if (row && row->node()->activeSelf() && row->txtName->text() == name) return row.get();
        return nullptr;
    }

    std::shared_ptr<BookData> book;
    std::shared_ptr<BookData> travel;
    // In the order of the cards: twelve is "My Trip", eleven is "trip" and ten is "Trip 1".
    Page ten, eleven, twelve;
    // Not owned here; the panel belongs to the UI manager.
    NoteCatalogPanel* catalog{nullptr};
};

TEST_F(NoteCatalogPanelTest, SavedPagesNewestFirstWithoutTheUnfinished) {
    EXPECT_EQ(catalog->bookName->text(), book->bookName);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"My Trip", "trip", "Trip 1"}));
    EXPECT_EQ(catalog->itemList[0]->time->text(), TimeUtil::ConverLongToShortString(twelve->createTime));
    // The three areas take turns: showing one hides the others.
    EXPECT_TRUE(Shown(catalog->displayPanel));
    EXPECT_FALSE(Shown(catalog->editPanel));
    EXPECT_FALSE(Shown(catalog->searchPanel));
}

// The cards read their thumbnails each time they are filled and let go of them: the one shown
// before, and every one when the catalogue closes.
TEST_F(NoteCatalogPanelTest, CardsReleaseTheirThumbnails) {
    for (const auto& page : {ten, eleven, twelve}) {
        page->litimg = *page->noteName + "_thumb";
        ASSERT_TRUE(FileUtil::SaveLocalPng(*page->litimg, platform::Texture2D::Create(4, 4)));
    }
    // The pages got their pictures after the catalogue was first filled, so it has to be filled
    // again to read them.
    catalog->UpdateNoteCatalog(book);
    // A weak pointer doesn't keep the texture alive, so it expires as soon as the card lets go.
    std::weak_ptr<platform::Texture2D> first = catalog->itemList[0]->icon->texture();
    ASSERT_FALSE(first.expired());
    catalog->UpdateNoteCatalog(book);
    EXPECT_TRUE(first.expired()) << "the earlier picture is let go";
    // The third card shows the oldest page, ten, which is moved away next.
    std::weak_ptr<platform::Texture2D> last = catalog->itemList[2]->icon->texture();

    notes->MoveNote(ten, travel);
    // Two pages are left for three cards, so the third is hidden and must drop its picture as
    // well.
    catalog->UpdateNoteCatalog(book);
    EXPECT_FALSE(catalog->itemList[2]->node()->activeSelf());
    EXPECT_TRUE(last.expired()) << "a hidden card keeps no picture";

    catalog->ClosePanel();
    Step(30);
    for (const auto& card : catalog->itemList) EXPECT_FALSE(card->icon->texture());
}

TEST_F(NoteCatalogPanelTest, SavingAPageRefreshesTheCatalogueOnlyWhileItIsShown) {
    auto page = notes->CreateNote();
    // With the clock at this date the saved page counts as the newest and comes first.
    platform::Clock::Set(platform::DateTime::Make(2026, 12, 27, 15, 0, 0));
    ASSERT_TRUE(notes->SaveNote(page, "Fresh", nullptr));
    EXPECT_EQ(Cards().front(), "Fresh");

    catalog->ClosePanel();
    Step(30);
    auto later = notes->CreateNote();
    ASSERT_TRUE(notes->SaveNote(later, "Later", nullptr));
    // The closed catalogue has dropped its pictures but kept its names. Had saving filled it
    // again, "Later" would stand on the first card.
    EXPECT_FALSE(catalog->itemList[0]->icon->texture());
    EXPECT_EQ(catalog->itemList[0]->notebookName->text(), "Fresh") << "a hidden catalogue is not filled";
}

TEST_F(NoteCatalogPanelTest, ChoosingPagesOpensTheEditBarAndItsEditButtonFollowsTheCount) {
    catalog->ShowEditPanel();
    EXPECT_TRUE(Shown(catalog->editPanel));
    EXPECT_FALSE(Shown(catalog->displayPanel));
    // Choose works as a toggle: the first call ticks the row and a second one clears it. The first
    // tick opens the bar.
    Row(ten)->Choose();
    ASSERT_NE(Bar(), nullptr);
    // Editing needs exactly one chosen page. The enter button belongs to moving and stays off
    // until a target notebook is picked.
    EXPECT_TRUE(Bar()->editBtn->interactable());
    EXPECT_FALSE(Bar()->enterBtn->interactable());
    EXPECT_EQ(UIManager::GetCurrentPanel(), Bar()) << "directly above the catalogue";
    Row(twelve)->Choose();
    EXPECT_FALSE(Bar()->editBtn->interactable());
    Row(ten)->Choose();
    EXPECT_TRUE(Bar()->editBtn->interactable());
    EXPECT_EQ(notes->EditList(), std::vector<Page>{twelve});
    // Clears the last tick; the bar needs some frames to go.
    Row(twelve)->Choose();
    Step(30);
    EXPECT_EQ(Bar(), nullptr) << "nothing chosen: the bar closes";

    // The back action leaves the edit area first, with nothing chosen.
    Row(ten)->Choose();
    // In the edit area closing is only a step back to the cards, and the catalogue itself stays
    // open.
    catalog->ClosePanel();
    Step(30);
    EXPECT_TRUE(catalog->node()->activeInHierarchy());
    EXPECT_TRUE(Shown(catalog->displayPanel));
    EXPECT_TRUE(notes->EditList().empty());
    EXPECT_EQ(Bar(), nullptr);
}

TEST_F(NoteCatalogPanelTest, MovingChosenPagesTakesThemToTheOtherNotebook) {
    catalog->ShowEditPanel();
    // Ticked in the opposite order to the one in the notebook, where ten comes before twelve.
    Row(twelve)->Choose();
    Row(ten)->Choose();
    Bar()->ShowMovePanel();
    // The notebooks are listed in the order they were made: 0 is the current one, 1 is "Travel".
    ASSERT_EQ(Bar()->itemList.size(), 2u) << "every notebook, this one included";
    EXPECT_FALSE(Shown(Bar()->itemList[1]->select));
    Bar()->itemList[1]->SelectBook();
    EXPECT_TRUE(Shown(Bar()->itemList[1]->select));
    EXPECT_FALSE(Shown(Bar()->itemList[0]->select));
    EXPECT_TRUE(Bar()->enterBtn->interactable());
    Bar()->Move();
    Step(30);

    // The stored names include the draft, which the cards leave out. The pages left behind keep
    // their order.
    EXPECT_EQ(StoredPageNames(book->id), (std::vector<std::string>{"unfinished", "trip"}));
    // "My Trip" was ticked first and stands first here, although it came second in the old
    // notebook.
    EXPECT_EQ(StoredPageNames(travel->id), (std::vector<std::string>{"My Trip", "Trip 1"}));
    // Compares pointers: a copy with the same name would fail.
    EXPECT_EQ(travel->userNotepadDatas[0], twelve) << "the page itself moves, with its id and name";
    EXPECT_EQ(Cards(), std::vector<std::string>{"trip"});
    EXPECT_TRUE(Shown(catalog->displayPanel));
    EXPECT_EQ(Bar(), nullptr);
    EXPECT_TRUE(notes->EditList().empty());
}

TEST_F(NoteCatalogPanelTest, MovingToTheSameNotebookChangesNothing) {
    auto before = platform::AtomicFile::Read(GameConfig::BookDataPath());
    catalog->ShowEditPanel();
    Row(ten)->Choose();
    Bar()->ShowMovePanel();
    Bar()->itemList[0]->SelectBook();
    Bar()->Move();
    Step(30);
    EXPECT_EQ(Cards(), (std::vector<std::string>{"My Trip", "trip", "Trip 1"}));
    // The cards are sorted by age and could not show a page taken out and put back at the end. The
    // file would, since its order would change.
    EXPECT_EQ(platform::AtomicFile::Read(GameConfig::BookDataPath()), before) << "nothing written";
}

TEST_F(NoteCatalogPanelTest, DeletingAsksFirstAndCancellingKeepsTheTicks) {
    catalog->ShowEditPanel();
    Row(ten)->Choose();
    Row(eleven)->Choose();
    // Cancels on the first pass and confirms on the second, with the same two pages ticked.
    for (bool confirm : {false, true}) {
        SCOPED_TRACE(confirm);
        Bar()->Delete();
        Step(30);
        auto* box = UIManager::GetUIPanel<MessageBox>(true);
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->titleText->text(), Lang::Tran("tip_delete"));
        EXPECT_EQ(box->contextText->text(), Lang::Tran("alert_delete_notepad"));
        Tap(confirm ? box->confirmButton : box->cancelButton);
        Step(30);
        // The bar closes whichever answer is given.
        EXPECT_EQ(Bar(), nullptr);
        if (confirm) break;
        // After cancelling, the rows' ticks and the manager's list must still agree, although the
        // bar is gone.
        EXPECT_TRUE(Row(ten)->isChoose);
        EXPECT_TRUE(Shown(Row(eleven)->select));
        EXPECT_EQ(notes->EditList(), (std::vector<Page>{ten, eleven}));
        // Three saved pages and the draft.
        EXPECT_EQ(StoredPageNames(book->id).size(), 4u);
        Row(twelve)->Choose();  // the bar comes back for all three
        // A second call takes the extra tick off again, so the next pass deletes only ten and
        // eleven.
        Row(twelve)->Choose();
        ASSERT_NE(Bar(), nullptr);
    }
    EXPECT_EQ(StoredPageNames(book->id), (std::vector<std::string>{"My Trip", "unfinished"}));
    EXPECT_EQ(Cards(), std::vector<std::string>{"My Trip"});
    EXPECT_TRUE(notes->EditList().empty());
}

TEST_F(NoteCatalogPanelTest, EditingTheOneChosenPageOpensItInTheEditor) {
    catalog->ShowEditPanel();
    Row(eleven)->Choose();
    Bar()->Edit();
    Step(30);
    EXPECT_EQ(NotepadManager::currentNote, eleven);
    auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>(true);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->notepadData, eleven);
    // The editor must take the page as an existing one, not as a page just created.
    EXPECT_FALSE(editor->isNew);
    EXPECT_TRUE(notes->EditList().empty());
}

TEST_F(NoteCatalogPanelTest, SearchFindsExactSubstringsInCatalogueOrder) {
    catalog->ShowSearchPanel();
    EXPECT_TRUE(Shown(catalog->searchPanel));
    // Capitals count: "Trip" finds "My Trip" and "Trip 1" but not "trip". An empty text finds
    // nothing rather than everything, and shows the same notice as a text without a match.
    struct Case {
        const char* text;
        std::vector<std::string> found;
    } cases[] = {
        {"Trip", {"My Trip", "Trip 1"}}, {"trip", {"trip"}}, {"Trip 1", {"Trip 1"}}, {"", {}}, {"zz", {}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Search(c.text);
        EXPECT_EQ(Results(), c.found);
        EXPECT_EQ(Shown(catalog->noteSearch->emptyInfo), c.found.empty());
        EXPECT_EQ(Shown(catalog->noteSearch->content), !c.found.empty());
    }
}

TEST_F(NoteCatalogPanelTest, OnlyAChosenPageAmongTheResultsOpens) {
    NoteSearch* search = catalog->noteSearch.get();
    catalog->ShowSearchPanel();
    Search("Trip");
    // Marking a result records its page and brings up the confirm button.
    Result("Trip 1")->Select(true);
    EXPECT_EQ(search->selectUserData, ten);
    EXPECT_TRUE(search->confirm->node()->activeSelf());
    Result("My Trip")->Select(true);
    EXPECT_FALSE(Result("Trip 1")->IsSelected()) << "one mark at a time";
    EXPECT_TRUE(Result("My Trip")->IsSelected());

    // The choice is no longer among the results: opening does nothing but close the search.
    Search("Trip 1");
    // The recorded choice is still "My Trip", while the results now hold only "Trip 1". The choice
    // is held against the current results, so no editor opens.
    search->Serach();
    Step(30);
    EXPECT_EQ(UIManager::GetUIPanel<TemplateEditorPanel>(true), nullptr);
    EXPECT_FALSE(Shown(catalog->searchPanel));

    // Starting again or cancelling forgets the choice.
    catalog->ShowSearchPanel();
    EXPECT_FALSE(search->selectUserData);
    EXPECT_FALSE(search->confirm->node()->activeSelf());
    Search("Trip");
    Result("Trip 1")->Select(true);
    // Cancelling clears the text and the results along with the choice.
    search->Cancel();
    EXPECT_FALSE(search->selectUserData);
    EXPECT_EQ(search->input->text(), "");
    EXPECT_TRUE(Results().empty());

    Search("trip");
    // "trip" matches one page only, so the editor must open on eleven.
    Result("trip")->Select(true);
    search->Serach();
    Step(30);
    auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>(true);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->notepadData, eleven);
}

TEST_F(NoteCatalogPanelTest, EditorsShareButtonSharesTheWholePage) {
    // Comes first so that the default messages are there when the share panel picks one.
    ShareManager::Instance()->Init();
    // The first card is the newest page, twelve.
    Tap(catalog->itemList[0]->openButton);
    auto* editor = UIManager::GetUIPanel<TemplateEditorPanel>(true);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->notepadData, twelve);
    Tap(editor->shareButton);
    // The share panel is looked up only after these frames.
    Step(20);
    auto* panel = UIManager::GetUIPanel<SharePanel>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->sharedTexture);
    EXPECT_GT(panel->sharedTexture->height(), panel->sharedTexture->width()) << "the page, taller than wide";
    const auto& messages = ShareManager::Instance()->shareDefaultMessages;
    // Any of the default messages will do; the test doesn't depend on which one was picked.
    EXPECT_NE(std::find(messages.begin(), messages.end(), panel->SharedMessage()), messages.end());
}

TEST_F(NoteCatalogPanelTest, AStoreReadAgainIsShownFromItsOwnRecords) {
    // Builds new records from the file. The pointers held by the fixture still work but are no
    // longer part of the store, so the catalogue must have changed over to the new ones.
    notes->LoadData();  // as a discarded edit does
    Step();
    ASSERT_NE(catalog->bookData, book);
    EXPECT_TRUE(notes->StoreHolds(catalog->bookData));
    EXPECT_EQ(Cards(), (std::vector<std::string>{"My Trip", "trip", "Trip 1"}));
    EXPECT_TRUE(notes->StoreHolds(NotepadManager::currentBook));
    // A card left on an old page would lead to changes in a record that the store no longer holds.
    EXPECT_TRUE(NotepadManager::currentBook->Holds(catalog->itemList[0]->notepadData));
}

}  // namespace
