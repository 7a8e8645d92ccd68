#pragma once

#include "platform/ui/Image.h"

// An image drawn only outside the mask it lies under (an overlay with a hole); with a mask of its
// own, or none above it, it draws as a plain image.
class ReverseMaskedImage : public platform::Image {
    PLATFORM_COMPONENT(ReverseMaskedImage)
public:
    bool drawsOutsideMasks() const override;
};
