/*
 * Shows one page as a result row and turns a tap into a report to the search through onSelect. The
 * mark node's active state is the row's whole selection state; no separate flag is kept.
 */
#include "journal/NoteSearchItem.h"

#include "framework/TimeUtil.h"
#include "journal/UserNotepadData.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(NoteSearchItem);

void NoteSearchItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("select", select);
    v.Field("txtName", txtName);
    v.Field("txtDate", txtDate);
    v.Field("selectButton", selectButton);
}

void NoteSearchItem::Awake() {
    if (selectButton) selectButton->onClick.Connect(this, [this] { Select(true); });
}

void NoteSearchItem::UpdateInfo(const std::shared_ptr<UserNotepadData>& data) {
    userData = data;
    if (Node* mark = select.get()) mark->SetActive(false);
    // With no page the mark is already cleared, but the texts keep what they showed before.
    if (!userData) return;
    if (txtName) txtName->SetText(userData->noteName.value_or(""));
    if (txtDate) txtDate->SetText(TimeUtil::ConverLongToString(userData->createTime));
}

bool NoteSearchItem::IsSelected() const {
    Node* mark = select.get();
    return mark && mark->activeSelf();
}

void NoteSearchItem::Select(bool selected) {
    // A second tap on the marked row stops here and does not report its page again. A row without
    // a mark node counts as unselected.
    if (IsSelected() == selected) return;
    if (selected && onSelect) onSelect(userData);
    if (Node* mark = select.get()) mark->SetActive(selected);
}
