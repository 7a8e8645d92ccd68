/*
 * Shows one kind and hands it to ChargeManager when tapped. The cells hold no references to each
 * other: each clears its mark on OnSetChargeKind and OnAddCharge, and the tapped one sets its own
 * afterwards. Both subscriptions last from Awake to OnDestroy, so hidden cells are cleared as
 * well.
 */
#include "accountbook/MainPanelKindItem.h"

#include "accountbook/ChargeManager.h"
#include "accountbook/KindIcon.h"
#include "data/Lang.h"
#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(MainPanelKindItem);

void MainPanelKindItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("m_name", m_name);
    v.Field("m_icon", m_icon);
    v.Field("m_selectImage", m_selectImage);
    v.Field("m_button", m_button);
}

void MainPanelKindItem::Awake() {
    m_setKindToken = UIMessage::OnSetChargeKind.Connect(this, [this] { ShowClick(false); });
    m_addChargeToken = UIMessage::OnAddCharge.Connect(this, [this] { ShowClick(false); });
    if (m_button) m_button->onClick.Connect(this, &MainPanelKindItem::OnClick);
}

void MainPanelKindItem::OnDestroy() {
    UIMessage::OnSetChargeKind.Disconnect(m_setKindToken);
    UIMessage::OnAddCharge.Disconnect(m_addChargeToken);
}

void MainPanelKindItem::Init(std::shared_ptr<KindItemData> data) {
    kindData = std::move(data);
    // Without data the cell keeps its former look and visibility, and OnClick ignores taps.
    if (!kindData) return;
    // A system kind is stored by its key; custom names are the user's own words.
    if (m_name) m_name->SetText(kindData->isSystem ? Lang::Tran(kindData->kindName) : kindData->kindName);
    node()->SetActive(true);
    // A reused cell may still carry the mark of the kind it showed before.
    ShowClick(false);
    KindIcon::Show(m_icon.get(), KindIcon::IconName(*kindData), ICON_SCALE);
}

void MainPanelKindItem::OnClick() {
    if (!kindData) return;
    // Passes the stored name, not the translated text on the cell; isSystem tells whether that
    // name is a key.
    ChargeManager::Instance()->SetKind(kindData->kindName, KindIcon::IconName(*kindData), kindData->isSystem);
    // Must follow SetKind: choosing a kind clears the marks of all cells, so a mark set earlier
    // would be lost.
    ShowClick(true);
}

void MainPanelKindItem::ShowClick(bool flag) {
    if (Node* mark = m_selectImage.get()) mark->SetActive(flag);
}
