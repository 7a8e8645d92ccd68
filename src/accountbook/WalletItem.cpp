/*
 * Shows one wallet as a row and deletes it after a confirmation. Init keeps the record and leaves
 * the drawing to AccountWalletItem; the delete button opens a message box whose callback removes
 * the wallet through ChargeManager and then refreshes the selection panel.
 */
#include "accountbook/WalletItem.h"

#include "accountbook/AccountWalletItem.h"
#include "accountbook/ChargeManager.h"
#include "accountbook/WalletData.h"
#include "accountbook/WalletSelectPanel.h"
#include "data/Lang.h"
#include "framework/MessageBox.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(WalletItem);

void WalletItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("m_walletIcon", m_walletIcon);
    v.Field("m_walletName", m_walletName);
    v.Field("m_walletNum", m_walletNum);
    v.Field("deleteButton", deleteButton);
}

void WalletItem::Awake() {
    if (deleteButton) deleteButton->onClick.Connect(this, &WalletItem::DeleteItem);
}

void WalletItem::Init(std::shared_ptr<WalletData> data) {
    walletData = std::move(data);
    // A null record leaves the previous icon and texts in place, but DeleteItem then does nothing.
    if (walletData)
        AccountWalletItem::Show(m_walletIcon.get(), m_walletName.get(), m_walletNum.get(), *walletData);
}

void WalletItem::DeleteItem() {
    if (!walletData) return;
    // The wallet asked about is the one deleted, whatever the row shows by the answer.
    auto asked = walletData;
    UIManager::ShowMessage(MessageBoxStyle::Confirm, Lang::Tran("tip_delete"),
                           Lang::Tran("alert_delete_wallet", asked->name, asked->name), Bind(this, [asked] {
                               // Runs on the answer, not on the click. Deletion comes first so
                               // that the refreshed list no longer contains the wallet.
                               ChargeManager::Instance()->DeleteWallet(asked);
                               // The panel may be absent by then; the deletion stands and only the
                               // refresh is skipped.
                               if (auto* list = UIManager::GetUIPanel<WalletSelectPanel>(true))
                                   list->UpdateWallets();
                           }));
}
