/*
 * Gives each list row its wallet and wires the buttons that open the creation panel or close this
 * one. Init goes straight to UpdateWallets, which fetches the wallets again and passes them to
 * ListRows together with itemList, the rows held by the panel.
 */
#include "accountbook/WalletSelectPanel.h"

#include "accountbook/ChargeManager.h"
#include "accountbook/CreateWalletPanel.h"
#include "accountbook/WalletItem.h"
#include "framework/ListRows.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(WalletSelectPanel);

void WalletSelectPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("scrollView", scrollView);
    v.Field("createButton", createButton);
    v.Field("closeButton", closeButton);
}

void WalletSelectPanel::OnCreated() {
    UIPanelBase::OnCreated();
    // Either button may be absent from the template; its click is then left unconnected.
    if (createButton) createButton->onClick.Connect(this, &WalletSelectPanel::ShowCreatePanel);
    if (closeButton) closeButton->onClick.Connect(this, &WalletSelectPanel::ClosePanel);
}

void WalletSelectPanel::Init() {
    UpdateWallets();
}

void WalletSelectPanel::UpdateWallets() {
    // The whole list is replaced, so calling this again picks up added or deleted wallets.
    dataList = ChargeManager::Instance()->GetWalletsByAccountId(-1);
    Node* view = scrollView.get();
    ListRows::Show(content.get(), itemList, dataList,
                   [view](WalletItem& row, const std::shared_ptr<WalletData>& wallet) {
                       row.Init(wallet);
                       ListRows::FitWidth(row.node(), view);
                   });
}

void WalletSelectPanel::ShowCreatePanel() {
    UIManager::ShowPanel<CreateWalletPanel>();
}
