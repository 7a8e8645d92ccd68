/*
 * Mirrors by changing the source rectangle handed to the painter, so the texture's pixels stay
 * untouched. The setters mark the image dirty only on a real change, and an image without flips is
 * drawn by RawImage.
 */
#include "framework/MirrorImage.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/render/Painter.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(MirrorImage);

void MirrorImage::VisitFields(FieldVisitor& v) {
    RawImage::VisitFields(v);
    v.Field("flipHor", flipHor);
    v.Field("flipVer", flipVer);
}

void MirrorImage::SetFlipHorizontal(bool flip) {
    if (flipHor == flip) return;
    flipHor = flip;
    SetDirty();
}

void MirrorImage::SetFlipVertical(bool flip) {
    if (flipVer == flip) return;
    flipVer = flip;
    SetDirty();
}

void MirrorImage::Draw(Painter& painter) {
    if (!texture() || (!flipHor && !flipVer)) {
        RawImage::Draw(painter);
        return;
    }
    Rect dst = rectTransform().rect();
    if (dst.width == 0 || dst.height == 0) return;
    // Reflecting the picture about the rectangle's centre is reading its texels the other way.
    Rect src = sourceRect();
    // The start moves to the far edge and the width turns negative: {0, 0, 64, 32} becomes {64, 0,
    // -64, 32}.
    if (flipHor) src = {src.x + src.width, src.y, -src.width, src.height};
    if (flipVer) src = {src.x, src.y + src.height, src.width, -src.height};
    painter.DrawImage(*texture(), src, dst, color(), material().get());
}
