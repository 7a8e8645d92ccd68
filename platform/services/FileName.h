#pragma once

#include <string_view>

namespace platform {

// The one check for file and folder names made from data (ids, class names, asset names): letters,
// digits, '_', '-' and '.', 1 to 100 of them, not starting with '.'. Nothing that passes can climb
// out of its folder or hide itself.
class FileName {
public:
    static bool IsSafe(std::string_view name);
};

}  // namespace platform
