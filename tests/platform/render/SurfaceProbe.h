/*
 * Holds the colours, sample textures and picture comparisons that the render tests share. The
 * comparisons return googletest results instead of plain bools, so a failed EXPECT_TRUE also
 * prints what differed and by how much. Functions and constants are inline, so several test files
 * can include them in one program.
 */
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>

#include "platform/render/RenderSurface.h"
#include "platform/render/Texture2D.h"

namespace platform {

// The casts matter because a stream prints a uint8_t as a character; with them, red appears as
// (255,0,0,255).
inline std::ostream& operator<<(std::ostream& os, const Color32& c) {
    return os << "(" << int(c.r) << "," << int(c.g) << "," << int(c.b) << "," << int(c.a) << ")";
}

// Each channel has to be within the tolerance by itself: at 2, a channel of 253 passes against 255
// and 252 fails.
inline ::testing::AssertionResult Near(Color32 actual, Color32 expected, int tolerance = 2) {
    auto d = [](uint8_t a, uint8_t b) { return std::abs(int(a) - int(b)); };
    if (d(actual.r, expected.r) <= tolerance && d(actual.g, expected.g) <= tolerance &&
        d(actual.b, expected.b) <= tolerance && d(actual.a, expected.a) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not within " << tolerance << " of " << expected;
}

// A texture of one colour.
inline TexturePtr SolidTexture(int w, int h, Color32 c) {
    auto t = Texture2D::Create(w, h);
    t->Fill(c);
    t->Apply();
    return t;
}

// 2 × 2: red bottom-left, green bottom-right, blue top-left, white top-right.
inline TexturePtr QuadrantTexture() {
    auto t = Texture2D::Create(2, 2);
    t->SetPixel32(0, 0, {255, 0, 0, 255});
    t->SetPixel32(1, 0, {0, 255, 0, 255});
    t->SetPixel32(0, 1, {0, 0, 255, 255});
    t->SetPixel32(1, 1, {255, 255, 255, 255});
    t->Apply();
    return t;
}

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};
inline constexpr Color32 kWhite{255, 255, 255, 255};
inline constexpr Color32 kClear{0, 0, 0, 0};

}  // namespace platform

namespace platform {

// Equal pixels (each channel within `tolerance`), or where and how much two pictures differ.
inline ::testing::AssertionResult SamePixels(const Texture2D& a, const Texture2D& b, int tolerance = 0) {
    // Sizes come first because the loop runs over the size of a and would otherwise ask b for
    // pixels it may not have.
    if (a.width() != b.width() || a.height() != b.height())
        return ::testing::AssertionFailure() << "sizes differ";
    int count = 0, worst = 0, firstX = -1, firstY = -1;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            Color32 p = a.GetPixel32(x, y), q = b.GetPixel32(x, y);
            // A texel's difference is that of its worst channel, not a sum: channels off by 3 and
            // 2 count as 3.
            int d = std::max(
                {std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
            if (d <= tolerance) continue;
            // The old count is tested, so the position is stored for the first differing texel
            // alone, searching row by row from the bottom.
            if (count++ == 0) firstX = x, firstY = y;
            worst = std::max(
                {worst, std::abs(p.r - q.r), std::abs(p.g - q.g), std::abs(p.b - q.b), std::abs(p.a - q.a)});
        }
    if (count == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << count << " pixels differ (first at " << firstX << "," << firstY
                                         << ", by up to " << worst << ")";
}

}  // namespace platform
