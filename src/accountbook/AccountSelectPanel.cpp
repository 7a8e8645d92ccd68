/*
 * Fills the list with a row for each account book and opens the editor for a new book or the
 * current one. Init makes sure of the row template and hands over to UpdateAccount, which is also
 * called after a deletion and reads the books from ChargeManager again. A row closes the panel
 * through the callback it is given here.
 */
#include "accountbook/AccountSelectPanel.h"

#include "accountbook/AccountItem.h"
#include "accountbook/ChargeManager.h"
#include "accountbook/CreateAccountBookPanel.h"
#include "framework/ListRows.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AccountSelectPanel);

void AccountSelectPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("scrollView", scrollView);
    v.Field("createButton", createButton);
    v.Field("editButton", editButton);
    v.Field("closeButton", closeButton);
}

void AccountSelectPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (createButton) createButton->onClick.Connect(this, &AccountSelectPanel::ShowCreatePanel);
    if (editButton) editButton->onClick.Connect(this, &AccountSelectPanel::ShowEditPanel);
    if (closeButton) closeButton->onClick.Connect(this, &AccountSelectPanel::ClosePanel);
}

void AccountSelectPanel::Init() {
    if (!accountItem) accountItem = ResourcesManager::GetPrefabAsset<AccountItem>();
    UpdateAccount();
}

void AccountSelectPanel::UpdateAccount() {
    // The vector is copied but the books in it are shared, so rows and user data point at the same
    // objects. Without user data the list is empty.
    dataList = ChargeManager::userChargeData ? ChargeManager::userChargeData->AccountBookDatas
                                             : std::vector<std::shared_ptr<AccountBookData>>{};
    // Without a template dataList is already renewed, but the rows stay as they were.
    if (!accountItem) return;
    Node* view = scrollView.get();
    auto close = Bind(this, &AccountSelectPanel::ClosePanel);
    ListRows::Show(content.get(), itemList, dataList,
                   [view, close](AccountItem& row, const std::shared_ptr<AccountBookData>& book) {
                       row.Init(book);
                       row.onChoose = close;
                       ListRows::FitWidth(row.node(), view);
                   });
}

void AccountSelectPanel::ShowCreatePanel() {
    if (auto* editor = UIManager::ShowPanel<CreateAccountBookPanel>()) editor->InitWithData(false);
}

void AccountSelectPanel::ShowEditPanel() {
    // The editor is opened inside the callback, so it appears only when the gate runs it.
    ChargeManager::Instance()->RunThroughPrivateGate([] {
        if (auto* editor = UIManager::ShowPanel<CreateAccountBookPanel>()) editor->InitWithData(true);
    });
}
