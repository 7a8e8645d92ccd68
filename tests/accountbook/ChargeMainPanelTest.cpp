/*
 * Checks how the entry screen turns store contents and taps into visible state: pages of kinds,
 * selection marks, the expense and income tabs, and the header with its lock. The tests drive a
 * live screen from the fixture, change data through the store or the charge manager, and then read
 * the nodes back. Kinds written straight into the store need a call to UpdateKinds before the
 * screen is read, while changes made by a tap, an event or a book call show on their own.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChargeScreenFixture.h"
#include "accountbook/AccountDatePanel.h"
#include "accountbook/KindManagePanel.h"
#include "accountbook/MainPanelKindItem.h"
#include "accountbook/MainPanelKindPage.h"
#include "framework/MessageBox.h"
#include "framework/PasswordPanel.h"
#include "framework/ScrollViewCenter.h"
#include "framework/UIMessage.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using platform::Node;

namespace {

class ChargeMainPanelTest : public app::test::ChargeScreenFixture {
protected:
    // Writes the store list directly, so the tests follow it with UpdateKinds. The kinds share id
    // 7 and differ by name and index, which lets a test tell from a name which position landed in
    // a cell.
    void UseExpenseKinds(int n) {
        Store().UserExpenseKinds.clear();
        for (int i = 0; i < n; ++i) {
            auto kind = std::make_shared<KindItemData>();
            kind->id = kind->iconID = 7;
            kind->kindName = "Mine " + std::to_string(i);
            kind->index = i;
            Store().UserExpenseKinds.push_back(kind);
        }
    }
    // Shown cells per shown page, in page order.
    std::vector<int> ShownPages() {
        std::vector<int> pages;
        for (auto& page : screen->itemList) {
            // Pages outlive a shorter list and are only hidden, so a hidden one must not count as
            // a page of zero cells.
            if (!page->node()->activeSelf()) continue;
            int shown = 0;
            for (auto& cell : page->itemList) shown += cell->node()->activeSelf();
            pages.push_back(shown);
        }
        return pages;
    }
    std::vector<bool> Marks() {
        std::vector<bool> marks;
        for (auto& cell : screen->firstPage->itemList) marks.push_back(cell->m_selectImage->activeSelf());
        return marks;
    }
};

TEST_F(ChargeMainPanelTest, KindsFillElevenOnTheFirstPageAndTwelveOnEveryOther) {
    // 24 kinds split as 11 + 12 + 1, and no kinds at all still leave one empty page. The 3-kind
    // case follows the 24-kind one, so two pages built before must then be hidden.
    struct Case {
        int kinds;
        std::vector<int> pages;
    } cases[] = {
        {0, {0}}, {11, {11}}, {12, {11, 1}}, {23, {11, 12}}, {24, {11, 12, 1}}, {3, {3}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kinds);
        UseExpenseKinds(c.kinds);
        screen->UpdateKinds();
        EXPECT_EQ(ShownPages(), c.pages);
        EXPECT_EQ(ChargeMainPanel::PageCount(c.kinds), static_cast<int>(c.pages.size()));
        // One resting place per shown page, the first one centred.
        EXPECT_EQ(screen->scrollViewCenter->childrenPos().size(), c.pages.size());
        EXPECT_EQ(screen->scrollViewCenter->curCenterChildIndex(), 0);
    }
    EXPECT_EQ(screen->itemList.size(), 3u);  // pages are kept for later
    UseExpenseKinds(24);
    screen->UpdateKinds();
    // Page 2 starts after 11 + 12 = 23 kinds, hence Mine 23 in its first cell; page 1 starts after
    // 11.
    EXPECT_EQ(screen->itemList[2]->itemList[0]->kindData->kindName, "Mine 23");
    EXPECT_EQ(screen->itemList[1]->itemList[0]->kindData->kindName, "Mine 11");
    EXPECT_EQ(screen->scrollViewCenter->childrenPos(), (std::vector<float>{0, -1080, -2160}));
}

TEST_F(ChargeMainPanelTest, ACellChoosesItsKindAndOnlyItsMarkShows) {
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
    Tap(Cell(0, 2));
    EXPECT_EQ(Charges().kind, "abook_kind_shopping");
    EXPECT_EQ(Charges().kindIcon, "Kind_Shopping");
    EXPECT_TRUE(Charges().kindIsSystem);
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));
    Tap(Cell(0, 0));
    EXPECT_EQ(Marks(), (std::vector<bool>{true, false, false}));

    // A saved charge clears the marks; the pending entry keeps its kind.
    UIMessage::OnAddCharge.Raise();
    EXPECT_EQ(Marks(), (std::vector<bool>{false, false, false}));
    EXPECT_EQ(Charges().kind, "abook_kind_food");

    // A system kind's name is a key and is translated; a custom kind shows the user's own words
    // even when they look like a key, and its icon comes from the custom-kind table.
    Store().UserExpenseKinds[1]->kindName = "abook_today";
    // The new kind takes the front, so the renamed kind moves from cell 1 to cell 2, where its
    // key-like name is translated.
    Charges().AddCustomerKind(KindType::Expense, 7, 7, "abook_done");
    screen->UpdateKinds();
    EXPECT_EQ(screen->firstPage->itemList[0]->m_name->text(), "abook_done");
    EXPECT_EQ(screen->firstPage->itemList[2]->m_name->text(), "今天");
    Step();  // the rebuilt cells take taps from the next frame
    Tap(Cell(0, 0));
    EXPECT_EQ(Charges().kindIcon, "Create_Expense_Other_1");
    EXPECT_FALSE(Charges().kindIsSystem);
}

TEST_F(ChargeMainPanelTest, TabsSwitchTheDirectionAndClosingTheKindManagerReturnsToExpense) {
    Tap(Find("Tabs/IncomeButton"));
    EXPECT_EQ(ChargeManager::currrntKindType, KindType::Income);
    EXPECT_TRUE(screen->incomeSelect->activeSelf());
    EXPECT_FALSE(screen->expenseSelect->activeSelf());
    EXPECT_EQ(ShownPages(), (std::vector<int>{2}));
    EXPECT_EQ(screen->firstPage->itemList[0]->kindData->kindName, "abook_kind_salary");

    // Another panel closing raises the same event; the screen must look at which panel it was, or
    // the income tab would be lost here.
    Node* other = Node::New("Other", screen->node()->parent());
    auto* notTheManager = other->AddComponent<MessageBox>();
    UIMessage::OnUIPanelClose.Raise(notTheManager);
    EXPECT_EQ(ChargeManager::currrntKindType, KindType::Income);
    auto* manager = Node::New("KindManagePanel", screen->node()->parent())->AddComponent<KindManagePanel>();
    UIMessage::OnUIPanelClose.Raise(manager);
    EXPECT_EQ(ChargeManager::currrntKindType, KindType::Expense);
    EXPECT_TRUE(screen->expenseSelect->activeSelf());
    EXPECT_EQ(ShownPages(), (std::vector<int>{3}));
}

TEST_F(ChargeMainPanelTest, TheHeaderShowsTheCurrentBookAndItsLock) {
    auto* name = screen->accountBook.get();
    EXPECT_EQ(name->text(), "日常账本");
    EXPECT_FALSE(screen->accountLock->activeSelf());
    // A new book becomes the current one, which is why the header changes without a select call.
    Charges().AddAccountBook("旅行", 2, AccountBookData::kPrivate);
    EXPECT_EQ(name->text(), "旅行");
    EXPECT_TRUE(screen->accountLock->activeSelf());
    Charges().UpdateAccountBook(1, "旅行", 2, 2);  // any value above 0 shows the lock
    EXPECT_TRUE(screen->accountLock->activeSelf());
    Charges().SelectAccountBook(0);
    EXPECT_EQ(name->text(), "日常账本");
    EXPECT_FALSE(screen->accountLock->activeSelf());

    // Gated buttons ask first on a private book; the date picker never does.
    Charges().SetPassword("112233");
    // The unlocked flag is static and, once set, lets the gate open, so it is cleared as in a new
    // run.
    ChargeManager::PasswordInputted = false;
    Charges().SelectAccountBook(1);
    // Book 1 was left at lock value 2, which opens without a PIN; the gate asks for the private
    // value.
    Charges().UpdateAccountBook(1, "旅行", 2, AccountBookData::kPrivate);
    Tap(Find("Header/BillButton"));
    EXPECT_NE(UIManager::GetUIPanel<PasswordPanel>(true), nullptr);
    UIManager::ClosePanel<PasswordPanel>();
    // Gives the closing prompt time to go, so the last null check can only mean that the date key
    // opened none.
    Step(40);
    Tap(Find("Keypad/Keys/Date"));
    EXPECT_NE(UIManager::GetUIPanel<AccountDatePanel>(true), nullptr);
    EXPECT_EQ(UIManager::GetUIPanel<PasswordPanel>(true), nullptr);
}

}  // namespace
