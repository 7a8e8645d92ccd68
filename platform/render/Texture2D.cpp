/*
 * Stores texels that are either in memory or made on demand by a loader. Const reads go through
 * MakeResident, which runs the loader under m_loading; writes go through Own, which also drops the
 * loader, so Release cannot discard what was written. Pixel writes leave the version alone, so
 * drawing learns of them from Apply().
 */
#include "platform/render/Texture2D.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

Color32 Color32::FromColor(Color c) {
    auto b = [](float v) { return static_cast<uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

Texture2D::Texture2D(int width, int height) {
    Reinitialize(width, height);
}

Texture2D::Texture2D(int width, int height, Loader load)
    : m_width(std::max(0, width)),
      m_height(std::max(0, height)),
      m_load(std::move(load)),
      m_resident(false) {}

void Texture2D::MakeResident() const {
    if (resident()) return;
    std::lock_guard lock(m_loading);
    // Another thread may have finished loading while this one waited for the lock.
    if (resident()) return;
    m_data.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0);
    // On failure, half-written texels are wiped and the loader is dropped, so the read is not
    // tried again and the texture stops being releasable.
    if (m_load && !m_load(m_data)) {
        Log::Error("texture " + name + ": its picture can no longer be read; it shows transparent");
        std::fill(m_data.begin(), m_data.end(), uint8_t{0});
        m_load = nullptr;
    }
    // Stored last: pairs with the acquire in resident(), so a thread that sees true also sees the
    // filled m_data.
    m_resident.store(true, std::memory_order_release);
}

// Loads before dropping the loader, since nothing could make the texels afterwards.
void Texture2D::Own() {
    MakeResident();
    m_load = nullptr;
}

const std::vector<uint8_t>& Texture2D::data() const {
    MakeResident();
    return m_data;
}

std::vector<uint8_t>& Texture2D::data() {
    Own();
    return m_data;
}

bool Texture2D::Release(bool backendToo) {
    if (!m_load) return false;
    std::lock_guard lock(m_loading);
    if (backendToo) backendCache.reset();
    if (!resident()) return true;
    m_resident.store(false, std::memory_order_release);
    std::vector<uint8_t>().swap(m_data);  // `m_data = {}` would keep the capacity
    return true;
}

std::vector<uint8_t> Texture2D::LoadRegion(RectInt region) const {
    std::vector<uint8_t> texels;
    if (region.x < 0 || region.y < 0 || region.width <= 0 || region.height <= 0 ||
        region.x + region.width > m_width || region.y + region.height > m_height)
        return texels;
    std::lock_guard lock(m_loading);
    // An empty result sends the caller to the whole texels instead.
    if (resident() || !m_load || !m_loadRegion) return texels;
    texels.assign(static_cast<size_t>(region.width) * static_cast<size_t>(region.height) * 4, 0);
    if (!m_loadRegion(region, texels)) texels.clear();
    return texels;
}

void Texture2D::Reinitialize(int width, int height) {
    // Both loaders describe the old picture and size, so they must not outlive them.
    m_load = nullptr;
    m_loadRegion = nullptr;
    m_resident.store(true, std::memory_order_release);
    m_width = std::max(0, width);
    m_height = std::max(0, height);
    m_data.assign(static_cast<size_t>(m_width) * static_cast<size_t>(m_height) * 4, 0);
    ++m_version;
}

Color32 Texture2D::GetPixel32(int x, int y) const {
    if (m_width == 0 || m_height == 0) return {0, 0, 0, 0};
    x = std::clamp(x, 0, m_width - 1);
    y = std::clamp(y, 0, m_height - 1);
    MakeResident();
    const uint8_t* p = &m_data[(static_cast<size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

void Texture2D::SetPixel32(int x, int y, Color32 c) {
    // Writes outside are ignored, not clamped as reads are, and return before Own, so a deferred
    // texture stays releasable.
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return;
    Own();
    uint8_t* p = &m_data[(static_cast<size_t>(y) * m_width + x) * 4];
    p[0] = c.r;
    p[1] = c.g;
    p[2] = c.b;
    p[3] = c.a;
}

Color Texture2D::GetPixelBilinear(float u, float v) const {
    if (m_width == 0 || m_height == 0) return Color::Clear();
    // Texel centres lie at half positions: with width 4, u = 0.5 gives 1.5, an equal mix of texels
    // 1 and 2.
    float fx = u * m_width - 0.5f;
    float fy = v * m_height - 0.5f;
    // Floor, not truncation, keeps tx within 0..1 left of the first centre: -0.5 gives x0 = -1 and
    // tx = 0.5, and GetPixel clamps both neighbours to the edge texel.
    int x0 = static_cast<int>(std::floor(fx));
    int y0 = static_cast<int>(std::floor(fy));
    float tx = fx - x0, ty = fy - y0;
    Color c00 = GetPixel(x0, y0), c10 = GetPixel(x0 + 1, y0);
    Color c01 = GetPixel(x0, y0 + 1), c11 = GetPixel(x0 + 1, y0 + 1);
    return Color::Lerp(Color::Lerp(c00, c10, tx), Color::Lerp(c01, c11, tx), ty);
}

void Texture2D::Fill(Color32 c) {
    Own();
    for (size_t i = 0; i + 3 < m_data.size(); i += 4) {
        m_data[i] = c.r;
        m_data[i + 1] = c.g;
        m_data[i + 2] = c.b;
        m_data[i + 3] = c.a;
    }
}

}  // namespace platform
