/*
 * Turns the mask's hit test round: points inside the rectangle are refused, points outside it
 * accepted.
 */
#include "framework/ReverseMask.h"

#include "platform/core/Node.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ReverseMask);

bool ReverseMask::IsRaycastLocationValid(Vec2 screenPoint) const {
    if (!isActiveAndEnabled()) return true;
    Affine2D world = rectTransform().WorldMatrix();
    // A rectangle scaled to zero has no inverse matrix to map the point with, so it is treated as
    // having no hole.
    if (world.Determinant() == 0) return true;
    return !rectTransform().rect().Contains(world.Inverse().Apply(screenPoint));
}
