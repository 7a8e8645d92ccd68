#pragma once

#include "platform/core/Math.h"

namespace platform {

class Node;

// Where a node is, as scripts and tree dumps see it. Canvas units are those of the node's root
// (a canvas), measured from the root's lower-left corner.
class NodeGeometry {
public:
    // The centre of the node's rectangle in screen pixels (origin lower-left).
    static Vec2 ScreenCentre(const Node& node);
    // The node's bounding rectangle in its root's units.
    static Rect CanvasRect(const Node& node);
    // A displacement in the root's units as screen pixels.
    static Vec2 CanvasToScreen(const Node& node, Vec2 canvasDelta);
};

}  // namespace platform
