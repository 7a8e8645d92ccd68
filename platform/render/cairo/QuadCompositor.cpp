#include "platform/render/cairo/QuadCompositor.h"

#include <algorithm>
#include <cmath>
#include <vector>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace platform {
namespace {

// Pixels as four 16-bit lanes (a, r, g, b), so channel arithmetic needs no unpacking.
constexpr uint64_t kLanes = 0x00FF00FF00FF00FFull;
constexpr uint64_t kHalf7 = 0x0040004000400040ull;
constexpr uint64_t kHalf8 = 0x0080008000800080ull;

inline uint64_t Spread(uint32_t p) {
    uint64_t v = p;
    return (v & 0xFF) | ((v & 0xFF00) << 8) | ((v & 0xFF0000) << 16) | ((v & 0xFF000000) << 24);
}
inline uint32_t Pack(uint64_t v) {
    return static_cast<uint32_t>((v & 0xFF) | ((v >> 8) & 0xFF00) | ((v >> 16) & 0xFF0000) |
                                 ((v >> 24) & 0xFF000000));
}
// a + (b - a) * w / 128 in every lane, w in 0..128.
[[maybe_unused]] inline uint64_t Lerp7(uint64_t a, uint64_t b, unsigned w) {
    return (((a * (128 - w) + b * w) + kHalf7) >> 7) & kLanes;
}
// Every lane times m / 255, m in 0..255.
inline uint64_t Scale255(uint64_t v, unsigned m) {
    uint64_t t = v * m + kHalf8;
    return ((t + ((t >> 8) & kLanes)) >> 8) & kLanes;
}

// Source over destination for one premultiplied pixel, the source first scaled by m / 255.
inline uint32_t Over(uint32_t dst, uint64_t src, unsigned m) {
    if (m < 255) src = Scale255(src, m);
    if (src == 0) return dst;
    const unsigned sa = static_cast<unsigned>(src >> 48);
    return sa == 255 ? Pack(src) : Pack(src + Scale255(Spread(dst), 255 - sa));
}

// Over of the bilinear mix of four texels (weights out of 128, across then down).
inline uint32_t OverBilinear(uint32_t dst, uint32_t tl, uint32_t tr, uint32_t bl, uint32_t br, unsigned wx,
                             unsigned wy, unsigned m) {
#ifdef __SSE2__
    // The lane arithmetic of the scalar version below, two texels a register.
    const __m128i zero = _mm_setzero_si128(), c64 = _mm_set1_epi16(64);
    const __m128i across = _mm_set_epi16(short(wx), short(wx), short(wx), short(wx), short(128 - wx),
                                         short(128 - wx), short(128 - wx), short(128 - wx));
    const __m128i down = _mm_set_epi16(short(wy), short(wy), short(wy), short(wy), short(128 - wy),
                                       short(128 - wy), short(128 - wy), short(128 - wy));
    __m128i top = _mm_mullo_epi16(
        _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(tl)), _mm_cvtsi32_si128(int(tr))), zero),
        across);
    __m128i bot = _mm_mullo_epi16(
        _mm_unpacklo_epi8(_mm_unpacklo_epi32(_mm_cvtsi32_si128(int(bl)), _mm_cvtsi32_si128(int(br))), zero),
        across);
    top = _mm_add_epi16(top, _mm_srli_si128(top, 8));
    bot = _mm_add_epi16(bot, _mm_srli_si128(bot, 8));
    __m128i rows = _mm_srli_epi16(_mm_add_epi16(_mm_unpacklo_epi64(top, bot), c64), 7);
    rows = _mm_mullo_epi16(rows, down);
    rows = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(rows, _mm_srli_si128(rows, 8)), c64), 7);
    uint64_t s = static_cast<uint64_t>(_mm_cvtsi128_si64(rows));
    // Lanes here run b, g, r, a from the bottom, as Spread lays them out.
    return Over(dst, s, m);
#else
    return Over(dst, Lerp7(Lerp7(Spread(tl), Spread(tr), wx), Lerp7(Spread(bl), Spread(br), wx), wy), m);
#endif
}

// The same as Over on every pixel of a row; four at a time where the processor allows.
void OverRow(uint32_t* dst, const uint32_t* src, int count, unsigned m) {
    int i = 0;
#ifdef __SSE2__
    const __m128i zero = _mm_setzero_si128();
    const __m128i c255 = _mm_set1_epi16(255), c128 = _mm_set1_epi16(128), mm = _mm_set1_epi16(short(m));
    auto div255 = [&](__m128i x) {
        x = _mm_add_epi16(x, c128);
        return _mm_srli_epi16(_mm_add_epi16(x, _mm_srli_epi16(x, 8)), 8);
    };
    auto half = [&](__m128i s, __m128i d) {
        if (m < 255) s = div255(_mm_mullo_epi16(s, mm));
        __m128i a = _mm_shufflehi_epi16(_mm_shufflelo_epi16(s, 0xFF), 0xFF);
        return _mm_add_epi16(s, div255(_mm_mullo_epi16(d, _mm_sub_epi16(c255, a))));
    };
    for (; i + 4 <= count; i += 4) {
        __m128i s = _mm_loadu_si128(reinterpret_cast<const __m128i*>(src + i));
        __m128i d = _mm_loadu_si128(reinterpret_cast<const __m128i*>(dst + i));
        __m128i lo = half(_mm_unpacklo_epi8(s, zero), _mm_unpacklo_epi8(d, zero));
        __m128i hi = half(_mm_unpackhi_epi8(s, zero), _mm_unpackhi_epi8(d, zero));
        _mm_storeu_si128(reinterpret_cast<__m128i*>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < count; ++i) dst[i] = Over(dst[i], Spread(src[i]), m);
}

struct Edge {
    double nx{0}, ny{0}, c{0};  // distance inside = nx * x + ny * y + c, in pixels
};

// Fraction of [p, p + 1) inside [lo, hi).
inline double Overlap(double p, double lo, double hi) {
    return std::clamp(std::min(p + 1, hi) - std::max(p, lo), 0.0, 1.0);
}

// Source rows of a sw × sh block at device (x, y): `rowOf(row)[px]` is the source pixel under device
// pixel px of that row.
template <class RowOf>
void BlitRows(const PixelTarget& target, int rowBegin, int rowEnd, ClipBox clip, int x, int y, int sw, int sh,
              unsigned alpha8, RowOf&& rowOf) {
    const int x0 = std::max({x, static_cast<int>(std::floor(clip.x0)), -target.offsetX});
    const int x1 = std::min({x + sw, static_cast<int>(std::ceil(clip.x1)), target.width - target.offsetX});
    rowBegin = std::max({rowBegin, y, static_cast<int>(std::floor(clip.y0)), -target.offsetY});
    rowEnd = std::min({rowEnd, y + sh, static_cast<int>(std::ceil(clip.y1)), target.height - target.offsetY});
    if (x1 <= x0) return;
    // Pixels the clip covers only in part are the first and last of a row, or whole rows.
    const int full0 = std::min(x1, std::max(x0, static_cast<int>(std::ceil(clip.x0))));
    const int full1 = std::max(full0, std::min(x1, static_cast<int>(std::floor(clip.x1))));
    for (int row = rowBegin; row < rowEnd; ++row) {
        uint32_t* d =
            target.pixels + static_cast<ptrdiff_t>(row + target.offsetY) * target.stride + target.offsetX;
        const uint32_t* s = rowOf(row);
        const double clipY = Overlap(row, clip.y0, clip.y1);
        auto partial = [&](int px) {
            double c = clipY * Overlap(px, clip.x0, clip.x1);
            d[px] = Over(d[px], Spread(s[px]), static_cast<unsigned>(std::lround(c * alpha8)));
        };
        if (clipY < 1) {
            for (int px = x0; px < x1; ++px) partial(px);
            continue;
        }
        for (int px = x0; px < full0; ++px) partial(px);
        OverRow(d + full0, s + full0, full1 - full0, alpha8);
        for (int px = full1; px < x1; ++px) partial(px);
    }
}

}  // namespace

void QuadCompositor::Draw(const PixelTarget& target, int rowBegin, int rowEnd, ClipBox clip,
                          cairo_surface_t* source, const cairo_matrix_t& m, const DeviceQuad& quad,
                          double alpha) {
    const int sw = cairo_image_surface_get_width(source), sh = cairo_image_surface_get_height(source);
    if (sw <= 0 || sh <= 0 || alpha <= 0) return;
    const auto* src = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(source));
    const int sstride = cairo_image_surface_get_stride(source) / 4;

    double area = 0;
    for (int i = 0; i < 4; ++i) {
        const DevicePoint &a = quad[i], &b = quad[(i + 1) % 4];
        area += a.x * b.y - b.x * a.y;
    }
    if (std::abs(area) < 1e-9) return;
    Edge edges[4];
    for (int i = 0; i < 4; ++i) {
        const DevicePoint &a = quad[i], &b = quad[(i + 1) % 4];
        double ex = b.x - a.x, ey = b.y - a.y, len = std::hypot(ex, ey);
        if (len == 0) {
            edges[i] = {0, 0, 1e9};  // a repeated corner: always inside
            continue;
        }
        double s = area > 0 ? 1.0 : -1.0;
        edges[i].nx = -ey / len * s;
        edges[i].ny = ex / len * s;
        edges[i].c = -(edges[i].nx * a.x + edges[i].ny * a.y);
    }

    // Device pixels that exist in the target and lie in the clip.
    int xMin = std::max<int>(static_cast<int>(std::floor(clip.x0)), -target.offsetX);
    int xMax = std::min<int>(static_cast<int>(std::ceil(clip.x1)), target.width - target.offsetX);
    rowBegin = std::max({rowBegin, static_cast<int>(std::floor(clip.y0)), -target.offsetY});
    rowEnd = std::min({rowEnd, static_cast<int>(std::ceil(clip.y1)), target.height - target.offsetY});
    const unsigned alpha8 = Alpha8(alpha);

    for (int y = rowBegin; y < rowEnd; ++y) {
        const double cy = y + 0.5;
        const double clipY = Overlap(y, clip.y0, clip.y1);
        // Where on this row every edge leaves some coverage, and where it leaves all of it.
        double lo = xMin, hi = xMax, fullLo = xMin, fullHi = xMax;
        for (const Edge& e : edges) {
            double base = e.ny * cy + e.c;  // distance at x = 0 is base + nx * (x + 0.5)
            if (e.nx == 0) {
                if (base <= -0.5) lo = hi = 0;
                if (base < 0.5) fullLo = fullHi = 0;
                continue;
            }
            // d(x) = nx * (x + 0.5) + base; coverage > 0 where d > -0.5, full where d >= 0.5
            double any = (-0.5 - base) / e.nx - 0.5, full = (0.5 - base) / e.nx - 0.5;
            if (e.nx > 0) {
                lo = std::max(lo, std::floor(any));
                fullLo = std::max(fullLo, std::ceil(full));
            } else {
                hi = std::min(hi, std::ceil(any) + 1);
                fullHi = std::min(fullHi, std::floor(full) + 1);
            }
        }
        if (hi <= lo) continue;
        const int x0 = static_cast<int>(lo), x1 = static_cast<int>(hi);
        const int full0 = clipY >= 1 ? static_cast<int>(std::max(fullLo, std::ceil(clip.x0))) : x1;
        const int full1 = clipY >= 1 ? static_cast<int>(std::min(fullHi, std::floor(clip.x1))) : x1;

        // Source positions in 16.16 fixed point, stepped from column 0 so that where a row starts
        // (which depends on the clip) never changes a sample.
        const int64_t dx = std::llround(m.xx * 65536.0), dy = std::llround(m.yx * 65536.0);
        int64_t fx = std::llround((m.xx * 0.5 + m.xy * cy + m.x0 - 0.5) * 65536.0) + x0 * dx;
        int64_t fy = std::llround((m.yx * 0.5 + m.yy * cy + m.y0 - 0.5) * 65536.0) + x0 * dy;
        uint32_t* row =
            target.pixels + static_cast<ptrdiff_t>(y + target.offsetY) * target.stride + target.offsetX;

        for (int x = x0; x < x1; ++x, fx += dx, fy += dy) {
            unsigned cover = alpha8;
            if (x < full0 || x >= full1) {
                double c = clipY * Overlap(x, clip.x0, clip.x1);
                for (const Edge& e : edges)
                    c *= std::clamp(e.nx * (x + 0.5) + e.ny * cy + e.c + 0.5, 0.0, 1.0);
                cover = static_cast<unsigned>(std::lround(c * alpha8));
                if (cover == 0) continue;
            }
            const int64_t ix = fx >> 16, iy = fy >> 16;
            const unsigned wx = static_cast<unsigned>(fx >> 9) & 0x7F;
            const unsigned wy = static_cast<unsigned>(fy >> 9) & 0x7F;
            const int xa = static_cast<int>(std::clamp<int64_t>(ix, 0, sw - 1));
            const int xb = static_cast<int>(std::clamp<int64_t>(ix + 1, 0, sw - 1));
            const int ya = static_cast<int>(std::clamp<int64_t>(iy, 0, sh - 1));
            const int yb = static_cast<int>(std::clamp<int64_t>(iy + 1, 0, sh - 1));
            const uint32_t* ra = src + static_cast<ptrdiff_t>(ya) * sstride;
            const uint32_t* rb = src + static_cast<ptrdiff_t>(yb) * sstride;
            row[x] = OverBilinear(row[x], ra[xa], ra[xb], rb[xa], rb[xb], wx, wy, cover);
        }
    }
}

unsigned QuadCompositor::Alpha8(double alpha) {
    return static_cast<unsigned>(std::lround(std::clamp(alpha, 0.0, 1.0) * 255));
}

void QuadCompositor::Blit(const PixelTarget& target, int rowBegin, int rowEnd, ClipBox clip,
                          cairo_surface_t* source, int x, int y, unsigned alpha8) {
    const int sw = cairo_image_surface_get_width(source), sh = cairo_image_surface_get_height(source);
    if (sw <= 0 || sh <= 0 || alpha8 == 0) return;
    const auto* src = reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(source));
    const int sstride = cairo_image_surface_get_stride(source) / 4;
    BlitRows(target, rowBegin, rowEnd, clip, x, y, sw, sh, alpha8,
             [&](int row) { return src + static_cast<ptrdiff_t>(row - y) * sstride - x; });
}

void QuadCompositor::Flat(const PixelTarget& target, int rowBegin, int rowEnd, ClipBox clip, PixelBox box,
                          uint32_t pixel) {
    if (box.empty() || pixel == 0) return;
    const std::vector<uint32_t> row(static_cast<size_t>(box.x1 - box.x0), pixel);
    BlitRows(target, rowBegin, rowEnd, clip, box.x0, box.y0, box.x1 - box.x0, box.y1 - box.y0, 255,
             [&](int) { return row.data() - box.x0; });
}

}  // namespace platform
