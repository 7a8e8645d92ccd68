#pragma once

#include "platform/core/Math.h"

namespace platform {

class Node;
class Painter;

// Draws UI trees: depth-first in sibling order, each enabled graphic of an active node with the
// painter in the node's space, children clipped by masks and faded by canvas groups.
class CanvasRenderer {
public:
    // Every enabled root canvas, lowest sorting order first (canvases are brought up to date first).
    static void Render(Painter& painter);
    // One subtree as it stands in world space, mapped by `worldToTarget` (render targets and
    // captures); masks and groups above `root` do not apply.
    static void RenderSubtree(Node& root, Painter& painter, const Affine2D& worldToTarget = {});
};

}  // namespace platform
