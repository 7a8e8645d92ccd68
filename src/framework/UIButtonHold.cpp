/*
 * Turns pointer events into a pair of hold signals. A press stores its time, Update polls the
 * elapsed time each frame, and Release ends the press for both pointer-up and exit. IsDown and
 * isHoldStart carry the state between these calls.
 */
#include "framework/UIButtonHold.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Runtime.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(UIButtonHold);

void UIButtonHold::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("holdDelayTime", holdDelayTime);
}

void UIButtonHold::OnPointerDown(const PointerEventData&) {
    IsDown = true;
    lastDownTime = static_cast<float>(Time::time());
    isHoldStart = false;
    isHoldFinish = false;
}

void UIButtonHold::Update() {
    // isHoldStart stays set until the next press, which limits a long press to one signal.
    if (!IsDown || isHoldStart) return;
    if (static_cast<float>(Time::time()) - lastDownTime < holdDelayTime) return;
    isHoldStart = true;
    onButtonHold.Raise();
}

void UIButtonHold::OnPointerUp(const PointerEventData&) {
    Release();
}

void UIButtonHold::OnPointerExit(const PointerEventData&) {
    Release();
}

void UIButtonHold::Release() {
    // An exit after the release is not a second release.
    if (!IsDown) return;
    IsDown = false;
    // A release after 1 second of a 1.5 second delay ends here, so no listener gets an end without
    // a start.
    if (!isHoldStart) return;
    isHoldFinish = true;
    onButtonHoldOver.Raise();
}
