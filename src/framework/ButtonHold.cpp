#include "framework/ButtonHold.h"

#include "platform/ui/PointerEventData.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ButtonHold);

void ButtonHold::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void ButtonHold::OnBeginDrag(const PointerEventData&) {
    isHold = true;
    onHoldStart.Raise();
}

void ButtonHold::OnEndDrag(const PointerEventData&) {
    if (!isHold) return;
    isHold = false;
    onHoldEnd.Raise();
}

void ButtonHold::OnDisable() {
    // A frame hidden mid-drag gets no end of the drag: the hold ends with it.
    if (!isHold) return;
    isHold = false;
    onHoldEnd.Raise();
}
