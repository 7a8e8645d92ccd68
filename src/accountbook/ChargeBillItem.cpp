/*
 * Fills a bill row from one charge and deletes that charge on a tap. The bill panel hands in the
 * charge and the edit mode; after a deletion the row looks for the panel among its parents and has
 * it load the month again.
 */
#include "accountbook/ChargeBillItem.h"

#include "accountbook/ChargeBillPanel.h"
#include "accountbook/ChargeItemData.h"
#include "accountbook/ChargeManager.h"
#include "accountbook/KindIcon.h"
#include "accountbook/MoneyText.h"
#include "data/Lang.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ChargeBillItem);

void ChargeBillItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("icon", icon);
    v.Field("kind", kind);
    v.Field("num", num);
    v.Field("note", note);
    v.Field("delBtn", delBtn);
}

void ChargeBillItem::Awake() {
    if (delBtn) delBtn->onClick.Connect(this, &ChargeBillItem::DelBtn);
}

void ChargeBillItem::Init(std::shared_ptr<ChargeItemData> data, bool showDel) {
    chargeData = std::move(data);
    if (!chargeData) return;
    const ChargeItemData& charge = *chargeData;
    if (num)
        num->SetText(MoneyText::Row(ChargeManager::SymbolOf(charge.currency), charge.expense, charge.income));
    KindIcon::Show(icon.get(), charge.kindIcon, ICON_SCALE);
    // A system kind holds a key for Lang to translate; any other kind is shown as written.
    if (kind) kind->SetText(charge.kindIsSystem ? Lang::Tran(charge.kind) : charge.kind);
    // A missing note clears the text, which may still be that of an earlier charge.
    if (note) note->SetText(charge.note.value_or(""));
    ShowDelBtn(showDel);
}

void ChargeBillItem::ShowDelBtn(bool show) {
    if (delBtn) delBtn->node()->SetActive(show);
}

void ChargeBillItem::DelBtn() {
    if (!chargeData) return;
    // Moving the pointer out leaves chargeData null, so a second tap returns above, while the
    // local pointer keeps the charge alive through DelCharge.
    auto deleted = std::move(chargeData);
    ChargeManager::Instance()->DelCharge(deleted);
    if (auto* bill = node()->GetComponentInParent<ChargeBillPanel>()) bill->OnDelCharge();
}
