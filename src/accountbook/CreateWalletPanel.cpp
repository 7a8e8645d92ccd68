/*
 * Creates a wallet in two steps within one panel: a list of wallet types, then an editor for the
 * name and the amount. SetType leads from the first step to the second, and BackBtn goes back one
 * step or closes the panel. SaveBtn checks the input, stores the wallet through ChargeManager and
 * refreshes the screens that show wallets.
 */
#include "accountbook/CreateWalletPanel.h"

#include "accountbook/AccountWalletItem.h"
#include "accountbook/ChargeBillPanel.h"
#include "accountbook/ChargeManager.h"
#include "accountbook/MoneyText.h"
#include "accountbook/WalletSelectPanel.h"
#include "data/Lang.h"
#include "framework/MessageBox.h"
#include "framework/UIManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(CreateWalletPanel);

void CreateWalletPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("SelectPanel", SelectPanel);
    v.Field("EditorPanel", EditorPanel);
    v.Field("editorTitle", editorTitle);
    v.Field("editorImage", editorImage);
    v.Field("numInput", numInput);
    v.Field("typeList", typeList);
    v.Field("nameInput", nameInput);
    v.Field("namePlaceHold", namePlaceHold);
    v.Field("typeButtons", typeButtons);
    v.Field("backButton", backButton);
    v.Field("saveButton", saveButton);
}

void CreateWalletPanel::OnCreated() {
    UIPanelBase::OnCreated();
    for (size_t i = 0; i < typeButtons.size(); ++i) {
        // Captured by value, so each button keeps its own number. That number is also the place in
        // typeList, so the buttons and the type names must stand in the same order.
        int index = static_cast<int>(i);
        if (typeButtons[i]) typeButtons[i]->onClick.Connect(this, [this, index] { SetType(index); });
    }
    if (backButton) backButton->onClick.Connect(this, &CreateWalletPanel::BackBtn);
    if (saveButton) saveButton->onClick.Connect(this, &CreateWalletPanel::SaveBtn);
}

void CreateWalletPanel::Init() {
    ShowSelectPanel();
}

void CreateWalletPanel::ShowSelectPanel() {
    if (SelectPanel) SelectPanel->SetActive(true);
    if (EditorPanel) EditorPanel->SetActive(false);
}

void CreateWalletPanel::ShowEditorPanel() {
    if (SelectPanel) SelectPanel->SetActive(false);
    if (EditorPanel) EditorPanel->SetActive(true);
}

void CreateWalletPanel::SetType(int index) {
    // Checked against typeList because the index comes from typeButtons, which may be longer: with
    // four names, index 4 is logged and the current step stays as it is.
    if (index < 0 || index >= static_cast<int>(typeList.size())) {
        Log::Warning("CreateWalletPanel: no wallet type " + std::to_string(index));
        return;
    }
    // The type's index is also the icon number that SaveBtn passes to CreateWallet.
    icon = index;
    AccountWalletItem::ShowWalletIcon(editorImage.get(), index);
    std::string typeName = Lang::Tran(typeList[static_cast<size_t>(index)]);
    if (editorTitle) editorTitle->SetText(typeName);
    // The placeholder does more than prompt: SaveBtn takes it as the wallet's name when none is
    // typed. Both inputs are emptied below, so picking a type again discards what was typed
    // before.
    if (namePlaceHold) namePlaceHold->SetText(typeName);
    if (nameInput) nameInput->SetText("");
    if (numInput) numInput->SetText("");
    ShowEditorPanel();
}

// The editor's own active flag tells which step is showing. Without an editor node the panel
// simply closes.
void CreateWalletPanel::BackBtn() {
    if (EditorPanel && EditorPanel->activeSelf())
        ShowSelectPanel();
    else
        ClosePanel();
}

void CreateWalletPanel::SaveBtn() {
    std::string name = nameInput ? nameInput->text() : std::string{};
    // A wallet left unnamed gets the name of its type, so the warning below appears only when
    // there is no placeholder text either.
    if (name.empty() && namePlaceHold) name = namePlaceHold->text();
    if (name.empty()) {
        UIManager::ShowMessage(MessageBoxStyle::Tip, Lang::Tran("tip_notice"),
                               Lang::Tran("alert_wallet_empty"));
        return;
    }
    // As on the keypad: what does not read as a finite amount is not stored, and the form stays.
    auto amount = MoneyText::Parse(numInput ? numInput->text() : std::string{});
    if (!amount) {
        UIManager::ShowMessage(MessageBoxStyle::Tip, Lang::Tran("tip_notice"),
                               Lang::Tran("alert_wallet_amount"));
        return;
    }
    // No wallet comes back for an amount that is not finite; the form then stays open and no list
    // is refreshed.
    if (!ChargeManager::Instance()->CreateWallet(icon, name, *amount)) return;
    if (auto* list = UIManager::GetUIPanel<WalletSelectPanel>(true)) list->UpdateWallets();
    // The bill screen's wallets are updated only while it is showing its assets.
    if (auto* bill = UIManager::GetUIPanel<ChargeBillPanel>(true); bill && bill->AssetsShown())
        bill->UpdateWallet();
    ClosePanel();
}
