#pragma once

#include <memory>

#include <cairo.h>

#include "ArtRecipe.h"

namespace art {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using SurfacePtr = std::unique_ptr<cairo_surface_t, SurfaceDeleter>;

// Paints a sprite's layers, first to last, into a transparent picture of its size. Shapes with an
// outline are shrunk by half its width so that the stroke stays inside the layer's area.
class SpriteDrawer {
public:
    static SurfacePtr Draw(const SpriteRecipe& sprite);
};

}  // namespace art
