#pragma once

#include <cstdint>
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
};

}  // namespace platform
