#include "platform/render/cairo/PictureCache.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// No single picture larger than most of a phone screen. Which draws have pictures is decided
// within some screens of the largest surface drawn lately (a page of strokes overlaps many times
// over); pixels beyond what is kept are drawn again when next shown. A picture drawn again is the
// picture it was, so keeping fewer costs time but never changes what a screen shows. Keeping fewer
// than the budget makes a page of fifty strokes draw every stroke again on every frame.
constexpr int64_t kMaxPicture = 1536 * 1536;
constexpr int64_t kBudgetScreens = 12;
constexpr int64_t kKeptScreens = kBudgetScreens;
constexpr int64_t kPhoneScreen = 1080 * 1920;
// Paints a picture outlives its last use: a frame or two, and a capture among them. Pictures of a
// moving screen come and go within frames; kept any longer they would fill the budget. One the last
// paint did not show goes once some frames went by as well: where paints are few (a headless run
// paints for its screenshots), the screens before the last one would otherwise stay.
constexpr uint64_t kKeepPaints = 4;
constexpr long kKeepFrames = 10;
constexpr size_t kMaxEntries = 512;
// Misses between two sweeps for pictures of what no longer exists.
constexpr int kSweepEvery = 64;

}  // namespace

PictureCache& PictureCache::Shared() {
    static PictureCache cache;
    return cache;
}

int64_t PictureCache::Fine(double v) {
    return std::llround(v * kSteps);
}

int64_t PictureCache::KeptArea(const Entry& e) {
    if (!e.picture.surface) return 0;
    return int64_t{cairo_image_surface_get_width(e.picture.surface.get())} *
           cairo_image_surface_get_height(e.picture.surface.get());
}

void PictureCache::Clear() {
    m_entries.clear();
    m_byHash.clear();
    m_area = 0;
    m_keptArea = 0;
}

void PictureCache::StartPaint(int64_t area, long frame) {
    static_assert(std::tuple_size_v<decltype(m_recentAreas)> == kKeepPaints + 1);
    ++m_paints;
    m_frame = frame;
    // The budgets follow the surfaces of the last paints: one large capture must not leave room
    // for screens of its size behind it.
    m_recentAreas[m_paints % m_recentAreas.size()] = area;
    m_largest = *std::max_element(m_recentAreas.begin(), m_recentAreas.end());
    while (!m_entries.empty() && m_entries.back().lastPaint + kKeepPaints < m_paints)
        Erase(std::prev(m_entries.end()));
    for (auto it = m_entries.begin(); it != m_entries.end();) {
        auto next = std::next(it);
        if (it->lastPaint + 1 < m_paints && m_frame - it->lastFrame > kKeepFrames) Erase(it);
        it = next;
    }
    KeepWithin(kKeptScreens * std::max(m_largest, kPhoneScreen));
}

void PictureCache::Erase(Entries::iterator it) {
    auto [first, last] = m_byHash.equal_range(it->look.hash);
    for (auto i = first; i != last; ++i)
        if (i->second == it) {
            m_byHash.erase(i);
            break;
        }
    m_area -= it->area;
    m_keptArea -= KeptArea(*it);
    m_entries.erase(it);
}

void PictureCache::KeepWithin(int64_t area) {
    // The least recently used first, never one the current paint shows.
    for (auto it = m_entries.rbegin(); it != m_entries.rend() && m_keptArea > area; ++it) {
        if (it->lastPaint == m_paints) break;
        if (!it->picture.surface) continue;
        m_keptArea -= KeptArea(*it);
        it->picture.surface.reset();
        it->picture.done.reset();
    }
}

void PictureCache::DropBeyond(int64_t area, size_t entries) {
    // Pictures of what no longer exists go first.
    if (++m_missesSinceSweep >= kSweepEvery || m_area > area || m_entries.size() > entries) {
        m_missesSinceSweep = 0;
        for (auto it = m_entries.begin(); it != m_entries.end();) {
            auto next = std::next(it);
            if (it->Dead()) Erase(it);
            it = next;
        }
    }
    while (!m_entries.empty() && (m_area > area || m_entries.size() > entries))
        Erase(std::prev(m_entries.end()));
}

std::optional<PictureCache::Picture> PictureCache::Find(Look look, int64_t wholeX, int64_t wholeY,
                                                        PixelBox bounds, uint64_t painter,
                                                        CopyJob::Draw& draw) {
    int64_t largest = std::max(m_largest, kPhoneScreen);
    int64_t budget = kBudgetScreens * largest;
    int64_t area = int64_t{bounds.x1 - bounds.x0} * (bounds.y1 - bounds.y0);
    if (bounds.empty() || area > std::min(kMaxPicture, budget)) return std::nullopt;
    bool owned = !look.owner.expired();
    Entries::iterator it = m_entries.end();
    auto [first, last] = m_byHash.equal_range(look.hash);
    for (auto i = first; i != last; ++i)
        if (i->second->look.uses == look.uses && !i->second->Dead()) {
            it = i->second;
            break;
        }
    if (it == m_entries.end()) {
        DropBeyond(budget, kMaxEntries - 1);
        uint64_t hash = look.hash;
        m_entries.push_front(
            {std::move(look), owned, {}, 0, nullptr, {}, wholeX, wholeY, painter, m_paints, m_frame});
        m_byHash.emplace(hash, m_entries.begin());
        return std::nullopt;
    }
    m_entries.splice(m_entries.begin(), m_entries, it);
    it->lastPaint = m_paints;
    it->lastFrame = m_frame;
    if (!it->picture.surface) {
        // Drawn again as it was first drawn, so that it comes out the same.
        bool again = it->draw != nullptr;
        PixelBox box = again ? it->box : bounds;
        CairoSurfacePtr surface =
            AdoptSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, box.x1 - box.x0, box.y1 - box.y0));
        if (!surface) return std::nullopt;
        it->picture = {
            std::move(surface), box.x0, box.y0, std::make_shared<std::atomic<bool>>(false), nullptr, 0, 0};
        it->painter = painter;
        if (!again) {
            it->wholeX = wholeX;
            it->wholeY = wholeY;
            it->box = bounds;
            it->draw = std::make_shared<const CopyJob::Draw>(std::move(draw));
            it->area = area;
            m_area += area;
        }
        m_keptArea += KeptArea(*it);
        Picture fresh = it->picture;
        fresh.draw = it->draw;
        fresh.drawX = fresh.x;
        fresh.drawY = fresh.y;
        fresh.x += static_cast<int>(wholeX - it->wholeX);
        fresh.y += static_cast<int>(wholeY - it->wholeY);
        DropBeyond(budget, kMaxEntries);
        KeepWithin(kKeptScreens * largest);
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
