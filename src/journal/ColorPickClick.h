#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Signal.h"
#include "platform/ui/EventHandlers.h"

// A press or a drag on the colour picker's hue bar or square: where it is in the rectangle.
class ColorPickClick : public platform::Component,
                       public platform::PointerDownHandler,
                       public platform::BeginDragHandler,
                       public platform::DragHandler {
    PLATFORM_COMPONENT(ColorPickClick)
public:
    platform::Signal<ColorPickClick*> Click;
    // The last pointer position in this rectangle's local space, z 0.
    platform::Vec3 ClickPoint{};

    void OnPointerDown(const platform::PointerEventData& data) override;
    void OnBeginDrag(const platform::PointerEventData& data) override;
    void OnDrag(const platform::PointerEventData& data) override;

private:
    void Take(const platform::PointerEventData& data);
};
