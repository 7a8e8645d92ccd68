#pragma once

#include <optional>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/RenderSurface.h"
#include "platform/render/Texture2D.h"

// Where on the drawn screen a picture taller than its window (a whole page, a share's content) is
// read from, strip by strip. Rectangles come from the nodes' real screen rectangles, so they hold
// on any screen shape and never reach past the screen.
class PageCapture {
public:
    // The largest texture side a capture may have; a taller page is captured smaller.
    static constexpr int MAX_TEXTURE_SIZE{8192};

    struct Segment {
        platform::RectInt source{};
        // The result's row (counted from the bottom) the segment's lowest row lands on.
        int destinationRow{0};
        // How far the page is scrolled, in screen pixels, when the segment is read.
        int scrolled{0};
    };

    // A world rectangle in whole pixels, clamped to the screen; nullopt when nothing is left.
    static std::optional<platform::RectInt> ScreenRect(platform::Rect world, platform::Vec2 screen);
    // The reads that fill a picture `fullHeight` rows high from a window `source` whose height is
    // one segment: top of the page first, the last one only as high as the rows still missing.
    static std::vector<Segment> Segments(platform::RectInt source, int fullHeight);
    // The strip's pixels into `picture` from `destinationRow` up, opaque (the shared and stored
    // pictures have no alpha).
    static void Paste(platform::Texture2D& picture, const platform::Texture2D& strip, int destinationRow);
    // 1, or what brings `height` down to MAX_TEXTURE_SIZE.
    static float ScaleToFit(int height, int maxHeight = MAX_TEXTURE_SIZE);
};
