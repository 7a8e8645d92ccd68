/*
 * Positions the content by its anchored position, measuring it against the viewport in the
 * viewport's local space. UpdateBounds takes the measurements, CalculateOffset turns them into the
 * correction that brings the content back to the view's edges, and SetContentPosition applies a
 * move on the enabled axes. Drag and wheel handlers move the content as events arrive; LateUpdate
 * then springs it back or lets it glide, samples the drag's velocity and raises onValueChanged.
 * Bounds must be fresh before an offset is calculated, so the callers refresh them first.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/PointerEventData.h"
#include "platform/ui/RectTransformUtility.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(ScrollRect);

namespace {

float& On(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float At(Vec2 v, int axis) {
    return axis == 0 ? v.x : v.y;
}

// How far content pulled `overStretching` past an edge actually moves: less the further it goes.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    // The factor grows with the pull but stays below 1, so the content never moves a full view
    // size past its edge. In a view of 400, a pull of 200 gives 1 - 1 / 1.275, about 0.216, and
    // moves it about 86.
    float k = 1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1);
    return k * viewSize * (overStretching < 0 ? -1.0f : 1.0f);
}

// A critically damped spring towards `target` (the usual game-programming form).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    // The floor keeps an elasticity of zero from dividing by zero.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2 / smoothTime;
    float x = omega * dt;
    float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * decay;
    float output = target + (change + temp) * decay;
    // A step that reaches or passes the target ends on it with no velocity, so the spring does not
    // swing to the other side.
    if ((target - current > 0) == (output > target)) {
        output = target;
        velocity = dt > 0 ? (output - target) / dt : 0;
    }
    return output;
}

}  // namespace

Node* ScrollRect::viewport() const {
    return m_viewport ? m_viewport.get() : node();
}

void ScrollRect::UpdateBounds() {
    Node* view = viewport();
    Node* content = m_content.get();
    if (!view || !content) return;
    Rect vr = view->rectTransform().rect();
    m_viewBounds = {vr.min(), vr.max()};
    Vec2 corners[4];
    content->rectTransform().GetWorldCorners(corners);
    Affine2D toView = view->rectTransform().WorldMatrix().Inverse();
    Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    Vec2 hi{-lo.x, -lo.y};
    // Content may be rotated or scaled against the view, so its bounds are the smallest upright
    // box around all four corners.
    for (Vec2 c : corners) {
        Vec2 p = toView.Apply(c);
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    // Content smaller than the view counts as view-sized, placed by its pivot.
    Vec2 pivot = content->rectTransform().pivot();
    for (int axis = 0; axis < 2; ++axis) {
        float excess = At(m_viewBounds.size(), axis) - (At(hi, axis) - At(lo, axis));
        if (excess > 0) {
            // The missing size is split by the pivot. For content 300 high in a view of 400 with
            // pivot y 1, the lower edge drops by 100 and the upper one stays, so the content rests
            // at the top.
            On(lo, axis) -= excess * At(pivot, axis);
            On(hi, axis) += excess * (1 - At(pivot, axis));
        }
    }
    m_contentBounds = {lo, hi};
}

Vec2 ScrollRect::CalculateOffset(Vec2 delta) const {
    Vec2 offset{};
    if (m_movementType == MovementType::Unrestricted) return offset;
    Vec2 min = m_contentBounds.min + delta, max = m_contentBounds.max + delta;
    bool axes[2] = {m_horizontal, m_vertical};
    for (int axis = 0; axis < 2; ++axis) {
        if (!axes[axis]) continue;
        // A gap shows when the content's lower edge lies inside the view, or else its upper edge
        // does. With a view of 0 to 400 and content of -600 to 400, a delta of 700 puts the lower
        // edge at 100, and the offset is -100.
        if (At(min, axis) > At(m_viewBounds.min, axis))
            On(offset, axis) = At(m_viewBounds.min, axis) - At(min, axis);
        else if (At(max, axis) < At(m_viewBounds.max, axis))
            On(offset, axis) = At(m_viewBounds.max, axis) - At(max, axis);
    }
    return offset;
}

void ScrollRect::SetContentPosition(Vec2 position) {
    Node* content = m_content.get();
    if (!content) return;
    Vec2 current = content->rectTransform().anchoredPosition();
    // A disabled axis keeps its present value, so callers may pass a position moved on both.
    if (!m_horizontal) position.x = current.x;
    if (!m_vertical) position.y = current.y;
    if (position == current) return;
    content->rectTransform().SetAnchoredPosition(position);
    UpdateBounds();
}

Vec2 ScrollRect::normalizedPosition() {
    // Pending layout can change the content's size, so it runs before the bounds are measured.
    Canvas::ForceUpdateCanvases();
    UpdateBounds();
    Vec2 out{};
    for (int axis = 0; axis < 2; ++axis) {
        float hidden = At(m_contentBounds.size(), axis) - At(m_viewBounds.size(), axis);
        float shown = At(m_viewBounds.min, axis) - At(m_contentBounds.min, axis);
        // With nothing hidden the division would be by about zero, so the result is one end or the
        // other.
        if (hidden <= 0.001f)
            On(out, axis) = shown > 0.001f ? 1.0f : 0.0f;
        else
            On(out, axis) = shown / hidden;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vec2 p) {
    SetNormalizedPosition(p.x, 0);
    SetNormalizedPosition(p.y, 1);
}

void ScrollRect::SetNormalizedPosition(float value, int axis) {
    Node* content = m_content.get();
    if (!content) return;
    Canvas::ForceUpdateCanvases();
    UpdateBounds();
    float hidden = At(m_contentBounds.size(), axis) - At(m_viewBounds.size(), axis);
    // The inverse of normalizedPosition: for a view starting at 0 with 600 hidden, 0.25 puts the
    // content's lower edge at -150.
    float wantedMin = At(m_viewBounds.min, axis) - value * hidden;
    Vec2 position = content->rectTransform().anchoredPosition();
    float move = wantedMin - At(m_contentBounds.min, axis);
    if (std::abs(move) > 0.01f) {
        On(position, axis) += move;
        content->rectTransform().SetAnchoredPosition(position);
        UpdateBounds();
    }
    // Leftover velocity would carry the content away from the position just set.
    On(m_velocity, axis) = 0;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press halts a glide even when no drag follows.
    m_velocity = {};
}

void ScrollRect::OnBeginDrag(const PointerEventData& data) {
    if (!isActiveAndEnabled() || !m_content) return;
    UpdateBounds();
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport()->rectTransform(), data.position,
                                                                  m_pointerStart))
        return;
    // OnDrag works from these two starting points rather than from the last event, so rounding and
    // rubber resistance do not build up over the drag.
    m_contentStart = m_content->rectTransform().anchoredPosition();
    m_dragging = true;
}

void ScrollRect::OnDrag(const PointerEventData& data) {
    if (!m_dragging || !isActiveAndEnabled() || !m_content) return;
    Vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewport()->rectTransform(), data.position,
                                                                  local))
        return;
    UpdateBounds();
    Vec2 position = m_contentStart + (local - m_pointerStart);
    Vec2 offset = CalculateOffset(position - m_content->rectTransform().anchoredPosition());
    // The offset first takes the content all the way back to its edge; elastic movement then
    // returns the damped part of the pull. In a view of 400, an offset of -200 leaves the content
    // about 86 past the edge.
    position += offset;
    if (m_movementType == MovementType::Elastic) {
        for (int axis = 0; axis < 2; ++axis)
            if (At(offset, axis) != 0)
                On(position, axis) -= RubberDelta(At(offset, axis), At(m_viewBounds.size(), axis));
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(const PointerEventData&) {
    m_dragging = false;
}

void ScrollRect::OnScroll(const PointerEventData& data) {
    if (!isActiveAndEnabled() || !m_content) return;
    UpdateBounds();
    // Wheel up shows what lies above (or to the left, for a horizontal-only view).
    Vec2 delta{0, -data.scrollDelta * m_scrollSensitivity};
    if (m_horizontal && !m_vertical) delta = {data.scrollDelta * m_scrollSensitivity, 0};
    Vec2 position = m_content->rectTransform().anchoredPosition() + delta;
    // Only clamped movement is corrected here; elastic content may pass its edge and is sprung
    // back by LateUpdate.
    if (m_movementType == MovementType::Clamped)
        position += CalculateOffset(position - m_content->rectTransform().anchoredPosition());
    // Until the end of the next LateUpdate this triples the spring's smoothing time, so the spring
    // resists the wheel less.
    m_scrolling = true;
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    Node* content = m_content.get();
    if (!content) return;
    UpdateBounds();
    // Unscaled time keeps the view moving when the game's time scale is zero.
    float dt = Time::unscaledDeltaTime();
    Vec2 offset = CalculateOffset({});
    Vec2 current = content->rectTransform().anchoredPosition();
    if (!m_dragging && dt > 0 && (offset != Vec2{} || m_velocity != Vec2{})) {
        Vec2 position = current;
        for (int axis = 0; axis < 2; ++axis) {
            if (m_movementType == MovementType::Elastic && At(offset, axis) != 0) {
                float speed = At(m_velocity, axis);
                float smoothTime = m_scrolling ? m_elasticity * 3 : m_elasticity;
                // The present position plus the offset is where the content's edge meets the
                // view's, so that is the spring's target.
                On(position, axis) = SmoothDamp(At(current, axis), At(current, axis) + At(offset, axis),
                                                speed, smoothTime, dt);
                if (std::abs(speed) < 1) speed = 0;
                On(m_velocity, axis) = speed;
            } else if (m_inertia) {
                // The rate is the share of velocity left after one second, whatever the frame
                // rate: 500 at 0.135 becomes 67.5. Speeds below 1 are cut to zero, as the decay
                // alone would hardly ever end.
                float v = At(m_velocity, axis) * std::pow(m_decelerationRate, dt);
                if (std::abs(v) < 1) v = 0;
                On(m_velocity, axis) = v;
                On(position, axis) += v * dt;
            } else {
                On(m_velocity, axis) = 0;
            }
        }
        // A glide may have run past an edge, so clamped movement takes the excess off before the
        // position is applied.
        if (m_movementType == MovementType::Clamped) position += CalculateOffset(position - current);
        SetContentPosition(position);
    }
    if (m_dragging && m_inertia && dt > 0) {
        Vec2 moved = (content->rectTransform().anchoredPosition() - m_prevPosition) / dt;
        // Blending evens out jumpy pointer input before the velocity is used for the glide. A
        // frame of 0.02 seconds moves it a fifth of the way, and one of 0.1 or more takes the new
        // value whole.
        m_velocity = Vec2::Lerp(m_velocity, moved, std::min(1.0f, dt * 10));
    }
    m_scrolling = false;
    // This comes last because it overwrites m_prevPosition, which the velocity sample above still
    // needs from the frame before.
    NotifyIfMoved();
}

void ScrollRect::NotifyIfMoved() {
    Vec2 position = m_content->rectTransform().anchoredPosition();
    bool moved = !m_hasPrev || m_viewBounds != m_prevViewBounds || m_contentBounds != m_prevContentBounds ||
                 position != m_prevPosition;
    m_prevViewBounds = m_viewBounds;
    m_prevContentBounds = m_contentBounds;
    m_prevPosition = position;
    bool first = !m_hasPrev;
    m_hasPrev = true;
    // The first call only records a starting state. The snapshot is stored before raising, so a
    // listener that moves the content is noticed on the next LateUpdate.
    if (moved && !first) onValueChanged.Raise(normalizedPosition());
}

void ScrollRect::OnDisable() {
    // A drag flag left set would keep LateUpdate from springing or gliding once the component is
    // enabled again.
    m_dragging = false;
    m_velocity = {};
}

void ScrollRect::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("content", m_content);
    v.Field("viewport", m_viewport);
    v.Field("horizontal", m_horizontal);
    v.Field("vertical", m_vertical);
    v.Field("movementType", m_movementType);
    v.Field("elasticity", m_elasticity);
    v.Field("inertia", m_inertia);
    v.Field("decelerationRate", m_decelerationRate);
    v.Field("scrollSensitivity", m_scrollSensitivity);
}

}  // namespace platform
