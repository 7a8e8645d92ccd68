/*
 * Plans the capture of a page taller than its window: ScreenRect gives the window in pixels,
 * Segments lists the reads, and Paste puts each strip at its segment's destination row.
 */
#include "framework/PageCapture.h"

#include <algorithm>
#include <cmath>

using platform::Rect;
using platform::RectInt;
using platform::Vec2;

std::optional<RectInt> PageCapture::ScreenRect(Rect world, Vec2 screen) {
    int x0 = std::max(0, static_cast<int>(world.x));
    int y0 = std::max(0, static_cast<int>(world.y));
    // The right edge comes from the unclamped x, so a part off the left is cut away: x -10 with
    // width 100 leaves 0 to 90.
    int x1 = std::min(static_cast<int>(screen.x), static_cast<int>(world.x) + static_cast<int>(world.width));
    int y1 = std::min(static_cast<int>(screen.y), static_cast<int>(world.y) + static_cast<int>(world.height));
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return RectInt{x0, y0, x1 - x0, y1 - y0};
}

std::vector<PageCapture::Segment> PageCapture::Segments(RectInt source, int fullHeight) {
    std::vector<Segment> segments;
    if (source.height <= 0 || fullHeight <= 0) return segments;
    for (int read = 0; read < fullHeight; read += source.height) {
        // With a window of 800 and a page of 2000, the destination rows are 1200, 400 and -400;
        // the last becomes 0, with 400 rows read from 400 above the window's bottom.
        Segment segment{source, fullHeight - read - source.height, read};
        if (segment.destinationRow < 0) {
            // The last, partial segment: the page's bottom rows, read from the window's top.
            int missing = fullHeight - read;
            segment.source.y = source.y + source.height - missing;
            segment.source.height = missing;
            segment.destinationRow = 0;
        }
        segments.push_back(segment);
    }
    return segments;
}

void PageCapture::Paste(platform::Texture2D& picture, const platform::Texture2D& strip, int destinationRow) {
    for (int row = 0; row < strip.height(); ++row)
        for (int x = 0; x < strip.width(); ++x) {
            platform::Color32 c = strip.GetPixel32(x, row);
            c.a = 255;
            picture.SetPixel32(x, destinationRow + row, c);
        }
}

float PageCapture::ScaleToFit(int height, int maxHeight) {
    // The casts keep the division from being done in whole numbers: 16384 gives 0.5.
    return height > maxHeight ? static_cast<float>(maxHeight) / static_cast<float>(height) : 1.0f;
}
