#pragma once

// Drawing commands in surface pixels (y down), replayed by Cairo; only platform/render/cairo includes this.

#include <cairo.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <variant>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/cairo/CairoSurfacePtr.h"

namespace platform {

struct DevicePoint {
    double x{0};
    double y{0};
};

// Whole pixels [x0, x1) × [y0, y1).
struct PixelBox {
    int x0{0};
    int y0{0};
    int x1{0};
    int y1{0};

    bool empty() const { return x1 <= x0 || y1 <= y0; }
    bool Intersects(const PixelBox& o) const { return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1; }
    PixelBox Intersect(const PixelBox& o) const {
        return {std::max(x0, o.x0), std::max(y0, o.y0), std::min(x1, o.x1), std::min(y1, o.y1)};
    }
    static PixelBox Around(const DevicePoint* points, size_t count);
};

using DeviceQuad = std::array<DevicePoint, 4>;

// `m` rounded to a grid that the fixed-point conversion of the drawing backend represents exactly,
// kept exact at `centre`. Otherwise the conversion depends on the clipped area being drawn, and
// bands of one picture would sample a texture a hair differently from a single pass.
cairo_matrix_t SteadyMatrix(const cairo_matrix_t& m, DevicePoint centre);
DevicePoint Centre(const DevicePoint* points, size_t count);

// A surface sampled through `toSource` (device → source pixels), bilinear, edges clamped, inside `quad`.
struct ImageCommand {
    CairoSurfacePtr source;
    cairo_matrix_t toSource{};
    DeviceQuad quad{};
    double alpha{1};
};

// A surface drawn unscaled with its upper-left pixel at device (x, y).
struct BlitCommand {
    CairoSurfacePtr source;
    int x{0};
    int y{0};
    unsigned alpha8{255};
};

// Whole pixels of one premultiplied colour, as the blit of a picture holding only it draws them.
struct FlatCommand {
    uint32_t pixel{0};
    PixelBox box{};
};

struct FillCommand {
    DeviceQuad quad{};
    Color color{};  // straight alpha, opacity included
};

struct TriangleFill {
    CairoSurfacePtr source;  // null: `color` (or the vertex colours of a mesh)
    cairo_matrix_t toSource{};
    Color color{};
};

// Triangles drawn as one shape: shared edges leave no seams.
struct TrianglesCommand {
    std::vector<DevicePoint> points;  // three a triangle, all wound clockwise as seen on screen
    std::vector<TriangleFill> fills;  // one a triangle, or one for all when solid
    std::vector<Color> vertexColors;  // set for untextured triangles with varying colours
    double alpha{1};
};

struct ClipCommand {
    std::vector<DevicePoint> polygon;
    bool outside{false};  // keeps what lies outside the polygon instead
};

// Draws up to the matching pop into a layer, then keeps it where the mask's alpha is (or is not).
struct MaskCommand {
    CairoSurfacePtr mask;
    cairo_matrix_t toSource{};
    DeviceQuad quad{};
    bool inverted{false};
};

struct PopClipCommand {};

using DrawCommand = std::variant<ImageCommand, BlitCommand, FlatCommand, FillCommand, TrianglesCommand,
                                 ClipCommand, MaskCommand, PopClipCommand>;

// An image or a set of triangles drawn once into a surface of its own before the frame replays, so
// that later frames can blit it; `x`, `y`: the device pixel at the surface's upper-left corner.
struct CopyJob {
    using Draw = std::variant<ImageCommand, TrianglesCommand>;
    CairoSurfacePtr target;
    int x{0};
    int y{0};
    std::shared_ptr<const Draw> draw;
    std::shared_ptr<std::atomic<bool>> done;  // set once the copy holds its pixels
};

// What a painter recorded for one frame. Replaying only reads it, so several threads may replay one
// list into disjoint bands of the same pixels at once.
class DisplayList {
public:
    // `bounds`: the pixels a drawing command may touch (ignored for clips).
    void Add(DrawCommand command, PixelBox bounds);
    size_t size() const { return m_commands.size(); }
    bool empty() const { return m_commands.empty(); }
    // How many commands draw something (not clips).
    size_t drawCount() const { return m_drawCount; }

    // Draws into `cr` (identity matrix, device pixels); commands missing `band` are skipped.
    void Replay(cairo_t* cr, PixelBox band) const;

    // Jobs run, each once and in any order or at once, before the first replay.
    void AddJob(CopyJob job) { m_jobs.push_back(std::move(job)); }
    size_t jobCount() const { return m_jobs.size(); }
    void RunJob(size_t index) const;
    // The pixel at device (x, y) of the picture of `draw`, as a job would draw it.
    static uint32_t PixelOf(const CopyJob::Draw& draw, int x, int y);

private:
    std::vector<DrawCommand> m_commands;
    std::vector<CopyJob> m_jobs;
    std::vector<PixelBox> m_bounds;
    size_t m_drawCount{0};
};

}  // namespace platform
