#pragma once

namespace platform {

class Node;

// Layout sizes of a node as its parent's layout group sees them (axis 0 horizontal, 1 vertical),
// from the LayoutItem components on it.
class LayoutUtility {
public:
    static float GetMinSize(const Node& node, int axis);
    // Never less than the minimum size.
    static float GetPreferredSize(const Node& node, int axis);
    static float GetFlexibleSize(const Node& node, int axis);
    // A LayoutElement on the node asks to be left out of its parent's layout.
    static bool IgnoresLayout(const Node& node);

    // Anchors the node to its parent's left (axis 0) or top (axis 1) edge, `inset` in from it,
    // with `size` along the axis (a negative size keeps the current one).
    static void SetInsetAndSizeFromParentEdge(Node& node, int axis, float inset, float size = -1);
};

}  // namespace platform
