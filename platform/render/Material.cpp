/*
 * Recolours a single colour: the matrix runs first, and its clamped result is what the lookup then
 * sees.
 */
#include "platform/render/Material.h"

#include <algorithm>
#include <cmath>

namespace platform {

Color Material::Apply(Color c) const {
    if (colorMatrix) {
        const auto& m = *colorMatrix;
        // The constant 1 makes the fifth column a plain offset.
        float in[5] = {c.r, c.g, c.b, c.a, 1.0f};
        float out[4];
        for (int row = 0; row < 4; ++row) {
            float v = 0;
            for (int col = 0; col < 5; ++col) v += m[static_cast<size_t>(row * 5 + col)] * in[col];
            out[row] = std::clamp(v, 0.0f, 1.0f);
        }
        c = {out[0], out[1], out[2], out[3]};
    }
    if (lookup && lookup->width() > 0) {
        auto at = [&](float v) {
            // Scales to a texel index and rounds: with width 256, 0.5 gives 127.5, so texel 128.
            int x =
                std::clamp(static_cast<int>(std::lround(v * (lookup->width() - 1))), 0, lookup->width() - 1);
            return lookup->GetPixel(x, 0);
        };
        c = {at(c.r).r, at(c.g).g, at(c.b).b, c.a};
    }
    return c;
}

}  // namespace platform
