#pragma once

// Pictures of draws that repeat from frame to frame; only platform/render/cairo includes this.

#include <array>
#include <atomic>
#include <cstdint>
#include <list>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "platform/render/cairo/CairoSurfacePtr.h"
#include "platform/render/cairo/DisplayList.h"

namespace platform {

// Most of a screen looks the same frame after frame. A draw asked for a second time running (the
// same look, at the same fraction of a pixel) gets a picture of its own, drawn once before the
// frame replays; later frames blit it, wherever whole pixels move it. Pictures are dropped when
// a few paints went by without them (so what earlier frames showed does not stay), least
// recently used first beyond a budget of some screens of the largest surface drawn lately, and
// soon after what they were drawn from goes away. When a smaller surface follows a large one, the
// pixels beyond its budget go first: those pictures are drawn again, the same, when next shown.
// Used on the drawing thread only.
class PictureCache {
public:
    struct Picture {
        CairoSurfacePtr surface;
        int x{0};  // device pixel of the picture's upper-left corner
        int y{0};
        std::shared_ptr<std::atomic<bool>> done;
        // Set when the caller draws it (CopyJob) before its frame replays: with `draw`, its corner
        // at (drawX, drawY), then blits it at (x, y).
        std::shared_ptr<const CopyJob::Draw> draw;
        int drawX{0};
        int drawY{0};
    };

    // What a draw looks like, apart from where it lies.
    struct Look {
        uint64_t hash{0};
        std::weak_ptr<void> owner;          // the picture dies with it (the texture's source)
        std::vector<CairoSurfacePtr> uses;  // surfaces it samples, held so their addresses stay theirs
    };

    static PictureCache& Shared();

    // The picture of `draw`, covering `bounds`, `whole` pixels from where its look was measured;
    // nothing the first time, or when it is too large to keep. Takes `draw` when it makes the
    // picture, to draw it again after its pixels were let go.
    std::optional<Picture> Find(Look look, int64_t wholeX, int64_t wholeY, PixelBox bounds, uint64_t painter,
                                CopyJob::Draw& draw);
    void Clear();
    // A paint of a surface of this many pixels begins at `frame`: the budget grows to fit it, and
    // pictures that the last paints did not use are dropped.
    void StartPaint(int64_t area, long frame);
    // Pixels of the pictures that draws have, and of those whose pixels are kept.
    int64_t area() const { return m_area; }
    int64_t keptArea() const { return m_keptArea; }

    // Positions in 1/256 of a pixel: finer than anyone sees, coarse enough that a draw moved by
    // whole pixels, whose numbers differ in the last bits, still looks the same.
    static constexpr int64_t kSteps = 256;
    static int64_t Fine(double v);
    static int64_t FloorDiv(int64_t a, int64_t b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

private:
    struct Entry {
        Look look;
        bool owned{false};                          // had an owner when made
        Picture picture;                            // no surface: asked for once, or its pixels let go
        int64_t area{0};                            // of its picture, once made
        std::shared_ptr<const CopyJob::Draw> draw;  // what made it
        PixelBox box{};                             // where it was made
        int64_t wholeX{0};
        int64_t wholeY{0};
        uint64_t painter{0};
        uint64_t lastPaint{0};
        long lastFrame{0};
        bool Dead() const { return owned && look.owner.expired(); }
    };
    using Entries = std::list<Entry>;  // most recently used first

    void DropBeyond(int64_t area, size_t entries);
    // Lets go of pictures' pixels beyond `area`, keeping the pictures.
    void KeepWithin(int64_t area);
    void Erase(Entries::iterator it);
    static int64_t KeptArea(const Entry& e);

    Entries m_entries;
    std::unordered_multimap<uint64_t, Entries::iterator> m_byHash;
    int64_t m_area{0};
    int64_t m_keptArea{0};
    std::array<int64_t, 5> m_recentAreas{};  // of the last paints, as many as a picture outlives
    int64_t m_largest{0};
    int m_missesSinceSweep{0};
    uint64_t m_paints{0};
    long m_frame{0};
};

}  // namespace platform
