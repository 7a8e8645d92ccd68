/*
 * Carries a screen point into a rectangle's local space through the inverse of its world matrix;
 * the containment test builds on this, so a collapsed rectangle contains no point and its output
 * stays unwritten.
 */
#include "platform/ui/RectTransformUtility.h"

#include "platform/core/RectTransform.h"

namespace platform {

bool RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screen,
                                                              Vec2& local) {
    Affine2D world = rect.WorldMatrix();
    if (world.Determinant() == 0) return false;
    local = world.Inverse().Apply(screen);
    return true;
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screen) {
    Vec2 local;
    return ScreenPointToLocalPointInRectangle(rect, screen, local) && rect.rect().Contains(local);
}

}  // namespace platform
