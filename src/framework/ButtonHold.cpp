#include "framework/ButtonHold.h"

#include "platform/core/Node.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ButtonHold);

void ButtonHold::Start() {
    isHold = false;
    rectTransform_ = &node()->rectTransform();
}

void ButtonHold::OnBeginDrag(const PointerEventData&) {
    isHold = true;
    onHoldStart.Raise();
}

void ButtonHold::OnDrag(const PointerEventData&) {}

void ButtonHold::OnEndDrag(const PointerEventData&) {
    isHold = false;
    onHoldEnd.Raise();
}
