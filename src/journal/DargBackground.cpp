#include "journal/DargBackground.h"

#include "journal/NotepadManager.h"
#include "platform/assets/FieldVisitor.h"

PLATFORM_REGISTER_COMPONENT(DargBackground);

void DargBackground::VisitFields(platform::FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("enableDrag", enableDrag);
}

void DargBackground::OnPointerEnter(const platform::PointerEventData&) {
    NotepadManager::Instance()->canMove = enableDrag;
}

void DargBackground::OnPointerExit(const platform::PointerEventData&) {
    NotepadManager::Instance()->canMove = false;
}
