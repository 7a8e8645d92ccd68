/*
 * Shows or hides the selection mark of one filter button; without a goSelect node, SetStatus
 * changes nothing.
 */
#include "economy/StoreScrollTap.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(StoreScrollTap);

void StoreScrollTap::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("button", button);
    v.Field("goSelect", goSelect);
}

void StoreScrollTap::SetStatus(bool selected) {
    if (goSelect) goSelect->SetActive(selected);
}
