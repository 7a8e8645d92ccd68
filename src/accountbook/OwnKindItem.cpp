/*
 * Shows one kind in the manager's list and lets it be deleted or dragged to another position. Init
 * binds the record, measures the list and hooks the handle's callbacks. A drag then goes through
 * begin, move and end: the row leaves the layout, follows the pointer while the panel's
 * placeholder marks the target, and finally takes the position kept in `sibling`. m_dragging ties
 * the three steps together, so moves and ends without an accepted begin are ignored.
 */
#include "accountbook/OwnKindItem.h"

#include <cmath>

#include "accountbook/ChargeManager.h"
#include "accountbook/KindIcon.h"
#include "accountbook/KindItemData.h"
#include "accountbook/KindManagePanel.h"
#include "accountbook/OwnKindDrag.h"
#include "data/Lang.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Text.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(OwnKindItem);

void OwnKindItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("kindText", kindText);
    v.Field("icon", icon);
    v.Field("drag", drag);
    v.Field("deleteButton", deleteButton);
}

void OwnKindItem::Awake() {
    if (deleteButton) deleteButton->onClick.Connect(this, &OwnKindItem::DeleteItem);
}

// The row must already lie under its list and panel, because both are looked up through its
// parents here. Calling it again rebinds the row to another record.
void OwnKindItem::Init(std::shared_ptr<KindItemData> data, KindType kindType) {
    kindItemData = std::move(data);
    kind = kindType;
    Node* list = node()->parent();
    rect = list;
    if (auto* layout = list ? list->GetComponent<VerticalLayoutGroup>() : nullptr) {
        topPadding = layout->padding().top;
        spacing = layout->spacing();
    }
    height = node()->rectTransform().sizeDelta().y;
    kindManagePanel = node()->GetComponentInParent<KindManagePanel>();
    if (kindItemData) {
        const KindItemData& k = *kindItemData;
        // System kinds store a language key as their name; the user's own names are shown as
        // typed.
        if (kindText) kindText->SetText(k.isSystem ? Lang::Tran(k.kindName) : k.kindName);
        KindIcon::Show(icon.get(), KindIcon::IconName(k), ICON_SCALE);
    }
    if (OwnKindDrag* relay = drag.get()) {
        relay->onBeginDrag = Bind(this, &OwnKindItem::OnBeginDrag);
        relay->onDrag = Bind(this, &OwnKindItem::OnDrag);
        relay->onEndDrag = Bind(this, &OwnKindItem::OnEndDrag);
    }
}

void OwnKindItem::DeleteItem() {
    if (!kindItemData) return;
    ChargeManager::Instance()->DeleteKind(kindItemData, kind);
    // The panel rebuilds its view after the deletion, so it has to come second.
    if (KindManagePanel* panel = kindManagePanel.get()) panel->UpdateKinds();
}

bool OwnKindItem::PointerInList(const PointerEventData& data, Vec2& local) const {
    Node* list = rect.get();
    return list && RectTransformUtility::ScreenPointToLocalPointInRectangle(list->rectTransform(),
                                                                            data.position, local);
}

void OwnKindItem::LeaveLayout(bool leave) {
    auto* element = node()->GetComponent<LayoutElement>();
    // The element is added on first use and found again on later drags.
    if (!element) element = node()->AddComponent<LayoutElement>();
    element->SetIgnoreLayout(leave);
}

void OwnKindItem::OnBeginDrag(const PointerEventData& data) {
    Vec2 pointer;
    if (!PointerInList(data, pointer)) return;
    // Keeps the row from jumping to the pointer: with the row at y -100 and the pointer at -90 the
    // offset is -10, so a pointer at -150 puts the row at -160.
    dragDeltaPos = {0, node()->rectTransform().localPosition().y - pointer.y, 0};
    // A drag that ends without moving puts the row back where it was.
    sibling = node()->GetSiblingIndex();
    if (KindManagePanel* panel = kindManagePanel.get()) panel->SetEmptyDefault(sibling);
    // While in the layout the row would have its position set by the list, which would fight the
    // drag.
    LeaveLayout(true);
    m_dragging = true;
}

void OwnKindItem::OnDrag(const PointerEventData& data) {
    Vec2 pointer;
    KindManagePanel* panel = kindManagePanel.get();
    // The row pitch, height plus spacing, is a divisor below and must be positive.
    if (!m_dragging || !panel || height + spacing <= 0 || !PointerInList(data, pointer)) return;
    float p = pointer.y;
    // Outside these bounds, ends included, the row stops following and `sibling` keeps its last
    // value, so a release there still lands on the last marked position.
    if (!(panel->MinHeight < p && p < panel->MaxHeight)) return;
    auto& transform = node()->rectTransform();
    Vec3 at = transform.localPosition();
    // Only y follows the pointer; the row stays in its column.
    transform.SetLocalPosition({at.x, p + dragDeltaPos.y, at.z});
    float rowY = transform.localPosition().y;
    sibling = -static_cast<int>(std::trunc((rowY - topPadding + dragDeltaPos.y) / (height + spacing)));
    panel->SetEmpty(sibling);
}

void OwnKindItem::OnEndDrag(const PointerEventData&) {
    if (!m_dragging) return;
    m_dragging = false;
    dragDeltaPos = {};
    if (KindManagePanel* panel = kindManagePanel.get()) panel->DeActiveEmpty();
    // The new position is set before the row rejoins the layout, so the list arranges it there at
    // once.
    node()->SetSiblingIndex(sibling);
    LeaveLayout(false);
}
