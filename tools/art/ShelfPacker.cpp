/*
 * Chooses a sheet width first, then fills shelves from the top, sorted by height so that
 * neighbours on a shelf waste little space.
 */
#include "ShelfPacker.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace art {

std::optional<ShelfPacker::Sheet> ShelfPacker::Pack(const std::vector<Size>& sizes, int padding,
                                                    int maxSide) {
    Sheet sheet;
    sheet.placements.resize(sizes.size());
    if (sizes.empty()) return sheet;

    long area = 0;
    int widest = 0;
    for (const Size& s : sizes) {
        area += static_cast<long>(s.width + padding) * (s.height + padding);
        widest = std::max(widest, s.width + 2 * padding);
    }
    // Doubles until the widest sprite fits with padding on both sides and a square of this width
    // holds the total area.
    int width = 64;
    while (width < widest || static_cast<long>(width) * width < area) width *= 2;
    if (width > maxSide) return std::nullopt;

    std::vector<size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Stable: equal sprites keep the recipe's order, so the sheet is the same on every run.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });

    // With padding 2, sizes 30 × 20 and 40 × 50 give width 64: the taller goes to (2, 2), the
    // other would end at 76, so it starts a shelf at (2, 54), and the sheet is 64 × 76.
    int x = padding, y = padding, shelf = 0;
    for (size_t i : order) {
        const Size& s = sizes[i];
        if (x + s.width + padding > width) {
            x = padding;
            y += shelf + padding;
            shelf = 0;
        }
        sheet.placements[i] = {x, y};
        x += s.width + padding;
        shelf = std::max(shelf, s.height);
    }
    sheet.width = width;
    sheet.height = y + shelf + padding;
    if (sheet.height > maxSide) return std::nullopt;
    return sheet;
}

}  // namespace art
