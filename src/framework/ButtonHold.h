#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class RectTransform;
}

// A drag handle: tells when a drag on it begins and ends; the moves themselves are read by whoever
// listens.
class ButtonHold : public platform::Component,
                   public platform::BeginDragHandler,
                   public platform::DragHandler,
                   public platform::EndDragHandler {
    PLATFORM_COMPONENT(ButtonHold)
public:
    bool isHold{false};
    platform::RectTransform* rectTransform_{nullptr};
    platform::Signal<> onHoldStart;
    platform::Signal<> onHoldEnd;

    void OnBeginDrag(const platform::PointerEventData& data) override;
    void OnDrag(const platform::PointerEventData& data) override;
    void OnEndDrag(const platform::PointerEventData& data) override;

protected:
    void Start() override;
};
