/*
 * Converts pixels between straight RGBA bytes and premultiplied ARGB words; the row forms apply
 * the single-pixel ones in turn.
 */
#include "platform/render/cairo/PixelConvert.h"

namespace platform {

void PixelConvert::Unpremultiply(uint32_t argb, uint8_t* rgba) {
    unsigned a = argb >> 24;
    // Colour cannot be recovered here, and the division below needs a nonzero alpha.
    if (a == 0) {
        rgba[0] = rgba[1] = rgba[2] = rgba[3] = 0;
        return;
    }
    auto channel = [a](unsigned v) {
        // Adding a / 2 rounds to nearest: v 64 at alpha 128 gives 16384 / 128 = 128. A v above a
        // would wrap without the cap.
        unsigned c = (v * 255 + a / 2) / a;
        return static_cast<uint8_t>(c > 255 ? 255 : c);
    };
    rgba[0] = channel((argb >> 16) & 0xff);
    rgba[1] = channel((argb >> 8) & 0xff);
    rgba[2] = channel(argb & 0xff);
    rgba[3] = static_cast<uint8_t>(a);
}

void PixelConvert::PremultiplyRow(const uint8_t* rgba, uint32_t* argb, int count) {
    for (int i = 0; i < count; ++i, rgba += 4) argb[i] = Premultiply(rgba[0], rgba[1], rgba[2], rgba[3]);
}

void PixelConvert::UnpremultiplyRow(const uint32_t* argb, uint8_t* rgba, int count) {
    for (int i = 0; i < count; ++i, rgba += 4) Unpremultiply(argb[i], rgba);
}

}  // namespace platform
