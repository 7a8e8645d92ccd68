#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/ui/EventHandlers.h"

// A drag handle: held from the drag's beginning to its end. The drag begins with the first move,
// so the element under the handle does not follow the pointer before the handle takes it.
class ButtonHold : public platform::Component,
                   public platform::InitializePotentialDragHandler,
                   public platform::BeginDragHandler,
                   public platform::DragHandler,
                   public platform::EndDragHandler {
    PLATFORM_COMPONENT(ButtonHold)
public:
    bool isHold{false};
    platform::Signal<> onHoldStart;
    platform::Signal<> onHoldEnd;

    void OnInitializePotentialDrag(platform::PointerEventData& data) override;
    void OnBeginDrag(const platform::PointerEventData& data) override;
    void OnDrag(const platform::PointerEventData&) override {}
    void OnEndDrag(const platform::PointerEventData& data) override;

protected:
    void Start() override { isHold = false; }
    void OnDisable() override;
};
