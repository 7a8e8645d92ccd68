/*
 * Builds new textures from an existing one, either by copying a rectangle row by row or by
 * resampling the whole to another size. Both refuse bad sizes before creating anything, and both
 * call Apply once after the last pixel is written.
 */
#include "data/TextureUtil.h"

#include <cstring>
#include <string>

#include "platform/core/Log.h"

using platform::Texture2D;
using platform::TexturePtr;

TexturePtr TextureUtil::CaptureTexture(const Texture2D& source, int x, int y, int width, int height) {
    // Subtracting the size instead of adding it to x or y avoids integer overflow. For a source
    // 100 wide and a width of 30, x may be at most 70.
    if (width <= 0 || height <= 0 || x < 0 || y < 0 || x > source.width() - width ||
        y > source.height() - height) {
        platform::Log::Error("TextureUtil: rectangle " + std::to_string(x) + "," + std::to_string(y) + " " +
                             std::to_string(width) + "x" + std::to_string(height) + " is outside the " +
                             std::to_string(source.width()) + "x" + std::to_string(source.height()) +
                             " texture");
        return nullptr;
    }
    auto texture = Texture2D::Create(width, height);
    const size_t row = static_cast<size_t>(width) * 4;
    for (int r = 0; r < height; ++r) {
        // The cast comes first so that the offset is computed in size_t, not int; each pixel takes
        // four bytes.
        const uint8_t* from = &source.data()[(static_cast<size_t>(y + r) * source.width() + x) * 4];
        std::memcpy(&texture->data()[static_cast<size_t>(r) * row], from, row);
    }
    texture->Apply();
    return texture;
}

TexturePtr TextureUtil::ScaleTexture(const Texture2D& source, int targetWidth, int targetHeight) {
    if (targetWidth <= 0 || targetHeight <= 0) {
        platform::Log::Error("TextureUtil: cannot scale to " + std::to_string(targetWidth) + "x" +
                             std::to_string(targetHeight));
        return nullptr;
    }
    auto texture = Texture2D::Create(targetWidth, targetHeight);
    for (int r = 0; r < targetHeight; ++r) {
        // Dividing by the full height keeps v below 1: four rows sample at 0, 0.25, 0.5 and 0.75.
        const float v = static_cast<float>(r) / static_cast<float>(targetHeight);
        for (int c = 0; c < targetWidth; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(targetWidth);
            texture->SetPixel(c, r, source.GetPixelBilinear(u, v));
        }
    }
    texture->Apply();
    return texture;
}
