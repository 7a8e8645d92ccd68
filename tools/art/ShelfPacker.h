#pragma once

#include <optional>
#include <vector>

namespace art {

// Places rectangles on shelves, tallest first, in a sheet as narrow as the largest power of two
// that keeps it roughly square. Positions are from the sheet's upper-left corner.
class ShelfPacker {
public:
    struct Size {
        int width{0};
        int height{0};
    };
    struct Placement {
        int x{0};
        int y{0};
    };
    struct Sheet {
        int width{0};
        int height{0};
        std::vector<Placement> placements;  // in the order of the sizes given
    };

    // Nothing when a rectangle cannot fit in `maxSide`.
    static std::optional<Sheet> Pack(const std::vector<Size>& sizes, int padding, int maxSide = 4096);
};

}  // namespace art
