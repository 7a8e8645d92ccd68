#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

struct Color32 {
    uint8_t r{255};
    uint8_t g{255};
    uint8_t b{255};
    uint8_t a{255};
    bool operator==(const Color32&) const = default;
    Color ToColor() const { return Color::FromBytes(r, g, b, a); }
    static Color32 FromColor(Color c);
};

// A CPU texture: RGBA8 texels, row 0 at the bottom (as screen read-backs and the application's
// pictures use). Texel (x, y) covers [x, x+1) × [y, y+1); its centre is at (x + 0.5, y + 0.5).
// Drawing caches a backend copy that is rebuilt after Apply().
class Texture2D {
public:
    Texture2D(int width, int height);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    static std::shared_ptr<Texture2D> Create(int width, int height) {
        return std::make_shared<Texture2D>(width, height);
    }

    std::string name;

    int width() const { return m_width; }
    int height() const { return m_height; }
    // Changes the size; texels become transparent black.
    void Reinitialize(int width, int height);

    Color32 GetPixel32(int x, int y) const;
    Color GetPixel(int x, int y) const { return GetPixel32(x, y).ToColor(); }
    void SetPixel32(int x, int y, Color32 c);
    void SetPixel(int x, int y, Color c) { SetPixel32(x, y, Color32::FromColor(c)); }
    // u, v in 0..1 over the whole texture; samples between texel centres, clamped at the edges.
    Color GetPixelBilinear(float u, float v) const;
    void Fill(Color32 c);

    // Row-major from the bottom row, 4 bytes a texel.
    std::vector<uint8_t>& data() { return m_data; }
    const std::vector<uint8_t>& data() const { return m_data; }

    // Publishes texel changes to drawing.
    void Apply() { ++m_version; }
    uint64_t version() const { return m_version; }

    // Opaque slot for the renderer's copy of this texture.
    mutable std::shared_ptr<void> backendCache;
    mutable uint64_t backendVersion{0};

private:
    int m_width{0};
    int m_height{0};
    std::vector<uint8_t> m_data;
    uint64_t m_version{1};
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace platform
