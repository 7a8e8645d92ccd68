#include "platform/render/cairo/PictureCache.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// About 100 MB of pictures, and no single one larger than most of a phone screen.
constexpr int64_t kBudget = 24 * 1024 * 1024;
constexpr int64_t kMaxPicture = 1536 * 1536;
constexpr size_t kMaxEntries = 512;

}  // namespace

PictureCache& PictureCache::Shared() {
    static PictureCache cache;
    return cache;
}

int64_t PictureCache::Fine(double v) {
    return std::llround(v * kSteps);
}

int64_t PictureCache::Area(const Entry& e) {
    if (!e.picture.surface) return 0;
    return int64_t{cairo_image_surface_get_width(e.picture.surface.get())} *
           cairo_image_surface_get_height(e.picture.surface.get());
}

void PictureCache::Clear() {
    m_entries.clear();
    m_area = 0;
}

void PictureCache::DropBeyond(int64_t area, size_t entries) {
    // Pictures of what no longer exists go first.
    std::erase_if(m_entries, [&](const Entry& e) {
        bool dead = e.owned && e.look.owner.expired();
        if (dead) m_area -= Area(e);
        return dead;
    });
    while (!m_entries.empty() && (m_area > area || m_entries.size() > entries)) {
        auto oldest = std::min_element(m_entries.begin(), m_entries.end(),
                                       [](const Entry& a, const Entry& b) { return a.lastUse < b.lastUse; });
        m_area -= Area(*oldest);
        m_entries.erase(oldest);
    }
}

std::optional<PictureCache::Picture> PictureCache::Find(Look look, int64_t wholeX, int64_t wholeY,
                                                        PixelBox bounds, uint64_t painter) {
    int64_t area = int64_t{bounds.x1 - bounds.x0} * (bounds.y1 - bounds.y0);
    if (bounds.empty() || area > kMaxPicture) return std::nullopt;
    ++m_uses;
    bool owned = !look.owner.expired();
    auto it = std::find_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.look.hash == look.hash && e.look.uses == look.uses && !(e.owned && e.look.owner.expired());
    });
    if (it == m_entries.end()) {
        DropBeyond(kBudget, kMaxEntries - 1);
        m_entries.push_back({std::move(look), owned, {}, wholeX, wholeY, painter, m_uses});
        return std::nullopt;
    }
    it->lastUse = m_uses;
    if (!it->picture.surface) {
        CairoSurfacePtr surface = AdoptSurface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, bounds.x1 - bounds.x0, bounds.y1 - bounds.y0));
        if (!surface) return std::nullopt;
        it->picture = {std::move(surface), bounds.x0, bounds.y0, false,
                       std::make_shared<std::atomic<bool>>(false)};
        it->wholeX = wholeX;
        it->wholeY = wholeY;
        it->painter = painter;
        m_area += area;
        Picture fresh = it->picture;
        fresh.fresh = true;
        DropBeyond(kBudget, kMaxEntries);
        return fresh;
    }
    // A picture another painter has yet to fill cannot be shown.
    if (it->painter != painter && !it->picture.done->load(std::memory_order_acquire)) return std::nullopt;
    Picture p = it->picture;
    p.x += static_cast<int>(wholeX - it->wholeX);
    p.y += static_cast<int>(wholeY - it->wholeY);
    return p;
}

}  // namespace platform
