/*
 * Measures nodes through their world transforms, taking the topmost ancestor as the canvas.
 */
#include "platform/host/NodeGeometry.h"

#include "platform/core/Node.h"

namespace platform {
namespace {

const Node& Root(const Node& node) {
    const Node* root = &node;
    while (root->parent()) root = root->parent();
    return *root;
}

}  // namespace

Vec2 NodeGeometry::ScreenCentre(const Node& node) {
    return node.rectTransform().TransformPoint(node.rectTransform().rect().center());
}

Rect NodeGeometry::CanvasRect(const Node& node) {
    const RectTransform& root = Root(node).rectTransform();
    Affine2D toRoot = root.WorldMatrix().Inverse();
    // A root of 1080 × 1920 with its pivot in the centre has its minimum at (-540, -960), so a
    // corner at root-local (0, 0) comes out as (540, 960).
    Vec2 origin = root.rect().min();
    Vec2 corners[4];
    node.rectTransform().GetWorldCorners(corners);
    // Starts from a real corner, not from zero, which would stretch the box to the origin.
    Vec2 lo = toRoot.Apply(corners[0]) - origin, hi = lo;
    for (Vec2 corner : corners) {
        Vec2 p = toRoot.Apply(corner) - origin;
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect::MinMax(lo, hi);
}

Vec2 NodeGeometry::CanvasToScreen(const Node& node, Vec2 canvasDelta) {
    return Root(node).rectTransform().WorldMatrix().ApplyVector(canvasDelta);
}

}  // namespace platform
