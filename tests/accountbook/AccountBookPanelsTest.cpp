/*
 * Drives the account book's panels by tapping their buttons, then checks both what the panels show
 * and what ChargeManager holds or has saved. The helpers open the book list and its editor and
 * reduce the visible rows to short strings, so one comparison covers order, names and marks.
 * Within a test the steps build on each other: ids, the current book and the PIN state carry over
 * to later expectations. A panel is looked up again with Shown after it has closed, and Settle
 * runs before most of these lookups.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "AccountBookScreensFixture.h"
#include "accountbook/AccountCoverItem.h"
#include "accountbook/AccountCoverPage.h"
#include "accountbook/AccountDatePanel.h"
#include "accountbook/AccountItem.h"
#include "accountbook/AccountSelectPanel.h"
#include "accountbook/ChargeBillPanel.h"
#include "accountbook/CreateAccountBookPanel.h"
#include "accountbook/CurrencyItem.h"
#include "accountbook/CurrencySelectPanel.h"
#include "accountbook/KindManagePanel.h"
#include "accountbook/MainPanelKindPage.h"
#include "accountbook/NumberPanel.h"
#include "accountbook/WalletSelectPanel.h"
#include "framework/ScrollViewCenter.h"
#include "platform/render/Texture2D.h"

using platform::DateTime;
using platform::Node;

namespace {

class AccountBookPanelsTest : public app::test::AccountBookScreensFixture {
protected:
    AccountSelectPanel* OpenList() {
        Tap(Find(entry, "Header/BookButton"));
        Settle();
        return Shown<AccountSelectPanel>();
    }
    // Both buttons open the same panel type, so the tests tell an edit from a new book by the
    // contents, such as the name already filled in.
    CreateAccountBookPanel* OpenEditor(AccountSelectPanel* list, bool edit) {
        Tap(edit ? list->editButton : list->createButton);
        Settle();
        return Shown<CreateAccountBookPanel>();
    }
    // Per listed book: its name, then "*" when marked current, "x" when it can be deleted, "lock".
    static std::vector<std::string> Books(AccountSelectPanel* list) {
        std::vector<std::string> books;
        for (auto& row : list->itemList) {
            // Inactive rows are left out, so rows the list keeps without showing them do not
            // affect the comparison.
            if (!row->node()->activeSelf()) continue;
            std::string line = row->m_accountName->text();
            if (row->m_select->activeSelf()) line += " *";
            if (row->delBtn->node()->activeSelf()) line += " x";
            if (row->accountLock->activeSelf()) line += " lock";
            books.push_back(line);
        }
        return books;
    }
    static std::vector<std::string> Currencies(CurrencySelectPanel* list) {
        std::vector<std::string> rows;
        for (auto& row : list->itemList)
            if (row->node()->activeSelf())
                rows.push_back(row->m_currencyAbbr->text() + (row->m_select->activeSelf() ? " *" : ""));
        return rows;
    }
    void ConfirmMessage() {
        auto* box = Shown<MessageBox>();
        // A failed ASSERT leaves only this helper; the calling test carries on with its next line.
        ASSERT_NE(box, nullptr);
        Tap(box->confirmButton);
        Settle();
    }
};

// Goes through creation in order: the default choices, two refusals that store nothing, then a
// valid book. The number of stored books stays at 1 until the last attempt.
TEST_F(AccountBookPanelsTest, ANewBookIsStoredWithItsCoverAndBecomesCurrent) {
    AccountSelectPanel* list = OpenList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Books(list), (std::vector<std::string>{"日常账本 *"}));
    CreateAccountBookPanel* editor = OpenEditor(list, false);
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->iconID, 1);
    EXPECT_TRUE(editor->publicSelect->activeSelf());
    EXPECT_TRUE(editor->propertyPrivate->node()->activeSelf());
    ASSERT_EQ(editor->itemList.size(), 1u);
    auto& covers = editor->itemList[0]->itemList;
    ASSERT_EQ(covers.size(), 2u);
    EXPECT_TRUE(covers[0]->select->activeSelf());  // the current choice is marked from the start
    Tap(covers[1]->button);
    EXPECT_EQ(editor->iconID, 2);
    EXPECT_FALSE(covers[0]->select->activeSelf());
    EXPECT_TRUE(covers[1]->select->activeSelf());

    // No name: refused with a tip, the editor stays.
    Tap(editor->completeButton);
    EXPECT_EQ(Message(), Lang::Tran("alert_name_empty"));
    EXPECT_EQ(Store().AccountBookDatas.size(), 1u);
    Settle();
    // A cover id of 0 is not stored either, and nothing breaks.
    editor->m_inputText->SetText("旅行");
    // The id is set directly and the handler called without a tap, to reach a state that the cover
    // cells have not produced here.
    editor->iconID = 0;
    editor->CompleteBtn();
    EXPECT_EQ(Store().AccountBookDatas.size(), 1u);
    EXPECT_EQ(Shown<CreateAccountBookPanel>(), editor);

    editor->iconID = 2;
    Tap(editor->completeButton);
    Settle();
    EXPECT_EQ(Shown<CreateAccountBookPanel>(), nullptr);
    ASSERT_EQ(Store().AccountBookDatas.size(), 2u);
    const auto& book = *Store().AccountBookDatas[1];
    // The default book has id 0, so the first added one gets 1.
    EXPECT_EQ(book.id, 1);
    EXPECT_EQ(book.name, "旅行");
    EXPECT_EQ(book.iconID, 2);
    EXPECT_EQ(book.property, AccountBookData::kPublic);
    EXPECT_EQ(Store().AccountBookID, 1);
    // Reads the saved data back, which shows that the choice was written and not just held in
    // memory.
    EXPECT_EQ(ChargeManager::LoadChargeData()->AccountBookID, 1);
    EXPECT_EQ(Recorded("accountbook_create"), 1);
    EXPECT_EQ(Books(list), (std::vector<std::string>{"日常账本", "旅行 *"}));  // the default book stays
    EXPECT_EQ(entry->accountBook->text(), "旅行");

    // Choosing the default book from its row closes the list; the other book can be deleted then.
    Tap(list->itemList[0]->chooseButton);
    Settle();
    EXPECT_EQ(Shown<AccountSelectPanel>(), nullptr);
    EXPECT_EQ(Store().AccountBookID, 0);
    list = OpenList();
    // The delete mark appears on books that are neither current nor the default, so the new book
    // gains its x only now that it is no longer current.
    EXPECT_EQ(Books(list), (std::vector<std::string>{"日常账本 *", "旅行 x"}));
}

TEST_F(AccountBookPanelsTest, EditingKeepsTheDefaultBookPublicAndTheFirstPinIsSetOnTheWay) {
    AccountSelectPanel* list = OpenList();
    CreateAccountBookPanel* editor = OpenEditor(list, true);
    EXPECT_EQ(editor->m_inputText->text(), "日常账本");
    // The default book cannot be made private, so the editor hides that choice for it; the editor
    // for a new book below shows it.
    EXPECT_FALSE(editor->propertyPrivate->node()->activeSelf());
    editor->m_inputText->SetText("家用");
    Tap(editor->completeButton);
    Settle();
    EXPECT_EQ(Store().AccountBookDatas[0]->name, "家用");
    EXPECT_EQ(Recorded("accountbook_create"), 1);  // an edit counts as well

    editor = OpenEditor(list, false);
    EXPECT_TRUE(editor->propertyPrivate->node()->activeSelf());
    Tap(editor->propertyPrivate);
    ASSERT_TRUE(editor->passwordPanel->activeSelf());  // no PIN yet: it is set first
    // Five digits are refused. The PIN prompt closes all the same, but no PIN is stored and the
    // book stays public, so the next tap on private has to ask again.
    editor->inputPassword->SetText("12345");
    Tap(editor->passwordConfirm);
    EXPECT_FALSE(editor->passwordPanel->activeSelf());
    EXPECT_EQ(Message(), Lang::Tran("set_pwd_length_wrong"));
    EXPECT_TRUE(Charges().Password().empty());
    EXPECT_EQ(editor->property, AccountBookData::kPublic);
    UIManager::ClosePanel<MessageBox>();
    Settle();

    Tap(editor->propertyPrivate);
    editor->inputPassword->SetText("135790");
    Tap(editor->passwordConfirm);
    // Accepting the PIN also completes the choice that led to the prompt, with no second tap on
    // private.
    EXPECT_EQ(editor->property, AccountBookData::kPrivate);
    EXPECT_TRUE(editor->privateSelect->activeSelf());
    ASSERT_TRUE(StoreText());
    EXPECT_EQ(StoreText()->find("135790"), std::string::npos);  // never in the clear
    EXPECT_TRUE(Charges().MatchPassword("135790"));
    // Setting a PIN counts as entering it, which is why the new private book opens below without a
    // prompt.
    EXPECT_TRUE(ChargeManager::PasswordInputted);
    editor->m_inputText->SetText("秘密");
    Tap(editor->completeButton);
    Settle();
    EXPECT_EQ(Store().AccountBookDatas[1]->property, AccountBookData::kPrivate);
    EXPECT_TRUE(entry->accountLock->activeSelf());
    EXPECT_EQ(Shown<PasswordPanel>(), nullptr);  // the PIN was just set in this run

    // With a PIN set, choosing private only marks it.
    editor = OpenEditor(list, false);
    Tap(editor->propertyPrivate);
    EXPECT_FALSE(editor->passwordPanel->activeSelf());
    EXPECT_EQ(editor->property, AccountBookData::kPrivate);
    Tap(editor->propertyPublic);
    EXPECT_EQ(editor->property, AccountBookData::kPublic);
    EXPECT_TRUE(editor->publicSelect->activeSelf());
}

TEST_F(AccountBookPanelsTest, DeletingABookAsksAndTakesItsChargesAndWalletsWithIt) {
    Charges().AddAccountBook("Trip", 1, AccountBookData::kPublic);  // id 1
    Charges().AddAccountBook("Work", 1, AccountBookData::kPublic);  // id 2
    // Adding a book makes it current, so this charge and the wallet belong to Work, id 2. The
    // charge of 4 comes after SelectAccountBook(1) and belongs to Trip.
    Record(KindType::Expense, 9, DateTime::Make(2026, 12, 2));
    Charges().CreateWallet(0, "Work cash", 50);
    Charges().SelectAccountBook(1);
    Record(KindType::Expense, 4, DateTime::Make(2026, 12, 2));

    AccountSelectPanel* list = OpenList();
    EXPECT_EQ(Books(list), (std::vector<std::string>{"日常账本", "Trip *", "Work x"}));
    Tap(list->itemList[2]->delBtn);
    Settle();
    EXPECT_EQ(Message(), "确定要删除账本“Work”吗？");
    UIManager::ClosePanel<MessageBox>();  // answered no
    Settle();
    EXPECT_EQ(Store().AccountBookDatas.size(), 3u);

    Tap(list->itemList[2]->delBtn);
    Settle();
    ConfirmMessage();
    // Trip was current and was not the book deleted, yet the mark moves to the first book and Trip
    // becomes deletable.
    EXPECT_EQ(Books(list), (std::vector<std::string>{"日常账本 *", "Trip x"}));
    auto written = ChargeManager::LoadChargeData();
    ASSERT_EQ(written->AccountBookDatas.size(), 2u);
    EXPECT_EQ(written->AccountBookID, 0);  // the first book becomes current
    // Of the two charges only Trip's is left; the charge of 9 and the wallet went with Work.
    ASSERT_EQ(written->ChargeDatas.size(), 1u);
    EXPECT_EQ(written->ChargeDatas[0]->bookID, 1);
    EXPECT_TRUE(written->UserWallets.empty());

    // A private book asks for the PIN every time, whatever the run's unlock says, and sets nothing.
    UsePrivateBook("Secret");  // id 2 again: the id of the deleted last book
    // Secret must not be current, or its row would have no delete button to tap.
    Charges().SelectAccountBook(0);
    ChargeManager::PasswordInputted = true;
    // The book was added while the list was open, so the rows are refreshed by hand.
    list->UpdateAccount();
    EXPECT_EQ(Books(list), (std::vector<std::string>{"日常账本 *", "Trip x", "Secret x lock"}));
    Tap(list->itemList[2]->delBtn);
    Settle();
    // The result is true for a wrong PIN as well, so it says that a prompt was answered and not
    // that the PIN matched. The unchanged count of three shows the refusal.
    ASSERT_TRUE(AnswerPin("000000"));
    EXPECT_EQ(Store().AccountBookDatas.size(), 3u);
    // Starting from false shows the other half of the rule: the right PIN permits this deletion
    // but leaves the run locked.
    ChargeManager::PasswordInputted = false;
    Tap(list->itemList[2]->delBtn);
    Settle();
    ASSERT_TRUE(AnswerPin("135790"));
    EXPECT_FALSE(ChargeManager::PasswordInputted);
    ConfirmMessage();
    EXPECT_EQ(Books(list), (std::vector<std::string>{"日常账本 *", "Trip x"}));
}

// Each case names an opener, a test for its panel and whether a PIN is expected. A gated opener
// must show the prompt in place of its panel and go on to that panel once the PIN is right.
TEST_F(AccountBookPanelsTest, OnAPrivateBookTheGatedOpenersAskForThePinAndTheOthersDoNot) {
    UsePrivateBook("Secret");
    struct Case {
        const char* name;
        std::function<void()> open;
        std::function<bool()> opened;
        bool asks;
    } cases[] = {
        {"bill", [&] { Tap(Find(entry, "Header/BillButton")); },
         [] { return Shown<ChargeBillPanel>() != nullptr; }, true},
        {"wallets", [&] { Tap(Find(entry, "Header/WalletButton")); },
         [] { return Shown<WalletSelectPanel>() != nullptr; }, true},
        {"kind manager", [&] { Tap(entry->firstPage->node()->Find("ManageCell")); },
         [] { return Shown<KindManagePanel>() != nullptr; }, true},
        {"book editor", [&] { Tap(OpenList()->editButton); },
         [] { return Shown<CreateAccountBookPanel>() != nullptr; }, true},
        {"account list", [&] { Tap(Find(entry, "Header/BookButton")); },
         [] { return Shown<AccountSelectPanel>() != nullptr; }, false},
        {"currencies", [&] { Tap(Find(entry, "Header/CurrencyButton")); },
         [] { return Shown<CurrencySelectPanel>() != nullptr; }, false},
        {"date picker", [&] { Tap(Find(entry, "Keypad/Keys/Date")); },
         [] { return Shown<AccountDatePanel>() != nullptr; }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // A correct PIN in one case unlocks the run, so without this reset the later gated openers
        // would not ask.
        ChargeManager::PasswordInputted = false;
        c.open();
        Settle();
        EXPECT_EQ(Shown<PasswordPanel>() != nullptr, c.asks);
        // Before any answer exactly one of the two holds: either the prompt is up or the panel is.
        EXPECT_EQ(c.opened(), !c.asks);
        if (c.asks) {
            AnswerPin("135790");
            EXPECT_TRUE(c.opened());
            EXPECT_TRUE(ChargeManager::PasswordInputted);
        }
        // Closes every panel in the table, not just the case's own, because the book editor case
        // also leaves the account list open beneath it.
        for (const char* panel :
             {"ChargeBillPanel", "WalletSelectPanel", "KindManagePanel", "CreateAccountBookPanel",
              "AccountSelectPanel", "CurrencySelectPanel", "AccountDatePanel"})
            manager->CloseSubPanel(panel);
        Settle();
    }
}

// Checks the split into pages on its own first, then the same seven covers in the real editor,
// where the frame of each cell is compared too.
TEST_F(AccountBookPanelsTest, CoversComeInPagesOfThreeEachInTheFrameOfItsRarity) {
    using Pages = std::vector<size_t>;
    auto sizes = [](const std::vector<std::vector<std::shared_ptr<DataAccountCover>>>& pages) {
        Pages out;
        for (const auto& page : pages) out.push_back(page.size());
        return out;
    };
    std::vector<std::shared_ptr<DataAccountCover>> owned;
    for (int id = 1; id <= 7; ++id) owned.push_back(ConfigManager::dataAccountCovers.Get(id));
    EXPECT_EQ(sizes(CreateAccountBookPanel::CoverPages(owned)), (Pages{3, 3, 1}));
    // Six covers fill two pages exactly, with no empty third page; no covers give no pages at all.
    owned.pop_back();
    EXPECT_EQ(sizes(CreateAccountBookPanel::CoverPages(owned)), (Pages{3, 3}));
    EXPECT_TRUE(CreateAccountBookPanel::CoverPages({}).empty());

    // Pictures and frames stand in for the atlases; the frame follows the picture's name.
    auto put = [](const std::string& key, const std::string& name) {
        ResourcesManager::spriteDictionary[key] =
            platform::Sprite::Whole(platform::Texture2D::Create(4, 4), name);
    };
    for (const char* rarity : {"N", "R", "SR", "SSR"})
        put("Accountbook_LevelFrame/Pic_AccountCover_" + std::string(rarity),
            std::string("Pic_AccountCover_") + rarity);
    for (int id = 1; id <= 7; ++id) {
        const std::string& icon = ConfigManager::dataAccountCovers.Get(id)->icon;
        put("Accountbook_Background/" + icon, icon);
    }
    // A new profile starts with two covers, and these five awards bring it to the seven that the
    // editor is expected to show.
    for (int award = 33; award <= 37; ++award) UserInfoManager::Instance()->AddReward(award);

    CreateAccountBookPanel* editor = OpenEditor(OpenList(), false);
    std::vector<std::string> frames;
    Pages shown;
    for (auto& page : editor->itemList) {
        if (!page->node()->activeSelf()) continue;
        size_t cells = 0;
        for (auto& cell : page->itemList) {
            if (!cell->node()->activeSelf()) continue;
            ++cells;
            // The names are collected across pages, so the list checks the order of all seven
            // covers as well as their frames.
            frames.push_back(cell->levelFrame->sprite()->name);
        }
        shown.push_back(cells);
    }
    EXPECT_EQ(shown, (Pages{3, 3, 1}));
    EXPECT_EQ(frames,
              (std::vector<std::string>{"Pic_AccountCover_N", "Pic_AccountCover_N", "Pic_AccountCover_R",
                                        "Pic_AccountCover_SR", "Pic_AccountCover_SSR", "Pic_AccountCover_R",
                                        "Pic_AccountCover_N"}));
    EXPECT_EQ(editor->coverView->childrenPos().size(), 3u);

    // A cell showing a bare picture, as the store and the award popup use it, has no cover row.
    AccountCoverItem* cell = editor->itemList[0]->itemList[0].get();
    // The rarity has to come from the picture's name here. SSR also contains SR and R, so this
    // name shows that the full rarity is matched and not a shorter part of it.
    cell->Init(ResourcesManager::GetAccountbookBGSprite("AccountCoverSSR_5"));
    EXPECT_EQ(cell->levelFrame->sprite()->name, "Pic_AccountCover_SSR");
    // The cell has just shown a frame, so this checks that an empty picture hides it again.
    cell->Init(platform::SpritePtr{});
    EXPECT_FALSE(cell->levelFrame->node()->activeSelf());
}

TEST_F(AccountBookPanelsTest, TheCurrencyListPutsTheMostRecentlyChosenFirst) {
    Record(KindType::Expense, 3, DateTime::Make(2026, 12, 1));
    auto open = [&] {
        Tap(Find(entry, "Header/CurrencyButton"));
        Settle();
        return Shown<CurrencySelectPanel>();
    };
    CurrencySelectPanel* list = open();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(Currencies(list), (std::vector<std::string>{"CNY *", "HKD", "JPY", "USD", "EUR"}));
    EXPECT_EQ(list->itemList[0]->m_currencyName->text(), "人民币");

    // Each choice moves to the front and the rest keep their order: JPY gives JPY, CNY, HKD, USD,
    // EUR; USD then gives USD, JPY, CNY, HKD, EUR. The second USD changes nothing, and HKD leads
    // to the order expected below.
    for (const char* abbr : {"JPY", "USD", "USD", "HKD"}) {
        // Rows are found by their text because their positions change with every choice. The loop
        // stops at the tap, which closes the list it is walking.
        for (auto& row : list->itemList)
            if (row->m_currencyAbbr->text() == abbr) {
                Tap(row->button);
                break;
            }
        Settle();
        EXPECT_EQ(Shown<CurrencySelectPanel>(), nullptr);
        EXPECT_EQ(entry->m_numberPanel->symbolText->text(), Charges().GetCurrentCurrency()->symbol);
        list = open();
    }
    EXPECT_EQ(Currencies(list), (std::vector<std::string>{"HKD *", "USD", "JPY", "CNY", "EUR"}));
    // The saved order is the reverse of the one shown, with the latest choice last: CNY is 1 and
    // HKD is 2, so the 2 at the end is the HKD at the top of the list.
    EXPECT_EQ(ChargeManager::LoadChargeData()->UserCurrency, (std::vector<int>{5, 1, 3, 4, 2}));
    EXPECT_EQ(Store().ChargeDatas[0]->currency, 1);  // stored charges keep theirs
}

}  // namespace
