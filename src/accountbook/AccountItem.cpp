/*
 * Shows one account book in the list and handles the taps that select, choose or delete it. Init
 * fills the row from its book and the current book id; later changes arrive by two messages, one
 * moving the mark and one refreshing the delete button. Deleting passes a password step for a
 * private book and then a confirm box, before the book is removed and the list filled again.
 */
#include "accountbook/AccountItem.h"

#include "accountbook/AccountBookData.h"
#include "accountbook/AccountCoverItem.h"
#include "accountbook/AccountSelectPanel.h"
#include "accountbook/ChargeManager.h"
#include "data/ConfigManager.h"
#include "data/Lang.h"
#include "framework/MessageBox.h"
#include "framework/ResourcesManager.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AccountItem);

void AccountItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("icon", icon);
    v.Field("m_select", m_select);
    v.Field("m_accountName", m_accountName);
    v.Field("delBtn", delBtn);
    v.Field("levelFrame", levelFrame);
    v.Field("accountLock", accountLock);
    v.Field("chooseButton", chooseButton);
    v.Field("iconButton", iconButton);
}

void AccountItem::Awake() {
    // Connected until OnDestroy, so a row that is switched off still follows the mark. The change
    // message is followed only while the row is enabled.
    m_selectToken = UIMessage::OnSelectAccountBook.Connect(this, &AccountItem::OnSelectAccountBook);
    if (chooseButton) chooseButton->onClick.Connect(this, &AccountItem::OnChoose);
    if (iconButton) iconButton->onClick.Connect(this, &AccountItem::OnClick);
    if (delBtn) delBtn->onClick.Connect(this, &AccountItem::DeleteItem);
}

void AccountItem::OnEnable() {
    m_changeToken = UIMessage::OnChangeAccountbook.Connect(this, &AccountItem::UpdateDeleteStatus);
}

void AccountItem::OnDisable() {
    UIMessage::OnChangeAccountbook.Disconnect(m_changeToken);
}

void AccountItem::OnDestroy() {
    UIMessage::OnSelectAccountBook.Disconnect(m_selectToken);
}

void AccountItem::Init(std::shared_ptr<AccountBookData> data) {
    accountData = std::move(data);
    // A null book leaves the old picture and texts in place. Selecting and deleting then return
    // early, though a tap on chooseButton still runs onChoose.
    if (!accountData) return;
    inited = true;
    auto cover = ConfigManager::dataAccountCovers.Get(accountData->iconID);
    SpritePtr sprite = cover ? ResourcesManager::GetAccountbookBGSprite(cover->icon) : nullptr;
    if (Image* image = icon.get()) {
        image->SetSprite(sprite);
        // Without a cover or a sprite the picture is switched off, so a refilled row does not keep
        // showing an empty or earlier image.
        image->node()->SetActive(sprite != nullptr);
    }
    AccountCoverItem::ShowLevelFrame(levelFrame.get(), sprite);
    if (m_accountName) m_accountName->SetText(accountData->name);
    // Called directly, as no message may follow the filling of the row. inited has to be true by
    // now, or the call returns without setting the mark.
    OnSelectAccountBook(ChargeManager::CurrentAccountBookID());
    if (Node* lock = accountLock.get()) lock->SetActive(accountData->ShowsLock());
    UpdateDeleteStatus();
}

void AccountItem::OnClick() {
    SelectAccountbook();
}

void AccountItem::SelectAccountbook() {
    if (!accountData) return;
    ChargeManager::Instance()->SelectAccountBook(accountData->id);
    // Raised after the selection because UpdateDeleteStatus compares with the current book id;
    // raised earlier, it would test against the previous book.
    UIMessage::OnChangeAccountbook.Raise();
}

void AccountItem::OnChoose() {
    SelectAccountbook();
    if (onChoose) onChoose();
}

void AccountItem::DeleteItem() {
    if (!accountData) return;
    // Every time, whatever the run's unlock says, and without setting it.
    if (accountData->IsPrivate())
        ChargeManager::Instance()->AskPassword(Bind(this, &AccountItem::OnDelete));
    else
        OnDelete();
}

void AccountItem::OnDelete() {
    if (!accountData) return;
    // The box holds its own pointer, so it deletes the book it named even if this row has been
    // given another one before the answer.
    auto asked = accountData;
    UIManager::ShowMessage(MessageBoxStyle::Confirm, Lang::Tran("tip_delete"),
                           Lang::Tran("alert_delete_accountbook", asked->name, asked->name),
                           Bind(this, [asked] {
                               ChargeManager::Instance()->DeleteAccountBook(asked);
                               if (auto* list = UIManager::GetUIPanel<AccountSelectPanel>(true))
                                   list->UpdateAccount();
                           }));
}

void AccountItem::UpdateDeleteStatus() {
    if (!delBtn || !accountData) return;
    int id = accountData->id;
    // With book 3 current, the rows of books 0 and 3 hide the button and the row of book 2 shows
    // it.
    delBtn->node()->SetActive(id != 0 && id != ChargeManager::CurrentAccountBookID());
}

void AccountItem::OnSelectAccountBook(int bookID) {
    if (!inited || !accountData) return;
    if (Node* mark = m_select.get()) mark->SetActive(bookID == accountData->id);
}
