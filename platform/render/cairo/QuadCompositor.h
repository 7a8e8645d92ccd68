#pragma once

// Draws a transformed image into premultiplied ARGB32 pixels; only platform/render/cairo includes this.

#include <cairo.h>

#include <cstdint>

#include "platform/render/cairo/DisplayList.h"

namespace platform {

// Device-space rectangle with fractional edges.
struct ClipBox {
    double x0{0};
    double y0{0};
    double x1{0};
    double y1{0};
};

// Pixels to draw into, and where device pixel (0, 0) lies in them.
struct PixelTarget {
    uint32_t* pixels{nullptr};
    int stride{0};  // in pixels
    int width{0};
    int height{0};
    int offsetX{0};
    int offsetY{0};
};

// A turned image inside a rectangle, done in one pass (several times quicker than the backend's
// general path): bilinear samples with clamped edges, coverage of the quad's edges from their distance to
// each pixel centre. Each pixel's value depends on nothing but its position, so drawing any set of
// rows gives the same pixels as drawing them all.
class QuadCompositor {
public:
    // Device rows [rowBegin, rowEnd) of `target`; `source` is premultiplied ARGB32.
    static void Draw(const PixelTarget& target, int rowBegin, int rowEnd, ClipBox clip,
                     cairo_surface_t* source, const cairo_matrix_t& toSource, const DeviceQuad& quad,
                     double alpha);
    // `source` unscaled with its upper-left pixel at device (x, y), times alpha8 / 255. The same
    // pixels Draw gives for that placement.
    static void Blit(const PixelTarget& target, int rowBegin, int rowEnd, ClipBox clip,
                     cairo_surface_t* source, int x, int y, unsigned alpha8);
    // Every pixel of `box` the premultiplied `pixel`: the pixels Blit gives for a surface of it.
    static void Flat(const PixelTarget& target, int rowBegin, int rowEnd, ClipBox clip, PixelBox box,
                     uint32_t pixel);
    // alpha8 as Draw and Blit round it.
    static unsigned Alpha8(double alpha);
};

}  // namespace platform
