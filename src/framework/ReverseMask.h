#pragma once

#include "platform/ui/Mask.h"

// The hole of an overlay: touches inside its rectangle pass through to what lies below, and the
// overlay's ReverseMaskedImage draws only outside it.
class ReverseMask : public platform::Mask {
    PLATFORM_COMPONENT(ReverseMask)
public:
    bool IsRaycastLocationValid(platform::Vec2 screenPoint) const override;
};
