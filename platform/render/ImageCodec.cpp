#include "platform/render/ImageCodec.h"

#include <cstring>
#include <fstream>
#include <iterator>

#define STB_IMAGE_IMPLEMENTATION
#include <stb_image.h>
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace platform {

TexturePtr ImageCodec::Decode(const std::vector<uint8_t>& bytes) {
    if (bytes.empty()) return nullptr;
    int w = 0, h = 0, channels = 0;
    stbi_uc* pixels =
        stbi_load_from_memory(bytes.data(), static_cast<int>(bytes.size()), &w, &h, &channels, 4);
    if (!pixels) return nullptr;
    auto tex = Texture2D::Create(w, h);
    auto& data = tex->data();
    size_t row = static_cast<size_t>(w) * 4;
    for (int y = 0; y < h; ++y)
        std::memcpy(&data[static_cast<size_t>(h - 1 - y) * row], pixels + static_cast<size_t>(y) * row, row);
    stbi_image_free(pixels);
    tex->Apply();
    return tex;
}

TexturePtr ImageCodec::LoadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return nullptr;
    std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return Decode(bytes);
}

std::vector<uint8_t> ImageCodec::EncodePng(const Texture2D& texture) {
    std::vector<uint8_t> out;
    if (texture.width() == 0 || texture.height() == 0) return out;
    size_t row = static_cast<size_t>(texture.width()) * 4;
    std::vector<uint8_t> flipped(texture.data().size());
    for (int y = 0; y < texture.height(); ++y)
        std::memcpy(&flipped[static_cast<size_t>(y) * row],
                    &texture.data()[static_cast<size_t>(texture.height() - 1 - y) * row], row);
    stbi_write_png_to_func(
        [](void* ctx, void* data, int size) {
            auto* v = static_cast<std::vector<uint8_t>*>(ctx);
            auto* p = static_cast<uint8_t*>(data);
            v->insert(v->end(), p, p + size);
        },
        &out, texture.width(), texture.height(), 4, flipped.data(), static_cast<int>(row));
    return out;
}

bool ImageCodec::WritePng(const Texture2D& texture, const std::string& path) {
    auto bytes = EncodePng(texture);
    if (bytes.empty()) return false;
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

}  // namespace platform
