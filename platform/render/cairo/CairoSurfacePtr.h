#pragma once

// Shared ownership of Cairo surfaces; only platform/render/cairo includes this.

#include <cairo.h>

#include <memory>

namespace platform {

using CairoSurfacePtr = std::shared_ptr<cairo_surface_t>;

// Takes over the reference the caller holds; a surface in an error state gives null.
inline CairoSurfacePtr AdoptSurface(cairo_surface_t* surface) {
    if (!surface) return nullptr;
    if (cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(surface);
        return nullptr;
    }
    return CairoSurfacePtr(surface, cairo_surface_destroy);
}

}  // namespace platform
