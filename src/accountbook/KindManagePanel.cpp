/*
 * Shows one direction's kinds in a single container: own rows first, then the header, then the
 * missing system kinds. The direction lives in ChargeManager::currrntKindType, and ChangeKind
 * repaints everything from it. During a drag a placeholder node marks the gap; DeActiveEmpty ends
 * it and starts UpdateIndex, which reads the order back from the rows' sibling places. Those
 * places are therefore data as well as layout, and UpdateKinds has to set them before a drag can
 * be stored.
 */
#include "accountbook/KindManagePanel.h"

#include <algorithm>

#include "accountbook/ChargeMainPanel.h"
#include "accountbook/ChargeManager.h"
#include "accountbook/CreateKindPanel.h"
#include "accountbook/KindItemData.h"
#include "accountbook/OwnKindItem.h"
#include "accountbook/WithoutKindItem.h"
#include "data/Lang.h"
#include "framework/ListRows.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(KindManagePanel);

namespace {

// `node` directly above `below` among their siblings, whichever side it comes from.
void PlaceAbove(Node* node, Node* below) {
    if (!node || !below) return;
    int target = below->GetSiblingIndex();
    // Moving a node down from above shifts `below` up by one. From place 1 with `below` at 4 the
    // target is 3; from place 6 it stays 4 and `below` moves to 5.
    if (node->GetSiblingIndex() < target) --target;
    node->SetSiblingIndex(target);
}

}  // namespace

void KindManagePanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("empty", empty);
    v.Field("moreKinds", moreKinds);
    v.Field("expenseSelect", expenseSelect);
    v.Field("incomeSelect", incomeSelect);
    v.Field("createText", createText);
    v.Field("expenseButton", expenseButton);
    v.Field("incomeButton", incomeButton);
    v.Field("createButton", createButton);
    v.Field("closeButton", closeButton);
}

void KindManagePanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (expenseButton) expenseButton->onClick.Connect(this, &KindManagePanel::ExpenseButton);
    if (incomeButton) incomeButton->onClick.Connect(this, &KindManagePanel::IncomeButton);
    if (createButton) createButton->onClick.Connect(this, &KindManagePanel::CreateKind);
    if (closeButton) closeButton->onClick.Connect(this, &KindManagePanel::ClosePanel);
}

void KindManagePanel::Init() {
    if (Node* placeholder = empty.get()) placeholder->SetActive(false);
    ChangeKind();
}

void KindManagePanel::ChangeKind() {
    // The direction is static in ChargeManager, so the panel opens with the one last set and the
    // buttons here change it for other users too.
    bool income = ChargeManager::currrntKindType == KindType::Income;
    if (Node* mark = expenseSelect.get()) mark->SetActive(!income);
    if (Node* mark = incomeSelect.get()) mark->SetActive(income);
    if (createText)
        createText->SetText(
            Lang::Tran(income ? "abook_income_class_create" : "abook_expenditure_class_create"));
    UpdateKinds();
}

void KindManagePanel::ExpenseButton() {
    // Set before ChangeKind, which reads the direction from there.
    ChargeManager::currrntKindType = KindType::Expense;
    ChangeKind();
}

void KindManagePanel::IncomeButton() {
    ChargeManager::currrntKindType = KindType::Income;
    ChangeKind();
}

void KindManagePanel::UpdateKinds() {
    KindType type = ChargeManager::currrntKindType;
    ChargeManager* charges = ChargeManager::Instance();
    userExpenseKinds = charges->GetUserKinds(type);
    userWithoutExpenseKinds = charges->GetUserWithouSystemKinds(type);

    ListRows::Show(
        content.get(), ownItemList, userExpenseKinds,
        [type](OwnKindItem& row, const std::shared_ptr<KindItemData>& kind) { row.Init(kind, type); }, "Own");
    // Hidden rows can stay in ownItemList, so it may be longer than the kinds; only rows that
    // stand for a kind are placed.
    size_t own = std::min(ownItemList.size(), userExpenseKinds.size());
    // Own rows take places 0 upward in display order, the same numbers UpdateIndex later stores as
    // kind indexes.
    for (size_t i = 0; i < own; ++i) ownItemList[i]->node()->SetSiblingIndex(static_cast<int>(i));
    MaxHeight = -ROW_HEIGHT;
    // Three kinds give a band from -105 down to -316. The extra 1 keeps the two limits apart for a
    // single kind, at -105 and -106.
    MinHeight = -ROW_HEIGHT * static_cast<float>(userExpenseKinds.size()) - 1;

    ListRows::Show(
        content.get(), withoutItemList, userWithoutExpenseKinds,
        [type](WithoutKindItem& row, int id) { row.Init(id, type); }, "Without");
    // With system kinds to add back, the header goes above the first of them. Without any it
    // follows the last own row, or takes the top when there is no own row either.
    if (!userWithoutExpenseKinds.empty() && !withoutItemList.empty())
        PlaceAbove(moreKinds.get(), withoutItemList.front()->node());
    else if (Node* header = moreKinds.get())
        header->SetSiblingIndex(own == 0 ? 0 : ownItemList[own - 1]->node()->GetSiblingIndex() + 1);
}

void KindManagePanel::CreateKind() {
    UIManager::ShowPanel<CreateKindPanel>();
}

// Takes `i` as the exact place, unlike SetEmpty, which goes one higher: SetEmpty(3) uses place 2,
// and SetEmpty(0) stays at 0.
void KindManagePanel::SetEmptyDefault(int i) {
    if (Node* placeholder = empty.get()) {
        placeholder->SetActive(true);
        placeholder->SetSiblingIndex(i);
    }
}

void KindManagePanel::SetEmpty(int i) {
    if (Node* placeholder = empty.get()) {
        placeholder->SetSiblingIndex(std::max(i - 1, 0));
        placeholder->SetActive(true);
    }
}

void KindManagePanel::DeActiveEmpty() {
    if (Node* placeholder = empty.get()) placeholder->SetActive(false);
    StartRoutine(UpdateIndex(), "UpdateIndex");
}

Routine KindManagePanel::UpdateIndex() {
    // The wait lets sibling changes made in the frame of the drop finish before the places are
    // read.
    co_await NextFrame{};
    ChargeManager* charges = ChargeManager::Instance();
    for (auto& row : ownItemList) {
        // Hidden rows hold no kind of the list.
        if (!row || !row->node()->activeSelf() || !row->kindItemData) continue;
        // Places may have gaps where other nodes sit between rows; that does no harm, as the
        // indexes only serve to order the kinds.
        charges->SetKindIndex(row->kindItemData, row->node()->GetSiblingIndex());
    }
    // Saving comes after the loop, so one drop costs one write, and the entry screen is rebuilt
    // from the new order.
    charges->SaveData();
    RebuildEntryScreen();
}

void KindManagePanel::OnClosePanel() {
    UIPanelBase::OnClosePanel();
    // The direction can change here without a drop, so closing rebuilds the entry screen as well.
    RebuildEntryScreen();
}

void KindManagePanel::RebuildEntryScreen() {
    if (auto* screen = UIManager::GetUIPanel<ChargeMainPanel>(true)) screen->UpdateKinds();
}
