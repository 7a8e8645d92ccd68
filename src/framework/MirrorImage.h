#pragma once

#include "platform/ui/RawImage.h"

// A raw image that can show its picture mirrored left to right, top to bottom, or both.
class MirrorImage : public platform::RawImage {
    PLATFORM_COMPONENT(MirrorImage)
public:
    bool FlipHorizontal() const { return flipHor; }
    void SetFlipHorizontal(bool flip);
    bool FlipVertical() const { return flipVer; }
    void SetFlipVertical(bool flip);

    void Draw(platform::Painter& painter) override;

    void VisitFields(platform::FieldVisitor& v) override;

private:
    bool flipHor{false};
    bool flipVer{false};
};
