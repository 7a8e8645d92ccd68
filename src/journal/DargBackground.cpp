#include "journal/DargBackground.h"

#include "journal/NotepadManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/PointerEventData.h"

PLATFORM_REGISTER_COMPONENT(DargBackground);

void DargBackground::VisitFields(platform::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("enableDrag", enableDrag);
}

void DargBackground::OnPointerEnter(const platform::PointerEventData& data) {
    m_inside.insert(data.pointerId);
    NotepadManager::Instance()->canMove = enableDrag;
}

void DargBackground::OnPointerExit(const platform::PointerEventData& data) {
    // A finger lifted off the page does not take moving away from the mouse still over it.
    m_inside.erase(data.pointerId);
    if (m_inside.empty()) NotepadManager::Instance()->canMove = false;
}
