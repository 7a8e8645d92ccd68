/*
 * Turns anchors, pivot, size delta, rotation and scale into rectangles and matrices, and solves
 * the reverse way from a world placement. No derived result is stored: rect and WorldMatrix climb
 * through the parents on each call, so a parent's change shows at once. The property setters
 * compare first and report through Changed only when a value differs. Local space has the pivot at
 * its origin, placed in the parent at the anchor reference plus the anchored position.
 */
#include "platform/core/RectTransform.h"

#include "platform/core/Node.h"

namespace platform {

void RectTransform::Changed() {
    m_node.OnTransformChanged();
}

void RectTransform::SetAnchorMin(Vec2 v) {
    if (m_anchorMin == v) return;
    m_anchorMin = v;
    Changed();
}

void RectTransform::SetAnchorMax(Vec2 v) {
    if (m_anchorMax == v) return;
    m_anchorMax = v;
    Changed();
}

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    if (m_anchorMin == min && m_anchorMax == max) return;
    m_anchorMin = min;
    m_anchorMax = max;
    Changed();
}

void RectTransform::SetPivot(Vec2 v) {
    if (m_pivot == v) return;
    m_pivot = v;
    Changed();
}

void RectTransform::SetAnchoredPosition(Vec2 v) {
    if (m_anchoredPosition == v) return;
    m_anchoredPosition = v;
    Changed();
}

void RectTransform::SetSizeDelta(Vec2 v) {
    if (m_sizeDelta == v) return;
    m_sizeDelta = v;
    Changed();
}

void RectTransform::SetLocalEulerAngles(Vec3 v) {
    // Normalized before comparing, so setting -90 on a node at 270 counts as no change.
    Vec3 n{math::NormalizeDegrees(v.x), math::NormalizeDegrees(v.y), math::NormalizeDegrees(v.z)};
    if (m_euler == n) return;
    m_euler = n;
    Changed();
}

void RectTransform::SetLocalScale(Vec3 v) {
    if (m_scale == v) return;
    m_scale = v;
    Changed();
}

Rect RectTransform::ParentRect() const {
    Node* parent = m_node.parent();
    if (!parent) return {};
    return parent->rectTransform().rect();
}

Rect RectTransform::rect() const {
    Rect p = ParentRect();
    // Anchor span plus delta: anchors 0 to 1 in a parent 800 wide with delta -20 give 780, and a
    // pivot of 0.5 puts x at -390. Without a parent the size is the delta alone.
    Vec2 size{(m_anchorMax.x - m_anchorMin.x) * p.width + m_sizeDelta.x,
              (m_anchorMax.y - m_anchorMin.y) * p.height + m_sizeDelta.y};
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

Vec2 RectTransform::AnchorReference() const {
    Rect p = ParentRect();
    Vec2 lo{p.x + p.width * m_anchorMin.x, p.y + p.height * m_anchorMin.y};
    Vec2 hi{p.x + p.width * m_anchorMax.x, p.y + p.height * m_anchorMax.y};
    return {lo.x + (hi.x - lo.x) * m_pivot.x, lo.y + (hi.y - lo.y) * m_pivot.y};
}

Vec2 RectTransform::offsetMin() const {
    return m_anchoredPosition - m_sizeDelta.Scale(m_pivot);
}

Vec2 RectTransform::offsetMax() const {
    return m_anchoredPosition + m_sizeDelta.Scale(Vec2{1 - m_pivot.x, 1 - m_pivot.y});
}

void RectTransform::SetOffsetMin(Vec2 v) {
    // Read before anything is written, so the opposite corner stays put. With position 10, delta
    // 100 and pivot 0.5 the offsets are -40 and 60; setting the lower to -20 gives delta 80 and
    // position 20.
    Vec2 max = offsetMax();
    Vec2 size = max - v;
    SetSizeDelta(size);
    SetAnchoredPosition(v + size.Scale(m_pivot));
}

void RectTransform::SetOffsetMax(Vec2 v) {
    Vec2 min = offsetMin();
    Vec2 size = v - min;
    SetSizeDelta(size);
    SetAnchoredPosition(min + size.Scale(m_pivot));
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    Rect p = ParentRect();
    Vec2 d = m_sizeDelta;
    // The anchors' share comes off first: for a width of 300 with anchors spanning half of an 800
    // wide parent, the delta becomes -100.
    if (axis == Axis::Horizontal)
        d.x = size - (m_anchorMax.x - m_anchorMin.x) * p.width;
    else
        d.y = size - (m_anchorMax.y - m_anchorMin.y) * p.height;
    SetSizeDelta(d);
}

void RectTransform::Stretch() {
    SetAnchors({0, 0}, {1, 1});
    SetSizeDelta({0, 0});
    SetAnchoredPosition({0, 0});
}

Vec3 RectTransform::localPosition() const {
    Vec2 p = AnchorReference() + m_anchoredPosition;
    return {p.x, p.y, m_z};
}

void RectTransform::SetLocalPosition(Vec3 p) {
    Vec2 anchored = p.xy() - AnchorReference();
    if (anchored == m_anchoredPosition && p.z == m_z) return;
    m_anchoredPosition = anchored;
    m_z = p.z;
    Changed();
}

Affine2D RectTransform::LocalMatrix() const {
    Vec3 p = localPosition();
    // Right to left, scale applies first, then rotation, then the move; only the z angle enters
    // the 2D map.
    return Affine2D::Translation(p.xy()) * Affine2D::Rotation(m_euler.z) *
           Affine2D::Scaling({m_scale.x, m_scale.y});
}

Affine2D RectTransform::WorldMatrix() const {
    Node* parent = m_node.parent();
    if (!parent) return LocalMatrix();
    return parent->rectTransform().WorldMatrix() * LocalMatrix();
}

Vec3 RectTransform::position() const {
    Affine2D m = WorldMatrix();
    float z = m_z;
    // Depth is a plain sum up the tree, untouched by scale or rotation; SetPosition subtracts the
    // parent's sum to match.
    for (Node* p = m_node.parent(); p; p = p->parent()) z += p->rectTransform().m_z;
    return {m.tx, m.ty, z};
}

void RectTransform::SetPosition(Vec3 world) {
    Node* parent = m_node.parent();
    if (!parent) {
        SetLocalPosition(world);
        return;
    }
    Vec2 local = parent->rectTransform().InverseTransformPoint(world.xy());
    float parentZ = parent->rectTransform().position().z;
    SetLocalPosition({local.x, local.y, world.z - parentZ});
}

Vec3 RectTransform::lossyScale() const {
    Vec3 s = m_scale;
    for (Node* p = m_node.parent(); p; p = p->parent()) {
        Vec3 ps = p->rectTransform().m_scale;
        s = {s.x * ps.x, s.y * ps.y, s.z * ps.z};
    }
    return s;
}

void RectTransform::GetWorldCorners(Vec2 out[4]) const {
    Rect r = rect();
    Affine2D m = WorldMatrix();
    out[0] = m.Apply({r.xMin(), r.yMin()});
    out[1] = m.Apply({r.xMin(), r.yMax()});
    out[2] = m.Apply({r.xMax(), r.yMax()});
    out[3] = m.Apply({r.xMax(), r.yMin()});
}

Rect RectTransform::WorldRect() const {
    Vec2 c[4];
    GetWorldCorners(c);
    Vec2 lo = c[0], hi = c[0];
    // A rotated rectangle yields its enclosing box: 100 by 100 at 45 degrees gives about 141 on a
    // side.
    for (auto& p : c) {
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

void RectTransform::SetFromWorld(const Affine2D& world, float worldZ) {
    Node* parent = m_node.parent();
    Affine2D local = parent ? parent->rectTransform().WorldMatrix().Inverse() * world : world;
    float parentZ = parent ? parent->rectTransform().position().z : 0;
    float sx = std::sqrt(local.a * local.a + local.b * local.b);
    // A mirrored node stays mirrored along x rather than turning half round and flipping y.
    if (m_scale.x < 0) sx = -sx;
    // For negative sx the axis is flipped back first: a node with scale (-1, 1) and no turn reads
    // as angle 0, not 180.
    float angle =
        sx < 0 ? std::atan2(-local.b, -local.a) * kRad2Deg : std::atan2(local.b, local.a) * kRad2Deg;
    // The determinant is the product of both scales: scales 2 and 3 turned by 90 degrees give 6,
    // so sy is 3. A zero sx gives sy 0 instead of a division by zero.
    float sy = sx != 0 ? local.Determinant() / sx : 0;
    m_euler = {m_euler.x, m_euler.y, math::NormalizeDegrees(angle)};
    m_scale = {sx, sy, m_scale.z};
    m_anchoredPosition = Vec2{local.tx, local.ty} - AnchorReference();
    m_z = worldZ - parentZ;
    Changed();
}

}  // namespace platform
