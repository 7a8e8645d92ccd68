#pragma once

#include <string>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/Node.h"
#include "platform/core/Ref.h"
#include "platform/ui/Graphic.h"

namespace platform {

// One graphic under a screen point.
struct RaycastResult {
    Ref<Graphic> graphic;
    Ref<Node> node;
    std::string tag;  // the node's tag when it was hit
    Vec2 screenPosition{};
    int depth{0};  // place in drawing order: higher is nearer the viewer

    bool valid() const { return node.get() != nullptr; }
};

// What a pointer (the mouse or one finger) is doing, as its handlers see it.
struct PointerEventData {
    int pointerId{-1};  // -1 the mouse, otherwise the finger id
    Vec2 position{};    // screen pixels, origin lower-left
    Vec2 delta{};       // since the previous frame
    Vec2 pressPosition{};
    float scrollDelta{0};
    bool dragging{false};
    bool eligibleForClick{false};
    // Handlers of the potential drag may clear this to start dragging on the first move.
    bool useDragThreshold{true};

    Ref<Node> pointerEnter;     // the node the pointer is over
    Ref<Node> pointerPress;     // the node that took the press (null once a drag took over)
    Ref<Node> rawPointerPress;  // the node hit by the press
    Ref<Node> pointerDrag;      // the node that takes drag events
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    // Every node that has been told the pointer entered and not yet that it left.
    std::vector<Ref<Node>> hovered;

    Node* pressedObject() const { return pointerPress.get(); }
    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace platform
