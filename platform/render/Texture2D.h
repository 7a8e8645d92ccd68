#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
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

struct RectInt {
    int x{0};
    int y{0};
    int width{0};
    int height{0};
    bool operator==(const RectInt&) const = default;
};

// A CPU texture: RGBA8 texels, row 0 at the bottom (as screen read-backs and the application's
// pictures use). Texel (x, y) covers [x, x+1) × [y, y+1); its centre is at (x + 0.5, y + 0.5).
// Drawing caches a backend copy that is rebuilt after Apply(). A deferred texture (a picture
// file) makes its texels when they are first read, and can let them go again while unused.
class Texture2D : public std::enable_shared_from_this<Texture2D> {
public:
    // Fills `texels` (already sized, row 0 at the bottom); false when it cannot.
    using Loader = std::function<bool(std::vector<uint8_t>& texels)>;
    // The same for the texels of `region` alone (sized to it, row 0 at its bottom).
    using RegionLoader = std::function<bool(RectInt region, std::vector<uint8_t>& texels)>;

    Texture2D(int width, int height);
    Texture2D(int width, int height, Loader load);
    Texture2D(const Texture2D&) = delete;
    Texture2D& operator=(const Texture2D&) = delete;

    static std::shared_ptr<Texture2D> Create(int width, int height) {
        return std::make_shared<Texture2D>(width, height);
    }
    static std::shared_ptr<Texture2D> Deferred(int width, int height, Loader load,
                                               RegionLoader loadRegion = nullptr) {
        auto texture = std::make_shared<Texture2D>(width, height, std::move(load));
        texture->m_loadRegion = std::move(loadRegion);
        return texture;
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

    // Row-major from the bottom row, 4 bytes a texel. Writable texels are the caller's: a
    // deferred texture keeps them from then on.
    std::vector<uint8_t>& data();
    const std::vector<uint8_t>& data() const;

    // Whether the texels can be let go and made again (a deferred texture nobody wrote to).
    bool releasable() const { return m_load != nullptr; }
    // Whether the texels are in memory.
    bool resident() const { return m_resident.load(std::memory_order_acquire); }
    // Drops the texels of a deferred texture that nobody wrote to, and with `backendToo` its
    // backend copy; the next read makes them again. False for any other texture.
    bool Release(bool backendToo = true);
    // The texels of `region` (within the texture; row 0 at its bottom) made from the picture without
    // making the whole texture resident: for a released texture whose loader can read a part.
    // Empty when the texels are resident, or the part cannot be read alone.
    std::vector<uint8_t> LoadRegion(RectInt region) const;

    // Publishes texel changes to drawing.
    void Apply() { ++m_version; }
    uint64_t version() const { return m_version; }

    // Opaque slot for the renderer's copy of this texture.
    mutable std::shared_ptr<void> backendCache;
    mutable uint64_t backendVersion{0};
    // When drawing last used its backend copy and its texels (kept by TextureResidency).
    struct UseStamp {
        uint64_t paint{0};
        long frame{0};
    };
    mutable UseStamp lastDrawn{};
    mutable UseStamp lastRead{};
    mutable uint64_t readOrder{0};  // orders reads within a paint
    mutable bool residencyTracked{false};

private:
    void MakeResident() const;
    // The texels become the caller's: no loader makes them again.
    void Own();

    int m_width{0};
    int m_height{0};
    mutable std::vector<uint8_t> m_data;
    uint64_t m_version{1};
    mutable Loader m_load;
    RegionLoader m_loadRegion;
    mutable std::atomic<bool> m_resident{true};
    mutable std::mutex m_loading;
};

using TexturePtr = std::shared_ptr<Texture2D>;

}  // namespace platform
