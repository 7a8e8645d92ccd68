/*
 * Checks the kind manager: dragging rows to reorder them, removing and restoring system kinds, and
 * creating custom ones. Tests open it from the entry screen's manage cell and act by direct drag
 * calls, simulated mouse input or taps. They then compare the visible rows, the order in memory,
 * the order in the store file and the first cell of the entry screen. A drop is written on the
 * next frame, so the tests step before they read the order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AccountBookScreensFixture.h"
#include "accountbook/CreateKindItem.h"
#include "accountbook/CreateKindPanel.h"
#include "accountbook/KindManagePanel.h"
#include "accountbook/MainPanelKindItem.h"
#include "accountbook/MainPanelKindPage.h"
#include "accountbook/OwnKindDrag.h"
#include "accountbook/OwnKindItem.h"
#include "accountbook/WithoutKindItem.h"
#include "platform/ui/PointerEventData.h"

using platform::Node;

namespace {

class KindManagePanelTest : public app::test::AccountBookScreensFixture {
protected:
    // Opens the manager the way a user does, from a cell on the first page; Settle waits before
    // the panel is looked up.
    KindManagePanel* OpenManager() {
        Tap(entry->firstPage->node()->Find("ManageCell"));
        Settle();
        return Shown<KindManagePanel>();
    }
    // The list top to bottom: own kinds by name, "--" for the header, "+name" for available ones.
    static std::vector<std::string> Rows(KindManagePanel* manager) {
        std::vector<std::string> rows;
        for (const auto& child : manager->content->children()) {
            // Hidden children are left out; among the shown ones, the order in the tree is the
            // order on the screen.
            if (!child->activeSelf()) continue;
            if (auto* own = child->GetComponent<OwnKindItem>())
                rows.push_back(own->kindText->text());
            else if (auto* without = child->GetComponent<WithoutKindItem>())
                rows.push_back("+" + without->kindText->text());
            else if (child.get() == manager->moreKinds.get())
                rows.push_back("--");
            else if (child.get() == manager->empty.get())
                rows.push_back("[ ]");
        }
        return rows;
    }
    // Goes through the manager in memory, while WrittenOrder loads a fresh copy from the file;
    // comparing both shows that a drop was really saved.
    std::vector<std::string> StoredOrder() {
        std::vector<std::string> names;
        for (const auto& kind : Charges().GetUserExpenseKinds()) names.push_back(kind->kindName);
        return names;
    }
    // The order the store file keeps.
    static std::vector<std::string> WrittenOrder() {
        auto written = ChargeManager::LoadChargeData();
        std::vector<std::string> names;
        if (!written) return names;
        auto kinds = written->UserExpenseKinds;
        // The file keeps an index per kind, so the list has to be sorted by it; the stable sort
        // leaves equal indexes in file order, just as the manager lists them.
        std::stable_sort(kinds.begin(), kinds.end(), [](auto& a, auto& b) { return a->index < b->index; });
        for (const auto& kind : kinds) names.push_back(kind->kindName);
        return names;
    }
    std::string EntryFirstKind() { return entry->firstPage->itemList[0]->kindData->kindName; }
    // The pointer at local height `y` of the list.
    static platform::PointerEventData At(KindManagePanel* manager, float y) {
        platform::PointerEventData data;
        data.position = manager->content->rectTransform().TransformPoint({0, y});
        return data;
    }
};

TEST_F(KindManagePanelTest, DraggingAHandleReordersTheKindsAndWritesTheOrderOnTheNextFrame) {
    // Rows are 105 high from the list's top (y 0) down; the pointer takes each row by its middle.
    struct Case {
        const char* name;
        int row;
        std::vector<float> path;  // the pointer's heights after the first
        std::vector<std::string> order;
    } cases[] = {
        {"the third to the top",
         2,
         {-200, -120, -106},
         {"abook_kind_shopping", "abook_kind_food", "abook_kind_traffic"}},
        {"the first to the band's end",
         0,
         {-200, -315.5f},
         {"abook_kind_traffic", "abook_kind_food", "abook_kind_shopping"}},
        {"out of the band and back",
         2,
         {-150, -50, 40},
         {"abook_kind_shopping", "abook_kind_food", "abook_kind_traffic"}},
        {"picked up and put down", 0, {}, {"abook_kind_food", "abook_kind_traffic", "abook_kind_shopping"}},
        {"the last put down", 2, {}, {"abook_kind_food", "abook_kind_traffic", "abook_kind_shopping"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RemoveStore();
        Charges().Init();  // the first-run order again
        KindManagePanel* manager = OpenManager();
        ASSERT_NE(manager, nullptr);
        // The pointer counts only strictly between these two heights. Three rows of 105 end at
        // -315 and the lower bound lies one further down, so -315.5 still counts, as does -106 at
        // the top.
        EXPECT_EQ(manager->MaxHeight, -105);
        EXPECT_EQ(manager->MinHeight, -316);
        OwnKindItem* row = manager->ownItemList[static_cast<size_t>(c.row)].get();
        // Row 2, for example, has its middle at -52.5 - 210 = -262.5.
        float middle = -52.5f - 105.0f * static_cast<float>(c.row);
        row->OnBeginDrag(At(manager, middle));
        EXPECT_EQ(row->sibling, c.row);
        // The placeholder takes the row's own place at first, so a drop without movement changes
        // nothing.
        EXPECT_EQ(manager->empty->GetSiblingIndex(), c.row);
        float lastInBand = middle;
        for (float y : c.path) {
            row->OnDrag(At(manager, y));
            // Points outside the band are ignored: for the path -150, -50, 40 only -150 counts,
            // and the row ends at -150 + 52.5 = -97.5.
            if (manager->MinHeight < y && y < manager->MaxHeight) lastInBand = y;
            EXPECT_GE(manager->empty->GetSiblingIndex(), 0);
        }
        if (!c.path.empty()) {
            // Left where it was last moved inside the band.
            EXPECT_FLOAT_EQ(row->node()->rectTransform().localPosition().y, lastInBand + 52.5f);
        }
        // The third case lets go at 40, above the band, and the row still lands by its last move
        // inside it.
        row->OnEndDrag(At(manager, c.path.empty() ? middle : c.path.back()));
        EXPECT_FALSE(manager->empty->activeSelf());
        // The order is written on the frame after the drop; reading at once could see the old one.
        Step(2);
        EXPECT_EQ(StoredOrder(), c.order);
        EXPECT_EQ(WrittenOrder(), c.order);
        UIManager::ClosePanel<KindManagePanel>();
        Settle();
        EXPECT_EQ(EntryFirstKind(), c.order[0]);
    }
}

TEST_F(KindManagePanelTest, AHandleDraggedOnTheScreenMovesTheThirdKindToTheTop) {
    KindManagePanel* manager = OpenManager();
    Node* handle = manager->ownItemList[2]->drag->node();
    platform::Vec2 from = handle->rectTransform().WorldRect().center();
    auto& input = runtime->input();
    input.QueueMouseMove(from);
    // The pointer reaches the handle one frame before the press, so the press hits it.
    Step();
    input.QueueMouseButton(true);
    Step();
    for (int i = 1; i <= 20; ++i) {
        // Twenty small moves of 13 lift the pointer by 260 in all, so the row passes its
        // neighbours in turn as under a real hand.
        input.QueueMouseMove({from.x, from.y + 13.0f * static_cast<float>(i)});
        Step();
        if (i == 12) {
            EXPECT_EQ(Rows(manager)[0], "[ ]");  // the placeholder shows where it lands
        }
    }
    input.QueueMouseButton(false);
    Step(2);
    EXPECT_EQ(Rows(manager), (std::vector<std::string>{"购物", "餐饮", "交通", "--"}));
    EXPECT_EQ(StoredOrder(),
              (std::vector<std::string>{"abook_kind_shopping", "abook_kind_food", "abook_kind_traffic"}));
    // The entry screen has followed already, with the manager still open.
    EXPECT_EQ(EntryFirstKind(), "abook_kind_shopping");
}

TEST_F(KindManagePanelTest, ARemovedKindIsListedBelowTheHeaderAndComesBackAtItsTablePlace) {
    KindManagePanel* manager = OpenManager();
    EXPECT_EQ(Rows(manager), (std::vector<std::string>{"餐饮", "交通", "购物", "--"}));
    Tap(manager->ownItemList[1]->deleteButton);  // no question asked
    EXPECT_EQ(Rows(manager), (std::vector<std::string>{"餐饮", "购物", "--", "+交通"}));
    EXPECT_EQ(Charges().GetUserWithouSystemKinds(KindType::Expense), (std::vector<int>{2}));
    ASSERT_TRUE(StoreText());
    // The removed kind leaves the file as well, not just the list.
    EXPECT_EQ(StoreText()->find("abook_kind_traffic"), std::string::npos);

    Step();
    Tap(manager->withoutItemList[0]->addButton);
    EXPECT_EQ(Rows(manager), (std::vector<std::string>{"餐饮", "交通", "购物", "--"}));
    // The restored kind is stored last, yet its index 1 lists it second.
    EXPECT_EQ(Store().UserExpenseKinds.back()->index, 1);  // its place in the table

    // Every kind of a direction can go; the entry screen then shows an empty page.
    for (int i = 0; i < 3; ++i) {
        // Removal moves the next kind up to position 0, so tapping the same place three times
        // empties the list.
        Step();
        Tap(manager->ownItemList[0]->deleteButton);
    }
    EXPECT_EQ(Rows(manager), (std::vector<std::string>{"--", "+餐饮", "+交通", "+购物"}));
    UIManager::ClosePanel<KindManagePanel>();
    Settle();
    // The cells are kept and hidden rather than removed.
    for (auto& cell : entry->firstPage->itemList) EXPECT_FALSE(cell->node()->activeSelf());

    // The tabs switch the direction the entry screen shows as well; closing returns it to Expense.
    manager = OpenManager();
    Tap(manager->incomeButton);
    EXPECT_EQ(ChargeManager::currrntKindType, KindType::Income);
    EXPECT_EQ(Rows(manager), (std::vector<std::string>{"工资", "奖金", "--"}));
    EXPECT_EQ(manager->createText->text(), Lang::Tran("abook_income_class_create"));
    UIManager::ClosePanel<KindManagePanel>();
    Settle();
    EXPECT_EQ(ChargeManager::currrntKindType, KindType::Expense);
}

TEST_F(KindManagePanelTest, TheCreatorMakesACustomKindFirstOnlyWithANameAndAnIcon) {
    KindManagePanel* manager = OpenManager();
    Tap(manager->createButton);
    Settle();
    auto* creator = Shown<CreateKindPanel>();
    ASSERT_NE(creator, nullptr);
    EXPECT_EQ(creator->titleText->text(), Lang::Tran("abook_expenditure_class_create"));
    EXPECT_FALSE(creator->m_complete->interactable());
    ASSERT_EQ(creator->foodItemList.size(), 1u);
    ASSERT_EQ(creator->otherItemList.size(), 1u);
    CreateKindItem* food = creator->foodItemList[0].get();

    // An icon alone, then a name typed and wiped before the tap: nothing is made.
    Tap(food->button);
    EXPECT_TRUE(food->select->activeSelf());
    EXPECT_FALSE(creator->m_complete->interactable());
    creator->m_inputText->SetText("Coffee");
    creator->OnEndEdit();
    EXPECT_TRUE(creator->m_complete->interactable());
    creator->m_inputText->SetText("");
    // The text was wiped without ending the edit, so the button may still be on; CompleteBtn has
    // to check the name itself.
    creator->CompleteBtn();
    EXPECT_EQ(Charges().GetUserExpenseKinds().size(), 3u);
    EXPECT_EQ(Shown<CreateKindPanel>(), creator);

    creator->m_inputText->SetText("Coffee");
    creator->OnEndEdit();
    Tap(creator->m_complete);
    Settle();
    EXPECT_EQ(Shown<CreateKindPanel>(), nullptr);
    auto kinds = Charges().GetUserExpenseKinds();
    ASSERT_EQ(kinds.size(), 4u);
    EXPECT_EQ(kinds[0]->kindName, "Coffee");
    EXPECT_FALSE(kinds[0]->isSystem);
    // The chosen icon gives both numbers: the custom kind takes 2 as its id and as its icon.
    EXPECT_EQ(kinds[0]->id, 2);
    EXPECT_EQ(kinds[0]->iconID, 2);
    // Food moved from index 0 to 1 to make room.
    EXPECT_EQ(kinds[1]->index, 1);
    EXPECT_EQ(Rows(manager), (std::vector<std::string>{"Coffee", "餐饮", "交通", "购物", "--"}));
    EXPECT_EQ(EntryFirstKind(), "Coffee");
    EXPECT_EQ(Recorded("kind_expenditure_create"), 1);
    // Its icon's id is the traffic row's: that system kind counts as present.
    EXPECT_TRUE(Charges().GetUserWithouSystemKinds(KindType::Expense).empty());

    // For income the first three groups offer income icons (none here), the last expense ones.
    Tap(manager->incomeButton);
    Tap(manager->createButton);
    Settle();
    // The same creator object is shown again, so name, chosen icon and button must have been
    // cleared since the last use.
    EXPECT_EQ(creator->titleText->text(), Lang::Tran("abook_income_class_create"));
    EXPECT_EQ(creator->m_inputText->text(), "");
    EXPECT_FALSE(creator->m_complete->interactable());
    // The food cell from the expense round is kept but hidden, as there is no income icon for it.
    for (auto& cell : creator->foodItemList) EXPECT_FALSE(cell->node()->activeSelf());
    EXPECT_EQ(creator->otherItemList[0]->kindID, 7);
    EXPECT_FALSE(creator->otherItemList[0]->select->activeSelf());
    creator->m_inputText->SetText("Tips");
    // Here the name comes first and no edit is ended: choosing an icon also checks whether both
    // are there.
    Tap(creator->otherItemList[0]->button);
    EXPECT_TRUE(creator->m_complete->interactable());
    Tap(creator->m_complete);
    EXPECT_EQ(Charges().GetUserIncomeKinds()[0]->kindName, "Tips");
    EXPECT_EQ(Recorded("kind_income_create"), 1);
}

}  // namespace
