#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Texture2D.h"

namespace platform {

// PNG and JPEG in, PNG out. Textures are bottom-row first, files top-row first.
class ImageCodec {
public:
    static TexturePtr Decode(const std::vector<uint8_t>& bytes);
    static TexturePtr LoadFile(const std::string& path);
    // A picture file read only as far as its size: its texels are decoded when first read, and
    // again after they were released (see Texture2D::Release). Null when it is not a picture.
    static TexturePtr OpenFile(const std::string& path);
    // Decoded at once like Decode, but the picture keeps its encoded bytes, so that its texels can
    // be released while unused and decoded again when next read.
    static TexturePtr DecodeReleasable(std::vector<uint8_t> bytes);
    static std::vector<uint8_t> EncodePng(const Texture2D& texture);
    static bool WritePng(const Texture2D& texture, const std::string& path);

    // Straight RGBA row `y` of a picture (the top row 0), width * 4 bytes: in `scratch` (that
    // many bytes) or wherever the row already lies. Asked from several threads at once.
    using PngRows = std::function<const uint8_t*(int y, uint8_t* scratch)>;
    // A picture that is not a texture, without copying it into one.
    static std::vector<uint8_t> EncodePng(int width, int height, bool opaque, const PngRows& rows);
    static bool WritePng(int width, int height, bool opaque, const PngRows& rows, const std::string& path);
};

}  // namespace platform
