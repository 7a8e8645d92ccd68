#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/ui/EventHandlers.h"

// Press and hold: a press kept for `holdDelayTime` seconds raises onButtonHold once, and its
// release (or the pointer leaving) then raises onButtonHoldOver.
class UIButtonHold : public platform::Component,
                     public platform::PointerDownHandler,
                     public platform::PointerUpHandler,
                     public platform::PointerExitHandler {
    PLATFORM_COMPONENT(UIButtonHold)
public:
    float holdDelayTime{1.5f};
    platform::Signal<> onButtonHold;
    platform::Signal<> onButtonHoldOver;
    bool isHoldStart{false};
    bool isHoldFinish{false};
    bool IsDown{false};
    float lastDownTime{0};

    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnPointerUp(const platform::PointerEventData& data) override;
    void OnPointerExit(const platform::PointerEventData& data) override;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Update() override;

private:
    void Release();
};
