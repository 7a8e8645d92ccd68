/*
 * Maps a number in a range to anchors and pointer positions back to that number. Value changes
 * made through the setters or the pointer pass through Set, which clamps, drops equal values,
 * moves the visuals and then raises the event if asked. The pointer path goes from screen point to
 * local point to a fraction from 0 to 1, and from there to a value.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(Slider);

namespace {
// Returns a reference into the vector, so callers can assign to the chosen axis.
float& On(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
}  // namespace

void Slider::SetMinValue(float v) {
    m_min = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    m_max = v;
    Set(m_value, true);
    // Needed even when the value stays: 5 in 0..10 sits at 0.5, but at 0.25 once the maximum is
    // 20.
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool v) {
    m_wholeNumbers = v;
    Set(m_value, true);
    UpdateVisuals();
}

void Slider::SetDirection(Direction d) {
    m_direction = d;
    UpdateVisuals();
}

float Slider::Clamp(float v) const {
    // The limits may be given in reverse order, while std::clamp needs the lower one first.
    float lo = std::min(m_min, m_max), hi = std::max(m_min, m_max);
    v = std::clamp(v, lo, hi);
    return m_wholeNumbers ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    if (v == m_value) return;
    m_value = v;
    UpdateVisuals();
    if (notify) onValueChanged.Raise(m_value);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero. A reversed one works: from 10 to 0, the value 2 gives
    // -8 / -10 = 0.8.
    if (m_max == m_min) return 0;
    return math::Clamp01((m_value - m_min) / (m_max - m_min));
}

void Slider::SetNormalizedValue(float v) {
    SetValue(math::Lerp(m_min, m_max, math::Clamp01(v)));
}

void Slider::SetFillRect(Node* n) {
    m_fillRect = n;
    UpdateVisuals();
}

void Slider::SetHandleRect(Node* n) {
    m_handleRect = n;
    UpdateVisuals();
}

void Slider::UpdateVisuals() {
    float n = normalizedValue();
    int a = axis();
    if (Node* fill = m_fillRect.get()) {
        Vec2 min{0, 0}, max{1, 1};
        // A reversed fill grows from the far end: at 0.3 it spans 0.7 to 1 instead of 0 to 0.3.
        if (reversed())
            On(min, a) = 1 - n;
        else
            On(max, a) = n;
        fill->rectTransform().SetAnchors(min, max);
    }
    if (Node* handle = m_handleRect.get()) {
        RectTransform& rt = handle->rectTransform();
        // Starts from the present anchors so that the handle keeps its placement across the
        // slider.
        Vec2 min = rt.anchorMin(), max = rt.anchorMax();
        On(min, a) = On(max, a) = reversed() ? 1 - n : n;
        rt.SetAnchors(min, max);
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    Node* area = node();
    if (Node* h = m_handleRect.get(); h && h->parent())
        area = h->parent();
    else if (Node* f = m_fillRect.get(); f && f->parent())
        area = f->parent();
    Vec2 local;
    RectTransform& rt = area->rectTransform();
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(rt, data.position, local)) return;
    Rect r = rt.rect();
    int a = axis();
    float size = a == 0 ? r.width : r.height;
    if (size <= 0) return;
    // With r.x = -50, a width of 200 and local.x = 0, t is 50 / 200 = 0.25, or 0.75 after
    // reversal.
    float t = math::Clamp01(((a == 0 ? local.x - r.x : local.y - r.y)) / size);
    SetNormalizedValue(reversed() ? 1 - t : t);
}

void Slider::OnPointerDown(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnInitializePotentialDrag(PointerEventData& data) {
    data.useDragThreshold = false;
}

void Slider::OnDrag(const PointerEventData& data) {
    if (IsInteractable()) SetFromPointer(data);
}

void Slider::OnEnable() {
    // VisitFields writes the value directly, so it is brought into range here, without raising the
    // event.
    m_value = Clamp(m_value);
    UpdateVisuals();
}

void Slider::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("minValue", m_min);
    v.Field("maxValue", m_max);
    v.Field("wholeNumbers", m_wholeNumbers);
    v.Field("value", m_value);
    v.Field("direction", m_direction);
    v.Field("fillRect", m_fillRect);
    v.Field("handleRect", m_handleRect);
}

}  // namespace platform
