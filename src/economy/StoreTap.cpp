/*
 * Switches a store tab between its selected and unselected look. "Hide" plays only if the tab was
 * selected before, so tabs that were not raised stay still.
 */
#include "economy/StoreTap.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Animator.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(StoreTap);

void StoreTap::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("button", button);
    v.Field("animator", animator);
    v.Field("goSelect", goSelect);
}

void StoreTap::SetStatus(bool isSelected) {
    if (animator) {
        if (isSelected)
            animator->Play("Show");
        else if (selected)
            animator->Play("Hide");
    }
    if (goSelect) goSelect->SetActive(isSelected);
    // Stored last, because the "Hide" test above needs the previous state.
    selected = isSelected;
}
