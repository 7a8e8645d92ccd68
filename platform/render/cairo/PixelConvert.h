#pragma once

#include <cstdint>

namespace platform {

// Between straight RGBA8 texels and Cairo's premultiplied native-endian ARGB32 pixels.
class PixelConvert {
public:
    // a * b / 255, rounded.
    static uint8_t MulDiv255(unsigned a, unsigned b) {
        unsigned t = a * b + 128;
        return static_cast<uint8_t>((t + (t >> 8)) >> 8);
    }
    static uint32_t Premultiply(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
        return (uint32_t{a} << 24) | (uint32_t{MulDiv255(r, a)} << 16) | (uint32_t{MulDiv255(g, a)} << 8) |
               MulDiv255(b, a);
    }
    // Writes straight r, g, b, a.
    static void Unpremultiply(uint32_t argb, uint8_t* rgba);

    static void PremultiplyRow(const uint8_t* rgba, uint32_t* argb, int count);
    static void UnpremultiplyRow(const uint32_t* argb, uint8_t* rgba, int count);
};

}  // namespace platform
