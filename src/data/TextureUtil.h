#pragma once

#include "platform/render/Texture2D.h"

// Texture copies for captures, thumbnails and photos. Each result is a new texture that belongs to
// its caller; nullptr (logged) when the request does not fit the source.
class TextureUtil {
public:
    // The source's width × height rectangle whose lower-left pixel is (x, y).
    static platform::TexturePtr CaptureTexture(const platform::Texture2D& source, int x, int y, int width,
                                               int height);
    // Pixel (c, r) is the source sampled bilinearly at (c / targetWidth, r / targetHeight): at the
    // pixel's lower-left corner, not its centre.
    static platform::TexturePtr ScaleTexture(const platform::Texture2D& source, int targetWidth,
                                             int targetHeight);
};
