/*
 * Drives the notebook shelf, the panel of notebook cards, as a user would and checks where each
 * tap leads. A test fills the fixture's store with AddBook and AddPage, shows the shelf, taps a
 * card's button or calls the manager, and then lets frames run with Step before it looks at the
 * screen. Results are read from the open panels through UIManager, from the live store and from
 * the saved one. The tests lean on shared static state, namely the current notebook, the open
 * panels and the flag for a PIN already given, so that state is set or cleared before it matters.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NotebookFixture.h"
#include "framework/UIMessage.h"
#include "journal/BookMainItem.h"
#include "journal/BookSettingPanel.h"
#include "journal/KindItem.h"
#include "journal/NoteCatalogPanel.h"
#include "journal/TemplateItem.h"
#include "journal/TemplateSelectPanel.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/ShareManager.h"
#include "profile/SharePanel.h"

namespace {

using journal_test::NotebookFixture;

// The helpers look panels and cards up afresh on each call instead of keeping pointers, because
// the tests close panels and rebuild the shelf between checks.
class BookMainPanelTest : public NotebookFixture {
protected:
    // The cards and the add tile in the order drawn, by the notebook's name ("+" for the tile).
    static std::vector<std::string> ShelfOrder(BookMainPanel* shelf) {
        std::vector<std::string> order;
        // The children of the content node are walked, not itemList, because the child order is
        // what the layout draws. Inactive children are skipped, and an active child that is
        // neither the tile nor a card leaves no entry.
        for (const auto& child : shelf->content->children()) {
            if (!child->activeSelf()) continue;
            // The tile is told apart by its address before a card component is looked for.
            if (child.get() == shelf->addContent.get()) {
                order.push_back("+");
            } else if (auto* card = child->GetComponent<BookMainItem>()) {
                order.push_back(card->bookData->bookName);
            }
        }
        return order;
    }
    static BookMainItem* CardOf(BookMainPanel* shelf, const std::shared_ptr<BookData>& book) {
        // Notebooks are matched by pointer, so a second notebook with the same name is not
        // mistaken for this one. Empty slots are passed over. The result is null when the shelf
        // has no card for the notebook, and callers that tap a button straight away rely on the
        // card being there.
        for (auto& card : shelf->itemList)
            if (card && card->bookData == book) return card.get();
        return nullptr;
    }
    static NoteCatalogPanel* Catalog() { return UIManager::GetUIPanel<NoteCatalogPanel>(true); }
    static TemplateSelectPanel* Picker() { return UIManager::GetUIPanel<TemplateSelectPanel>(true); }
    static BookSettingPanel* Settings() { return UIManager::GetUIPanel<BookSettingPanel>(true); }
};

TEST_F(BookMainPanelTest, DefaultCardComesFirstAndTheAddTileLastWithEachNotebooksMarks) {
    auto trips = AddBook("Trips");
    auto secret = AddBook("Secret", true);
    // Hours 8 to 12 give five ordinary pages. With the two drafts below the card has to count 7,
    // so drafts are part of the number shown.
    for (int hour = 8; hour < 13; ++hour) AddPage(trips, "page", hour);
    AddPage(trips, "draft a", 14, UserNotepadData::TYPE_DRAFT);
    AddPage(trips, "draft b", 15, UserNotepadData::TYPE_DRAFT);
    notes->SetDefault(secret);  // the last notebook of the store
    notes->SaveBook();

    BookMainPanel* shelf = ShowShelf();
    ASSERT_NE(shelf, nullptr);
    // Secret was added last, so finding it first shows that the default is moved to the front. The
    // others keep their store order behind it.
    EXPECT_EQ(ShelfOrder(shelf),
              (std::vector<std::string>{"Secret", Lang::Tran("notepad_create_my"), "Trips", "+"}));
    struct Case {
        std::shared_ptr<BookData> book;
        int pages;
        const char* privacy;
    } cases[] = {
        {DefaultBook(), 0, "notepad_public"}, {trips, 7, "notepad_public"}, {secret, 0, "notepad_private"}};
    // The card is found by its record, then both labels are compared with texts built from the
    // same language keys, so the test does not depend on the language in use.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.book->bookName);
        BookMainItem* card = CardOf(shelf, c.book);
        ASSERT_NE(card, nullptr);
        EXPECT_EQ(card->bookName->text(), c.book->bookName);
        EXPECT_EQ(card->proprety->text(),
                  Lang::Tran("notepad_count", c.pages) + "· " + Lang::Tran(c.privacy));
    }

    // Every write of the store rebuilds the shelf: the default back on the first notebook.
    notes->SetDefault(DefaultBook());
    notes->SaveBook();
    EXPECT_EQ(ShelfOrder(shelf),
              (std::vector<std::string>{Lang::Tran("notepad_create_my"), "Trips", "Secret", "+"}));
}

TEST_F(BookMainPanelTest, AddTileMakesANotebookThatJoinsTheStoreOnlyWhenConfirmed) {
    // With the notebook the fixture starts with, the store now holds three. That is why the new
    // one is expected to have a name ending in 3 and the id 3.
    AddBook("Trips");
    AddBook("Home");
    BookMainPanel* shelf = ShowShelf();
    shelf->CreateBook();
    Step(30);
    BookSettingPanel* settings = Settings();
    ASSERT_NE(settings, nullptr);
    ASSERT_TRUE(settings->bookData);
    EXPECT_TRUE(settings->isNew);
    EXPECT_EQ(settings->bookData->bookName, Lang::Tran("notepad_create_my") + "3");
    EXPECT_EQ(settings->bookData->id, 3);
    EXPECT_EQ(settings->bookData->cover, 1);
    // The settings already show a complete record, but it lives outside the store until it is
    // confirmed.
    EXPECT_FALSE(notes->StoreHolds(settings->bookData));

    // Closing the panel instead of confirming is the way to drop the record. Both the live and the
    // saved store must stay at three notebooks, and the shelf at three cards plus the tile, which
    // makes 4.
    settings->ClosePanel();
    Step(30);
    EXPECT_EQ(NotepadManager::userBookDatas->BookDatas().size(), 3u);
    EXPECT_EQ(StoredBooks()->BookDatas().size(), 3u);
    EXPECT_EQ(ShelfOrder(shelf).size(), 4u);
}

// Every way into a private notebook asks for the notebook PIN: a wrong PIN leads nowhere, the
// right one leads where the tap meant.
TEST_F(BookMainPanelTest, EveryOpenerOfAPrivateNotebookAsksForThePin) {
    auto secret = AddBook("Secret", true);
    AddPage(secret, "kept", 9, UserNotepadData::TYPE_DRAFT);
    BookMainPanel* shelf = ShowShelf();
    // Each case pairs an action with a test for the place it should lead to. The lambdas capture
    // shelf by reference and call CardOf when they run, so they follow the new shelf assigned at
    // the end of each round.
    struct Case {
        const char* opener;
        std::function<void()> open;
        std::function<bool()> opened;
    } cases[] = {
        {"cover", [&] { Tap(CardOf(shelf, secret)->coverButton); },
         [] { return Catalog() && Catalog()->bookData->bookName == "Secret"; }},
        {"new page", [&] { Tap(CardOf(shelf, secret)->createButton); },
         [] { return Picker() != nullptr && Catalog() == nullptr; }},
        {"settings", [&] { Tap(CardOf(shelf, secret)->settingButton); },
         [] { return Settings() && Settings()->bookData->bookName == "Secret"; }},
        {"delete",
         [&] {
             // The settings are opened directly, which asks for no PIN, so the prompt that follows
             // comes from the delete button.
             UIManager::ShowPanel<BookSettingPanel>()->UpdateSetting(secret, false);
             Step(30);
             Tap(Settings()->deleteBtn);
         },
         [] {
             auto* box = UIManager::GetUIPanel<MessageBox>(true);
             return box &&
                    box->contextText->text() == Lang::Tran("alert_delete_notebook", "Secret", "Secret");
         }},
        {"draft tab",
         [&] {
             // The picker is not handed a notebook, so the current one has to be set before its
             // draft tab is tapped.
             NotepadManager::currentBook = secret;
             UIManager::ShowPanel<TemplateSelectPanel>();
             Step(30);
             Tap(Picker()->draftKind->node());
         },
         [] {
             // A missing picker or an empty list gives a null row, which counts as not opened. The
             // draft's name is compared too, so a row left over from other content does not pass.
             auto* row = Picker() && !Picker()->itemList.empty() ? Picker()->itemList.front().get() : nullptr;
             return row && row->node()->activeSelf() && row->draftData && row->draftData->noteName == "kept";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opener);
        // Without this reset a PIN accepted in an earlier case could let this opener through with
        // no prompt.
        notes->passwordInputted = false;
        c.open();
        Step(30);
        ASSERT_NE(Prompt(), nullptr);
        EXPECT_EQ(Prompt()->txtTips->text(), Lang::Tran("notepad_input_pwd"));
        // This PIN differs from the right one, 246810, in its last digit alone. It must give the
        // error tip, leave the target closed and not set the flag.
        ASSERT_TRUE(EnterPin("246811"));
        EXPECT_EQ(TakeTip(), Lang::Tran("alert_pwd_error"));
        EXPECT_FALSE(c.opened());
        EXPECT_FALSE(notes->passwordInputted);

        // The opener runs again from the start, so the right PIN is tested on a new request.
        c.open();
        Step(30);
        ASSERT_TRUE(EnterPin("246810"));
        EXPECT_TRUE(c.opened());
        EXPECT_EQ(Prompt(), nullptr) << "no prompt left on the screen";
        // Panels under both parents are cleared, or a catalogue or settings panel from this case
        // could satisfy the next one. The shelf goes too, hence the new pointer below.
        UIManager::Instance()->CleanPrefabs(UIParentType::Main);
        UIManager::Instance()->CleanPrefabs(UIParentType::Pop);
        Step(40);
        shelf = ShowShelf();
    }
}

TEST_F(BookMainPanelTest, APrivateNotebookIsCurrentBeforeItsPinAndOpensOnceAfterIt) {
    auto secret = AddBook("Secret", true);
    auto open = AddBook("Open");
    int openings = 0;
    // The comparison adds 1 for the catalogue and 0 for other panels, so the PIN prompt does not
    // raise the count.
    UIMessage::OnUIPanelOpen.Connect(
        [&](UIPanelBase* panel) { openings += panel->TypeName() == "NoteCatalogPanel"; });

    notes->SelectBook(secret);
    Step(30);
    EXPECT_EQ(NotepadManager::currentBook, secret) << "current even before the PIN";
    EXPECT_NE(Prompt(), nullptr);
    EXPECT_EQ(openings, 0);
    // Dismissing the prompt must not put the former notebook back.
    Prompt()->ClosePanel();  // dismissed: the notebook stays current, nothing opens
    Step(40);
    EXPECT_EQ(NotepadManager::currentBook, secret);
    EXPECT_EQ(Catalog(), nullptr);

    notes->SelectBook(secret);
    Step(30);
    ASSERT_TRUE(EnterPin("246810"));
    // The count is still 1 although SelectBook ran twice, so the dismissed request did not open
    // the catalogue later.
    EXPECT_EQ(openings, 1);
    EXPECT_EQ(Catalog()->bookData, secret);

    notes->SelectBook(open);
    Step(30);
    EXPECT_EQ(Prompt(), nullptr) << "a public notebook opens at once";
    EXPECT_EQ(openings, 2);
    EXPECT_EQ(Catalog()->bookData, open);
}

TEST_F(BookMainPanelTest, DraftBoxOfAPrivateNotebookRemembersThePinForTheRun) {
    auto secret = AddBook("Secret", true);
    AddPage(secret, "kept", 9, UserNotepadData::TYPE_DRAFT);
    NotepadManager::currentBook = secret;
    auto* picker = UIManager::ShowPanel<TemplateSelectPanel>();
    Step(30);
    picker->UpdateTemplate(KindItem::DRAFT);
    Step(30);
    ASSERT_TRUE(EnterPin("246810"));
    ASSERT_TRUE(picker->itemList.front()->draftData);

    // Going to another tab and back makes the draft tab load again. Asking for the same tab twice
    // would not show that the PIN is remembered.
    picker->UpdateTemplate(KindItem::RECOMMEND);
    picker->UpdateTemplate(KindItem::DRAFT);
    Step(30);
    EXPECT_EQ(Prompt(), nullptr) << "given once this run";
    EXPECT_EQ(picker->itemList.front()->draftData->noteName, "kept");
}

TEST_F(BookMainPanelTest, PublicNewPageOpensTheCatalogueUnderThePicker) {
    BookMainPanel* shelf = ShowShelf();
    Tap(CardOf(shelf, DefaultBook())->createButton);
    Step(30);
    ASSERT_NE(Catalog(), nullptr);
    ASSERT_NE(Picker(), nullptr);
    EXPECT_EQ(NotepadManager::currentBook, DefaultBook());
    // Both panels exist at this point, so their order is what matters: the picker has to be the
    // one on top. For a private notebook the catalogue must not be there at all.
    EXPECT_EQ(UIManager::GetCurrentPanel(), Picker()) << "the picker over the catalogue";
}

TEST_F(BookMainPanelTest, ShareButtonOffersAPromotionPictureWithItsMessage) {
    // Promotion picture n is 96 + n rows high, so the panel tells which one it shows.
    for (int n = 1; n <= 3; ++n)
        ResourcesManager::spriteDictionary["Share/" + std::to_string(n)] =
            platform::Sprite::Whole(platform::Texture2D::Create(64, 96 + n), std::to_string(n));
    ShareManager::Instance()->Init();
    BookMainPanel* shelf = ShowShelf();
    Tap(CardOf(shelf, DefaultBook())->shareButton);
    auto* panel = UIManager::GetUIPanel<SharePanel>(true);
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->sharedTexture);
    // The picture is not fixed in advance, so its number is worked out from the height. A height
    // of 98 gives n = 2, and the message belonging to it has index 1, because messages count from
    // 0.
    int n = panel->sharedTexture->height() - 96;
    ASSERT_TRUE(n >= 1 && n <= 3) << n;
    EXPECT_EQ(panel->SharedMessage(), ShareManager::Instance()->GetShareMessage(n - 1));
}

}  // namespace
