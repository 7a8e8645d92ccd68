/*
 * Shows one selectable icon and keeps its mark in step with the choice. A tap does not mark the
 * cell directly: it raises UIMessage::OnSelectKindIcon with the cell's id, and each listening
 * cell, the tapped one included, compares that id with its own. One signal thus sets the new mark
 * and clears the old one.
 */
#include "accountbook/CreateKindItem.h"

#include "accountbook/KindIcon.h"
#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(CreateKindItem);

void CreateKindItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("iocn", iocn);
    v.Field("select", select);
    v.Field("button", button);
}

void CreateKindItem::Awake() {
    if (button) button->onClick.Connect(this, &CreateKindItem::OnSelect);
}

// Listening begins here, so a choice raised before Start does not reach this cell.
void CreateKindItem::Start() {
    m_selectToken = UIMessage::OnSelectKindIcon.Connect(this, &CreateKindItem::OnSelectKindIcon);
}

void CreateKindItem::OnDestroy() {
    UIMessage::OnSelectKindIcon.Disconnect(m_selectToken);
}

// A null row gives id 0 and an empty icon name. The mark is cleared because the cell may have been
// the chosen one before.
void CreateKindItem::Init(const std::shared_ptr<DataCreateKind>& createKind) {
    kindID = createKind ? createKind->id : 0;
    KindIcon::Show(iocn.get(), createKind ? createKind->icon : std::string{}, ICON_SCALE);
    if (Node* mark = select.get()) mark->SetActive(false);
}

void CreateKindItem::OnSelect() {
    UIMessage::OnSelectKindIcon.Raise(kindID);
}

void CreateKindItem::OnSelectKindIcon(int iconID) {
    if (Node* mark = select.get()) mark->SetActive(iconID == kindID);
}
