#pragma once

#include "platform/core/Math.h"

namespace platform {

class RectTransform;

// Screen points against UI rectangles (screen pixels, origin lower-left).
class RectTransformUtility {
public:
    // The point in the rectangle's local space (relative to its pivot); false when the rectangle
    // is collapsed (a zero scale) and has no local space.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen, Vec2& local);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen);
};

}  // namespace platform
