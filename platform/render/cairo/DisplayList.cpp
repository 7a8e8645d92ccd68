/*
 * Records drawing commands with the pixels they may touch, and replays them through Cairo into one
 * band of a surface. Add appends to two lists kept in step; Replay walks them in order, skips
 * drawing that misses the band, and keeps a stack of open clips and masks beside the Cairo state.
 * Turned images, blits and flat boxes go straight to the pixels through QuadCompositor while the
 * clip is a rectangle, and fall back to Cairo otherwise. Copy jobs draw single pictures into
 * surfaces of their own by the same routes, and must finish before a replay that blits them.
 */
#include "platform/render/cairo/DisplayList.h"

#include "platform/render/cairo/QuadCompositor.h"

#include <cmath>
#include <limits>

namespace platform {
namespace {

// Inherits the call operators of its lambdas, so that std::visit picks one by type. A new kind of
// DrawCommand without a lambda in Replay does not compile.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

void AddPolygon(cairo_t* cr, const DevicePoint* points, size_t count) {
    if (count == 0) return;
    cairo_move_to(cr, points[0].x, points[0].y);
    for (size_t i = 1; i < count; ++i) cairo_line_to(cr, points[i].x, points[i].y);
    cairo_close_path(cr);
}

cairo_pattern_t* SourcePattern(cairo_surface_t* surface, const cairo_matrix_t& toSource) {
    cairo_pattern_t* p = cairo_pattern_create_for_surface(surface);
    cairo_pattern_set_matrix(p, &toSource);
    cairo_pattern_set_filter(p, CAIRO_FILTER_BILINEAR);
    cairo_pattern_set_extend(p, CAIRO_EXTEND_PAD);
    return p;
}

void SetSource(cairo_t* cr, cairo_surface_t* surface, const cairo_matrix_t& toSource) {
    cairo_pattern_t* p = SourcePattern(surface, toSource);
    cairo_set_source(cr, p);
    cairo_pattern_destroy(p);
}

void Paint(cairo_t* cr, double alpha) {
    if (alpha >= 1.0)
        cairo_paint(cr);
    else
        cairo_paint_with_alpha(cr, alpha);
}

void ReplayImage(cairo_t* cr, const ImageCommand& c) {
    cairo_save(cr);
    AddPolygon(cr, c.quad.data(), c.quad.size());
    SetSource(cr, c.source.get(), c.toSource);
    if (c.alpha >= 1.0) {
        cairo_fill(cr);
    } else {
        // A fill takes no opacity, so the quad becomes a clip and the paint carries the alpha; the
        // restore below removes that clip.
        cairo_clip(cr);
        cairo_paint_with_alpha(cr, c.alpha);
    }
    cairo_restore(cr);
}

// Scaled or mirrored but not turned: Cairo's own path for these is the quicker one.
bool Upright(const ImageCommand& c) {
    return c.toSource.xy == 0 && c.toSource.yx == 0;
}

void ReplayFill(cairo_t* cr, const FillCommand& c) {
    cairo_save(cr);
    AddPolygon(cr, c.quad.data(), c.quad.size());
    cairo_set_source_rgba(cr, c.color.r, c.color.g, c.color.b, c.color.a);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Each triangle pushed out by `d` pixels along its edge normals (capped at sharp corners).
std::array<DevicePoint, 3> Dilate(const DevicePoint* p, double d) {
    std::array<DevicePoint, 3> out{};
    DevicePoint n[3];
    for (int i = 0; i < 3; ++i) {
        const DevicePoint& a = p[i];
        const DevicePoint& b = p[(i + 1) % 3];
        double ex = b.x - a.x, ey = b.y - a.y;
        double len = std::hypot(ex, ey);
        // Wound clockwise as seen on screen, a triangle has its outside to the left of each edge.
        n[i] = len > 0 ? DevicePoint{ey / len, -ex / len} : DevicePoint{};
    }
    for (int i = 0; i < 3; ++i) {
        const DevicePoint& na = n[(i + 2) % 3];  // edge ending at p[i]
        const DevicePoint& nb = n[i];            // edge starting at p[i]
        // The sum of the two normals is scaled by d / k to move both edges by d. At a right-angled
        // upper-left corner the normals are (-1, 0) and (0, -1), k is 1, and d = 1.5 moves the
        // corner by (-1.5, -1.5). As a corner sharpens k nears 0, so the scale stops at 4 * d.
        double k = 1.0 + na.x * nb.x + na.y * nb.y;
        double scale = k > 0.25 ? d / k : d * 4.0;
        out[static_cast<size_t>(i)] = {p[i].x + (na.x + nb.x) * scale, p[i].y + (na.y + nb.y) * scale};
    }
    return out;
}

// Draws in one of three ways: vertex colours through a mesh, a single colour as one fill, or
// textures through a layer. Each puts the nearby triangles into one path, so that shared edges are
// not blended with the background one triangle at a time. Points beyond the last full three are
// ignored.
void ReplayTriangles(cairo_t* cr, const TrianglesCommand& c, PixelBox bounds) {
    size_t count = c.points.size() / 3;
    if (count == 0 || c.fills.empty()) return;
    // Triangles that reach none of these pixels (edge fringes and the widened first pass included)
    // change none of them: leave them out.
    PixelBox reach{bounds.x0 - 2, bounds.y0 - 2, bounds.x1 + 2, bounds.y1 + 2};
    std::vector<size_t> near;
    near.reserve(count);
    for (size_t t = 0; t < count; ++t)
        if (PixelBox::Around(&c.points[t * 3], 3).Intersects(reach)) near.push_back(t);
    if (near.empty()) return;
    auto unionPath = [&] {
        for (size_t t : near) AddPolygon(cr, &c.points[t * 3], 3);
    };
    cairo_save(cr);
    // Under the winding rule overlapping triangles add up to one shape, since all turn the same
    // way; even-odd would cut holes where they overlap.
    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
    const TriangleFill& first = c.fills.front();
    if (!c.vertexColors.empty()) {
        cairo_pattern_t* mesh = cairo_pattern_create_mesh();
        for (size_t t : near) {
            cairo_mesh_pattern_begin_patch(mesh);
            for (size_t k = 0; k < 3; ++k) {
                const DevicePoint& p = c.points[t * 3 + k];
                k == 0 ? cairo_mesh_pattern_move_to(mesh, p.x, p.y)
                       : cairo_mesh_pattern_line_to(mesh, p.x, p.y);
            }
            for (unsigned k = 0; k < 3; ++k) {
                const Color& col = c.vertexColors[t * 3 + k];
                cairo_mesh_pattern_set_corner_color_rgba(mesh, k, col.r, col.g, col.b, col.a);
            }
            cairo_mesh_pattern_end_patch(mesh);
        }
        unionPath();
        cairo_clip(cr);
        cairo_set_source(cr, mesh);
        cairo_pattern_destroy(mesh);
        Paint(cr, c.alpha);
    } else if (!first.source) {
        unionPath();
        cairo_set_source_rgba(cr, first.color.r, first.color.g, first.color.b, first.color.a * c.alpha);
        cairo_fill(cr);
    } else {
        // Each triangle maps the texture its own way. Drawn one by one with anti-aliasing, shared
        // edges would show seams; instead fill a layer without anti-aliasing (first pushed out a
        // little so edge pixels have colour), then keep it through the anti-aliased outline.
        cairo_rectangle(cr, bounds.x0, bounds.y0, bounds.x1 - bounds.x0, bounds.y1 - bounds.y0);
        // The clip comes before the group because Cairo sizes the new layer to it; otherwise the
        // layer could be as large as the whole target.
        cairo_clip(cr);
        cairo_push_group(cr);
        cairo_set_antialias(cr, CAIRO_ANTIALIAS_NONE);
        // Fills replace what the layer holds instead of blending, so translucent textures do not
        // build up where widened triangles overlap, and the exact triangles of the second pass
        // overwrite the widened ones.
        cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
        for (int pass = 0; pass < 2; ++pass) {
            for (size_t t : near) {
                const TriangleFill& f = c.fills[t < c.fills.size() ? t : 0];
                if (pass == 0) {
                    auto grown = Dilate(&c.points[t * 3], 1.5);
                    AddPolygon(cr, grown.data(), 3);
                } else {
                    AddPolygon(cr, &c.points[t * 3], 3);
                }
                if (f.source)
                    SetSource(cr, f.source.get(), f.toSource);
                else
                    cairo_set_source_rgba(cr, f.color.r, f.color.g, f.color.b, f.color.a);
                cairo_fill(cr);
            }
        }
        // Popping the group also brings back the anti-aliasing and operator from before the push,
        // so the outline below is clipped with smooth edges.
        cairo_pop_group_to_source(cr);
        unionPath();
        cairo_clip(cr);
        Paint(cr, c.alpha);
    }
    cairo_restore(cr);
}

// The clip as far as the fast image path needs it: a rectangle, or something it cannot follow.
struct SimpleClip {
    bool rectangular{true};
    ClipBox box{};
};

// Works out the clip left inside `outer` once the polygon is added. Within a clip that is not a
// rectangle the result stays that way, and fewer than three points enclose nothing, so the box is
// empty.
SimpleClip Narrow(const SimpleClip& outer, const DevicePoint* p, size_t count) {
    if (!outer.rectangular) return outer;
    if (count < 3) return {true, {}};
    // The corners may start with a horizontal or a vertical edge. The comparison is exact, so even
    // a slightly turned quad is left to Cairo.
    bool axisAligned =
        count == 4 && ((p[0].y == p[1].y && p[1].x == p[2].x && p[2].y == p[3].y && p[3].x == p[0].x) ||
                       (p[0].x == p[1].x && p[1].y == p[2].y && p[2].x == p[3].x && p[3].y == p[0].y));
    if (!axisAligned) return {false, outer.box};
    ClipBox b{std::min(p[0].x, p[2].x), std::min(p[0].y, p[2].y), std::max(p[0].x, p[2].x),
              std::max(p[0].y, p[2].y)};
    // An outer box from (0, 0) to (100, 50) and a quad from (10, -5) to (60, 20) give (10, 0) to
    // (60, 20). Boxes that miss each other give one whose end lies at or before its start.
    return {true,
            {std::max(b.x0, outer.box.x0), std::max(b.y0, outer.box.y0), std::min(b.x1, outer.box.x1),
             std::min(b.y1, outer.box.y1)}};
}

// The pixels Cairo is drawing into (the band, or the layer of a mask), when they can be written
// directly.
bool DirectTarget(cairo_t* cr, PixelTarget& t, cairo_surface_t*& surface) {
    // Inside a mask this is the innermost layer, not the surface the context was made for.
    surface = cairo_get_group_target(cr);
    if (cairo_surface_get_type(surface) != CAIRO_SURFACE_TYPE_IMAGE ||
        cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32)
        return false;
    cairo_surface_flush(surface);
    double ox = 0, oy = 0;
    // A layer starts at its clip's corner: with that corner at device (40, 30) the offset is (-40,
    // -30), which is added to a device position to find its pixel.
    cairo_surface_get_device_offset(surface, &ox, &oy);
    t.pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(surface));
    t.stride = cairo_image_surface_get_stride(surface) / 4;
    t.width = cairo_image_surface_get_width(surface);
    t.height = cairo_image_surface_get_height(surface);
    t.offsetX = static_cast<int>(std::lround(ox));
    t.offsetY = static_cast<int>(std::lround(oy));
    return t.pixels != nullptr;
}

// False means nothing was drawn, and the caller must replay the command through Cairo.
template <class Draw>
bool DrawDirect(cairo_t* cr, const SimpleClip& clip, Draw&& draw) {
    if (!clip.rectangular) return false;
    PixelTarget t;
    cairo_surface_t* surface = nullptr;
    if (!DirectTarget(cr, t, surface)) return false;
    draw(t);
    cairo_surface_mark_dirty(surface);
    return true;
}

void ReplayBlit(cairo_t* cr, const BlitCommand& c) {
    cairo_save(cr);
    cairo_set_source_surface(cr, c.source.get(), c.x, c.y);
    Paint(cr, c.alpha8 / 255.0);
    cairo_restore(cr);
}

void ReplayFlat(cairo_t* cr, const FlatCommand& c) {
    // A repeated one-pixel image carries the premultiplied bits as they are; a Cairo colour would
    // need them turned back into straight-alpha components.
    CairoSurfacePtr pixel = AdoptSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    if (!pixel) return;
    *reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(pixel.get())) = c.pixel;
    cairo_surface_mark_dirty(pixel.get());
    cairo_save(cr);
    cairo_rectangle(cr, c.box.x0, c.box.y0, c.box.x1 - c.box.x0, c.box.y1 - c.box.y0);
    cairo_clip(cr);
    cairo_set_source_surface(cr, pixel.get(), 0, 0);
    cairo_pattern_set_extend(cairo_get_source(cr), CAIRO_EXTEND_REPEAT);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Closes what a MaskCommand opened in Replay: the group popped first holds the drawing since then,
// and the restore at the end matches the save made before it.
void PopMask(cairo_t* cr, const MaskCommand& m) {
    cairo_pattern_t* content = cairo_pop_group(cr);
    cairo_pattern_t* mask = nullptr;
    if (m.inverted) {
        // The inverse starts opaque and has the mask's alpha taken out within the quad: alpha 0.25
        // leaves 0.75. Outside the quad the full 1 stays, so content there is kept whole.
        cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
        cairo_set_source_rgba(cr, 0, 0, 0, 1);
        cairo_paint(cr);
        cairo_set_operator(cr, CAIRO_OPERATOR_DEST_OUT);
        AddPolygon(cr, m.quad.data(), m.quad.size());
        cairo_clip(cr);
        SetSource(cr, m.mask.get(), m.toSource);
        cairo_paint(cr);
        mask = cairo_pop_group(cr);
    } else {
        mask = SourcePattern(m.mask.get(), m.toSource);
    }
    cairo_set_source(cr, content);
    cairo_mask(cr, mask);
    cairo_pattern_destroy(mask);
    cairo_pattern_destroy(content);
    cairo_restore(cr);
}

// The picture of `draw` whose upper-left pixel is device (x, y).
void DrawPicture(cairo_surface_t* s, int x, int y, const CopyJob::Draw& draw) {
    int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const auto* image = std::get_if<ImageCommand>(&draw);
    if (image && !Upright(*image)) {
        cairo_surface_flush(s);
        PixelTarget t;
        t.pixels = reinterpret_cast<uint32_t*>(cairo_image_surface_get_data(s));
        t.stride = cairo_image_surface_get_stride(s) / 4;
        t.width = w;
        t.height = h;
        // The picture's corner lands on the first pixel: with x = 120, device column 125 is column
        // 5 of the surface.
        t.offsetX = -x;
        t.offsetY = -y;
        ClipBox all{double(x), double(y), double(x + w), double(y + h)};
        QuadCompositor::Draw(t, y, y + h, all, image->source.get(), image->toSource, image->quad,
                             image->alpha);
        cairo_surface_mark_dirty(s);
    } else {
        // Device coordinates stay those of the frame, so the copy comes out as a direct draw would.
        cairo_surface_set_device_offset(s, -x, -y);
        cairo_t* cr = cairo_create(s);
        if (image)
            ReplayImage(cr, *image);
        else
            ReplayTriangles(cr, std::get<TrianglesCommand>(draw), {x, y, x + w, y + h});
        cairo_destroy(cr);
        // BlitCommand places a surface by its upper-left pixel, so the offset must not remain.
        cairo_surface_set_device_offset(s, 0, 0);
    }
}

}  // namespace

// Rounds the linear part, then solves for the offsets that send the centre where `m` sends it, to
// within half a grid step; the rounding error therefore grows only with distance from the centre.
cairo_matrix_t SteadyMatrix(const cairo_matrix_t& m, DevicePoint c) {
    // Multiples of 2^-15: products with the half-pixel centres the backend picks stay on its 2^-16 grid.
    auto grid = [](double v) { return std::round(v * 32768.0) / 32768.0; };
    cairo_matrix_t q = m;
    q.xx = grid(m.xx), q.yx = grid(m.yx), q.xy = grid(m.xy), q.yy = grid(m.yy);
    double sx = c.x, sy = c.y;
    cairo_matrix_transform_point(&m, &sx, &sy);
    // In one axis: xx = 1/3 rounds to 10923/32768, and with x0 = 0 the centre 300 should map to
    // 100. The rounded factor gives 100 + 100/32768, so the new x0 is -100/32768.
    q.x0 = grid(sx - (q.xx * c.x + q.xy * c.y));
    q.y0 = grid(sy - (q.yx * c.x + q.yy * c.y));
    return q;
}

DevicePoint Centre(const DevicePoint* points, size_t count) {
    DevicePoint c;
    for (size_t i = 0; i < count; ++i) c.x += points[i].x, c.y += points[i].y;
    if (count > 0) c.x /= count, c.y /= count;
    return c;
}

// Rounds outward so that pixels touched only in part are counted: x from 1.2 to 3.5 gives [1, 4).
// No points give an empty box.
PixelBox PixelBox::Around(const DevicePoint* points, size_t count) {
    if (count == 0) return {};
    double x0 = std::numeric_limits<double>::max(), y0 = x0;
    double x1 = std::numeric_limits<double>::lowest(), y1 = x1;
    for (size_t i = 0; i < count; ++i) {
        x0 = std::min(x0, points[i].x), y0 = std::min(y0, points[i].y);
        x1 = std::max(x1, points[i].x), y1 = std::max(y1, points[i].y);
    }
    // Far outside any surface: clamp before converting.
    auto clampInt = [](double v) { return static_cast<int>(std::clamp(v, -1e8, 1e8)); };
    return {clampInt(std::floor(x0)), clampInt(std::floor(y0)), clampInt(std::ceil(x1)),
            clampInt(std::ceil(y1))};
}

void DisplayList::RunJob(size_t index) const {
    const CopyJob& job = m_jobs[index];
    DrawPicture(job.target.get(), job.x, job.y, *job.draw);
    // The release makes the finished pixels visible to a thread that reads the flag with acquire
    // and sees true.
    if (job.done) job.done->store(true, std::memory_order_release);
}

uint32_t DisplayList::PixelOf(const CopyJob::Draw& draw, int x, int y) {
    CairoSurfacePtr pixel = AdoptSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 1, 1));
    if (!pixel) return 0;
    DrawPicture(pixel.get(), x, y, draw);
    cairo_surface_flush(pixel.get());
    return *reinterpret_cast<const uint32_t*>(cairo_image_surface_get_data(pixel.get()));
}

// Both lists must grow together, since Replay finds the bounds of a command by its index.
void DisplayList::Add(DrawCommand command, PixelBox bounds) {
    bool draws = !std::holds_alternative<ClipCommand>(command) &&
                 !std::holds_alternative<MaskCommand>(command) &&
                 !std::holds_alternative<PopClipCommand>(command);
    if (draws) ++m_drawCount;
    m_commands.push_back(std::move(command));
    m_bounds.push_back(bounds);
}

// Clips are obeyed even when they miss the band, since each pop must match its push. `simple` has
// the band at the bottom and so stays one longer than `clips`. Clips still open after the last
// command are popped, which also puts the layers of open masks onto the target.
void DisplayList::Replay(cairo_t* cr, PixelBox band) const {
    std::vector<const MaskCommand*> clips;  // null for plain clips
    std::vector<SimpleClip> simple{
        {true, {double(band.x0), double(band.y0), double(band.x1), double(band.y1)}}};
    auto pop = [&] {
        if (clips.back())
            PopMask(cr, *clips.back());
        else
            cairo_restore(cr);
        clips.pop_back();
        simple.pop_back();
    };
    for (size_t i = 0; i < m_commands.size(); ++i) {
        const PixelBox& bounds = m_bounds[i];
        bool visible = bounds.Intersects(band);
        std::visit(
            Overloaded{
                [&](const ImageCommand& c) {
                    if (!visible) return;
                    // Rows outside the band may belong to a replay on another thread. With a band
                    // of rows 100 to 200 and bounds of 150 to 260, only 150 to 200 are written.
                    PixelBox rows = bounds.Intersect(band);
                    bool done = !Upright(c) && DrawDirect(cr, simple.back(), [&](const PixelTarget& t) {
                        QuadCompositor::Draw(t, rows.y0, rows.y1, simple.back().box, c.source.get(),
                                             c.toSource, c.quad, c.alpha);
                    });
                    if (!done) ReplayImage(cr, c);
                },
                [&](const BlitCommand& c) {
                    if (!visible) return;
                    PixelBox rows = bounds.Intersect(band);
                    bool done = DrawDirect(cr, simple.back(), [&](const PixelTarget& t) {
                        QuadCompositor::Blit(t, rows.y0, rows.y1, simple.back().box, c.source.get(), c.x, c.y,
                                             c.alpha8);
                    });
                    if (!done) ReplayBlit(cr, c);
                },
                [&](const FlatCommand& c) {
                    if (!visible) return;
                    PixelBox rows = bounds.Intersect(band);
                    bool done = DrawDirect(cr, simple.back(), [&](const PixelTarget& t) {
                        QuadCompositor::Flat(t, rows.y0, rows.y1, simple.back().box, c.box, c.pixel);
                    });
                    if (!done) ReplayFlat(cr, c);
                },
                [&](const FillCommand& c) {
                    if (visible) ReplayFill(cr, c);
                },
                [&](const TrianglesCommand& c) {
                    if (visible) ReplayTriangles(cr, c, bounds.Intersect(band));
                },
                [&](const ClipCommand& c) {
                    cairo_save(cr);
                    if (c.outside) {
                        // A frame around the band and the polygon, filled even-odd: the
                        // polygon is a hole in it.
                        PixelBox frame = band;
                        if (!c.polygon.empty()) {
                            PixelBox p = PixelBox::Around(c.polygon.data(), c.polygon.size());
                            frame = {std::min(frame.x0, p.x0), std::min(frame.y0, p.y0),
                                     std::max(frame.x1, p.x1), std::max(frame.y1, p.y1)};
                        }
                        cairo_set_fill_rule(cr, CAIRO_FILL_RULE_EVEN_ODD);
                        cairo_rectangle(cr, frame.x0 - 1, frame.y0 - 1, frame.x1 - frame.x0 + 2,
                                        frame.y1 - frame.y0 + 2);
                    }
                    AddPolygon(cr, c.polygon.data(), c.polygon.size());
                    cairo_clip(cr);
                    // The clip is already taken; drawing that follows under the same save expects
                    // the winding rule.
                    cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
                    clips.push_back(nullptr);
                    simple.push_back(c.outside ? SimpleClip{false, simple.back().box}
                                               : Narrow(simple.back(), c.polygon.data(), c.polygon.size()));
                },
                [&](const MaskCommand& c) {
                    cairo_save(cr);
                    // Nothing outside the quad survives a plain mask, but an inverted one keeps
                    // it, so only the plain one may be clipped to the quad.
                    if (!c.inverted) {
                        AddPolygon(cr, c.quad.data(), c.quad.size());
                        cairo_clip(cr);
                    }
                    cairo_push_group(cr);
                    // The pointer stays valid because the list does not change during replay;
                    // PopMask reads the mask through it.
                    clips.push_back(&c);
                    simple.push_back(c.inverted ? simple.back()
                                                : Narrow(simple.back(), c.quad.data(), c.quad.size()));
                },
                [&](const PopClipCommand&) {
                    if (!clips.empty()) pop();
                },
            },
            m_commands[i]);
    }
    while (!clips.empty()) pop();
}

}  // namespace platform
