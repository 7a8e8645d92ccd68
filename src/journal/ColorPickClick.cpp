/*
 * Turns presses and drags into a local point and raises Click with it.
 */
#include "journal/ColorPickClick.h"

#include "platform/core/Node.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ColorPickClick);

void ColorPickClick::OnPointerDown(const PointerEventData& data) {
    Take(data);
}

void ColorPickClick::OnBeginDrag(const PointerEventData& data) {
    Take(data);
}

void ColorPickClick::OnDrag(const PointerEventData& data) {
    Take(data);
}

void ColorPickClick::Take(const PointerEventData& data) {
    Vec2 local{};
    // When the position cannot be converted, the last point stays and no signal is raised.
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rectTransform(), data.position, local))
        return;
    // The point is stored before the signal because listeners read it from the sender. It is not
    // clamped here; ColorPickPanel does that itself.
    ClickPoint = {local.x, local.y, 0};
    Click.Raise(this);
}
