#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "platform/render/Texture2D.h"

namespace platform {

// A named image filter applied when a graphic is drawn: an optional 4×5 colour matrix
// (rows r, g, b, a; columns r, g, b, a, offset; channels 0..1), then an optional lookup texture
// (256×1: each channel mapped through the texel at its value).
struct Material {
    std::string name;
    std::optional<std::array<float, 20>> colorMatrix;
    TexturePtr lookup;

    Color Apply(Color c) const;
    static std::array<float, 20> Identity() {
        return {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0};
    }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace platform
