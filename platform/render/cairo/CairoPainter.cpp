/*
 * Turns drawing calls in local coordinates into commands in surface pixels, without drawing them
 * itself. A draw call maps its shape through the current transform, cuts its pixel bounds to the
 * innermost clip bounds and drops out when nothing is left; the rest goes into one display list,
 * which the destructor passes to the finish callback. Images and text share a path that picks the
 * cheapest command, while textured images and triangles can become blits of kept pictures. The
 * clip and opacity stacks hold accumulated values, so reading the top entry is enough.
 */
#include "platform/render/cairo/CairoPainter.h"

#include <algorithm>
#include <atomic>
#include <climits>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/render/TextureResidency.h"
#include "platform/render/cairo/Hasher.h"
#include "platform/render/cairo/QuadCompositor.h"
#include "platform/render/cairo/TextBitmap.h"
#include "platform/render/cairo/TextureSource.h"

namespace platform {
namespace {

// Close enough to whole pixels that nobody can tell; snapping keeps images and text crisp.
constexpr double kSnap = 1e-4;

// The alpha travels separately, in the command, so fading an image does not ask for a newly tinted
// variant.
Color32 Opaque(Color c) {
    return Color32::FromColor({c.r, c.g, c.b, 1.0f});
}

// Twice the signed area, from the cross product of two edges: the sign tells the winding, and a
// value near zero means the corners lie on one line. (0,0), (4,0), (0,3) give 12.
double SignedArea2(const DevicePoint& a, const DevicePoint& b, const DevicePoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// The map taking three points `from` onto three points `to`; false when `from` is degenerate.
bool MapTriangle(const DevicePoint* from, const DevicePoint* to, cairo_matrix_t& out) {
    double px1 = from[1].x - from[0].x, py1 = from[1].y - from[0].y;
    double px2 = from[2].x - from[0].x, py2 = from[2].y - from[0].y;
    double det = px1 * py2 - px2 * py1;
    if (std::abs(det) < 1e-9) return false;
    // The inverse of the matrix whose columns are the two edges of `from`. The edges of `to` times
    // this inverse give the linear part, and the translation then takes from[0] to to[0].
    double i00 = py2 / det, i01 = -px2 / det, i10 = -py1 / det, i11 = px1 / det;
    double sx1 = to[1].x - to[0].x, sy1 = to[1].y - to[0].y;
    double sx2 = to[2].x - to[0].x, sy2 = to[2].y - to[0].y;
    double xx = sx1 * i00 + sx2 * i10, xy = sx1 * i01 + sx2 * i11;
    double yx = sy1 * i00 + sy2 * i10, yy = sy1 * i01 + sy2 * i11;
    cairo_matrix_init(&out, xx, yx, xy, yy, to[0].x - xx * from[0].x - xy * from[0].y,
                      to[0].y - yx * from[0].x - yy * from[0].y);
    return true;
}

PixelBox Grow(PixelBox b, int by) {
    return {b.x0 - by, b.y0 - by, b.x1 + by, b.y1 + by};
}

// Whether `surface` lands pixel for pixel on whole device pixels, its upper-left corner at (x, y).
bool WholePixels(cairo_surface_t* surface, const cairo_matrix_t& m, const DeviceQuad& quad, int& x, int& y) {
    if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0) return false;
    if (m.x0 != std::floor(m.x0) || m.y0 != std::floor(m.y0)) return false;
    // The matrix runs from device to surface, so the corner sits at minus its translation: an x0
    // of -12 puts the left column on device pixel 12.
    x = static_cast<int>(-m.x0);
    y = static_cast<int>(-m.y0);
    double x1 = x + cairo_image_surface_get_width(surface), y1 = y + cairo_image_surface_get_height(surface);
    // The quad must span the whole surface as well, because a blit command carries no quad to cut
    // the image with.
    for (const DevicePoint& p : quad)
        if ((p.x != x && p.x != x1) || (p.y != y && p.y != y1)) return false;
    return true;
}

// Numbers painters from 1, across threads; each picture request carries the number, which tells
// one paint from another.
std::atomic<uint64_t> s_painters{0};

// Corners go round the quad, so the first edge is level in plain and mirrored rectangles and
// vertical after a quarter turn. The comparison is exact: the slightest tilt counts as not
// upright.
bool AxisAligned(const DeviceQuad& q) {
    return (q[0].y == q[1].y && q[1].x == q[2].x && q[2].y == q[3].y && q[3].x == q[0].x) ||
           (q[0].x == q[1].x && q[1].y == q[2].y && q[2].x == q[3].x && q[3].y == q[0].y);
}

// An upright quad whose corners are whole pixels.
bool OnWholePixels(const DeviceQuad& q) {
    return AxisAligned(q) && std::all_of(q.begin(), q.end(), [](const DevicePoint& p) {
               return p.x == std::floor(p.x) && p.y == std::floor(p.y);
           });
}

}  // namespace

CairoPainter::CairoPainter(int width, int height, Finish finish)
    : m_width(width), m_height(height), m_finish(std::move(finish)), m_serial(++s_painters) {
    // The bottom entry is the whole surface. PopClip never removes it, so back() is valid
    // throughout.
    m_clipBounds.push_back({0, 0, width, height});
    // Even the default transform has to go through here, as this brings in the flip from world y
    // to surface y.
    SetTransform({});
    PictureCache::Shared().StartPaint(int64_t{width} * height, TextureResidency::Shared().Now().frame);
}

// The callback gets the list by reference and has to be done with it on return, since the list
// dies with the painter.
CairoPainter::~CairoPainter() {
    if (m_clipBounds.size() > 1) Log::Warning("render: a painter ended with clips still pushed");
    if (m_finish) m_finish(m_list);
}

// Replaces the previous transform. Clips already pushed do not move, as they are stored in device
// pixels. With a height of 100 and no other transform, world point (10, 30) lands on (10, 70).
void CairoPainter::SetTransform(const Affine2D& m) {
    // Surface rows run downwards from the top; world y runs upwards from the bottom.
    cairo_matrix_init(&m_device, m.a, -m.b, m.c, -m.d, m.tx, m_height - m.ty);
}

DevicePoint CairoPainter::ToDevice(Vec2 p) const {
    double x = p.x, y = p.y;
    cairo_matrix_transform_point(&m_device, &x, &y);
    return {x, y};
}

// Edges at 10.4 and 10.5 go to 10 and 11. A sliver from 3.1 to 3.3 becomes 3 to 3 and has no width
// left. Tilted quads keep their fractions.
DeviceQuad CairoPainter::Covered(Rect r) const {
    DeviceQuad q = ToDevice(r);
    // Upright rectangles cover the pixels whose centres they hold, as a GPU draws them: edges on
    // whole pixels, so neighbours that share an edge (the slices of a panel, a row of tiles)
    // meet without a seam.
    if (AxisAligned(q))
        for (DevicePoint& p : q) p = {std::floor(p.x + 0.5), std::floor(p.y + 0.5)};
    return q;
}

// The corners follow each other round the rectangle, which AxisAligned relies on when it compares
// neighbours.
DeviceQuad CairoPainter::ToDevice(Rect r) const {
    return {ToDevice(r.min()), ToDevice(Vec2{r.xMax(), r.y}), ToDevice(r.max()),
            ToDevice(Vec2{r.x, r.yMax()})};
}

PixelBox CairoPainter::Visible(PixelBox bounds) const {
    // The top bounds already include the outer clips, so one intersection is enough.
    PixelBox b = bounds.Intersect(m_clipBounds.back());
    return b.empty() ? PixelBox{} : b;
}

// Finds the prepared surface for a texture and the matrix from device pixels to that surface's
// pixels. On false, `out` is left as it was.
bool CairoPainter::Place(const Texture2D& texture, Rect src, Rect dst, const Material* material, Color32 tint,
                         Placement& out) const {
    if (texture.width() <= 0 || texture.height() <= 0) return false;
    if (dst.width == 0 || dst.height == 0 || src.width == 0 || src.height == 0) return false;
    // Only the texels touched are asked for: a source from 1.25 to 3.5 gives texels 1 up to 4.
    // Taking the smaller and larger edge lets a source with a negative size through.
    int x0 = static_cast<int>(std::floor(std::min(src.x, src.xMax())));
    int x1 = static_cast<int>(std::ceil(std::max(src.x, src.xMax())));
    int y0 = static_cast<int>(std::floor(std::min(src.y, src.yMax())));
    int y1 = static_cast<int>(std::ceil(std::max(src.y, src.yMax())));
    const TextureSource::Variant& v =
        TextureSource::For(texture).Get(texture, material, tint, {x0, y0, x1 - x0, y1 - y0});
    if (!v.surface) return false;

    cairo_matrix_t deviceToLocal = m_device;
    if (cairo_matrix_invert(&deviceToLocal) != CAIRO_STATUS_SUCCESS) return false;
    // The scale keeps its sign, so a negative source or target size mirrors the image. With dst.x
    // 10, dst.width 20, src.x 0 and src.width 5 it is 0.25, and local x 18 lands on texel 2.
    double sw = src.width / static_cast<double>(dst.width), sh = src.height / static_cast<double>(dst.height);
    cairo_matrix_t localToTexel, texelToSurface, deviceToTexel;
    cairo_matrix_init(&localToTexel, sw, 0, 0, sh, src.x - dst.x * sw, src.y - dst.y * sh);
    // Texels count rows from the bottom, the variant's surface from the top of its crop.
    cairo_matrix_init(&texelToSurface, 1, 0, 0, -1, -v.texels.x, v.texels.y + v.texels.height);
    // cairo_matrix_multiply applies its first operand first, so the chain reads device, local,
    // texel, surface.
    cairo_matrix_multiply(&deviceToTexel, &deviceToLocal, &localToTexel);
    cairo_matrix_multiply(&out.toSource, &deviceToTexel, &texelToSurface);
    out.surface = v.surface;
    out.flat = v.flat;
    // The quad may be rounded to whole pixels, but the matrix comes from the unrounded rectangle,
    // so the image is not stretched to fit.
    out.quad = Covered(dst);
    out.toSource = SteadyMatrix(out.toSource, Centre(out.quad.data(), out.quad.size()));
    return true;
}

void CairoPainter::DrawImage(const Texture2D& texture, Rect src, Rect dst, Color tint,
                             const Material* material) {
    double alpha = math::Clamp01(tint.a) * m_opacity.back();
    if (alpha <= 0) return;
    // The bounds are checked before Place, so an image outside the clip does not have a texture
    // variant prepared.
    DeviceQuad quad = Covered(dst);
    PixelBox bounds = Visible(PixelBox::Around(quad.data(), quad.size()));
    if (bounds.empty()) return;
    Placement p;
    if (!Place(texture, src, dst, material, Opaque(tint), p)) return;
    AddImage(std::move(p.surface), p.toSource, p.quad, alpha, bounds, texture.backendCache, p.flat);
}

// Tries the simplest form first: a blit for a whole-pixel match, one colour for a flat surface,
// then a kept picture, and last an image command that samples.
void CairoPainter::AddImage(CairoSurfacePtr surface, const cairo_matrix_t& toSource, const DeviceQuad& quad,
                            double alpha, PixelBox bounds, const std::shared_ptr<void>& owner,
                            std::optional<uint32_t> flat) {
    int x = 0, y = 0;
    unsigned alpha8 = QuadCompositor::Alpha8(alpha);
    if (WholePixels(surface.get(), toSource, quad, x, y)) {
        m_list.Add(BlitCommand{std::move(surface), x, y, alpha8}, bounds);
        return;
    }
    if (flat && OnWholePixels(quad)) {
        // Its picture would hold one colour over the whole quad: a screen of it for a few texels.
        PixelBox box = PixelBox::Around(quad.data(), quad.size());
        // At full alpha the flat pixel is used as it is; below that, PixelOf works out the image
        // command's value at the upper-left pixel, and that one stands for the whole quad.
        uint32_t pixel =
            alpha >= 1 ? *flat
                       : DisplayList::PixelOf(ImageCommand{surface, toSource, quad, alpha}, box.x0, box.y0);
        m_list.Add(FlatCommand{pixel, box}, bounds);
        return;
    }
    cairo_matrix_t fromSource = toSource;
    if (owner && cairo_matrix_invert(&fromSource) == CAIRO_STATUS_SUCCESS) {
        // Where the source's origin lands says where the image is; the rest says how it looks.
        int64_t fineX = PictureCache::Fine(fromSource.x0), fineY = PictureCache::Fine(fromSource.y0);
        // Splits the position into whole pixels and a rest in fine steps. Rounding down keeps the
        // rest from going negative: with 4 steps to a pixel, -3 is whole pixel -1 and rest 1.
        int64_t wholeX = PictureCache::FloorDiv(fineX, PictureCache::kSteps);
        int64_t wholeY = PictureCache::FloorDiv(fineY, PictureCache::kSteps);
        // Whole pixels stay out of the hash, so an image that moved by full pixels still finds its
        // picture, while a turn, a new scale or another alpha step asks for a different one.
        Hasher h;
        for (double v : {fromSource.xx, fromSource.yx, fromSource.xy, fromSource.yy}) h.Add(v);
        h.Add(static_cast<uint64_t>(fineX - wholeX * PictureCache::kSteps));
        h.Add(static_cast<uint64_t>(fineY - wholeY * PictureCache::kSteps));
        h.Add(static_cast<uint64_t>(alpha8));
        // `surface` is copied, not moved, because the image command below needs it when there is
        // no picture.
        CopyJob::Draw image = ImageCommand{surface, toSource, quad, alpha};
        if (AddPicture({h.value, owner, {surface}}, wholeX, wholeY,
                       PixelBox::Around(quad.data(), quad.size()), bounds, image))
            return;
    }
    m_list.Add(ImageCommand{std::move(surface), toSource, quad, alpha}, bounds);
}

bool CairoPainter::AddPicture(PictureCache::Look look, int64_t wholeX, int64_t wholeY, PixelBox whole,
                              PixelBox bounds, CopyJob::Draw& draw) {
    // `draw` must still be usable when no picture comes back: DrawTriangles then takes its command
    // out of it again.
    auto picture = PictureCache::Shared().Find(std::move(look), wholeX, wholeY, whole, m_serial, draw);
    if (!picture) return false;
    // A picture not drawn yet brings its drawing along. It becomes a job, and jobs run before the
    // list is replayed, so the blit finds the picture finished.
    if (picture->draw)
        m_list.AddJob({picture->surface, picture->drawX, picture->drawY, picture->draw, picture->done});
    // The alpha is 255 because the opacity is already part of the picture; applying it again would
    // fade it twice.
    m_list.Add(BlitCommand{picture->surface, picture->x, picture->y, 255}, bounds);
    return true;
}

void CairoPainter::FillRect(Rect dst, Color color) {
    color.a = math::Clamp01(color.a) * m_opacity.back();
    // Only a size of exactly zero drops out here; a negative one still gives a quad.
    if (color.a <= 0 || dst.width == 0 || dst.height == 0) return;
    DeviceQuad quad = Covered(dst);
    PixelBox bounds = Visible(PixelBox::Around(quad.data(), quad.size()));
    if (bounds.empty()) return;
    m_list.Add(FillCommand{quad, color}, bounds);
}

void CairoPainter::DrawText(std::string_view text, const TextStyle& style, Rect box, Color color,
                            std::shared_ptr<void>& cache) {
    double alpha = math::Clamp01(color.a) * m_opacity.back();
    // The root of the determinant is the even scale that covers the same area: 2 across and 8 up
    // give 4. Turning does not change it.
    double det = m_device.xx * m_device.yy - m_device.xy * m_device.yx;
    float scale = static_cast<float>(std::sqrt(std::abs(det)));
    // Written as a negation so that a scale that is not a number is turned away too.
    if (alpha <= 0 || text.empty() || !(scale > 0)) return;
    const TextBitmap& bitmap = TextBitmap::Prepare(cache, text, style, box.size(), scale, Opaque(color));
    if (!bitmap.surface) return;

    cairo_matrix_t bitmapToLocal, bitmapToDevice;
    double inv = 1.0 / scale;
    // Puts the bitmap's origin on the upper-left corner of the box, at (x, yMax). The negative y
    // scale is needed because bitmap rows run down and local y runs up.
    cairo_matrix_init(&bitmapToLocal, inv, 0, 0, -inv, box.x - bitmap.originX * inv,
                      box.yMax() + bitmap.originY * inv);
    cairo_matrix_multiply(&bitmapToDevice, &bitmapToLocal, &m_device);
    bool upright = std::abs(bitmapToDevice.xx - 1) < kSnap && std::abs(bitmapToDevice.yy - 1) < kSnap &&
                   std::abs(bitmapToDevice.xy) < kSnap && std::abs(bitmapToDevice.yx) < kSnap;
    // A pure shift by whole pixels is what WholePixels asks for, so upright text can be copied
    // without sampling.
    if (upright)
        cairo_matrix_init_translate(&bitmapToDevice, std::round(bitmapToDevice.x0),
                                    std::round(bitmapToDevice.y0));

    cairo_surface_t* s = bitmap.surface.get();
    double w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    // The quad spans the bitmap, whose size need not be that of the box.
    DeviceQuad quad{DevicePoint{0, 0}, DevicePoint{w, 0}, DevicePoint{w, h}, DevicePoint{0, h}};
    for (DevicePoint& p : quad) cairo_matrix_transform_point(&bitmapToDevice, &p.x, &p.y);
    PixelBox bounds = Visible(PixelBox::Around(quad.data(), quad.size()));
    if (bounds.empty()) return;
    cairo_matrix_t toSource = bitmapToDevice;
    if (cairo_matrix_invert(&toSource) != CAIRO_STATUS_SUCCESS) return;
    toSource = SteadyMatrix(toSource, Centre(quad.data(), quad.size()));
    // Without an owner, AddImage keeps no picture of the text.
    AddImage(bitmap.surface, toSource, quad, alpha, bounds, nullptr);
}

void CairoPainter::DrawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                                 const Material* material) {
    // Vertices left over after the last full triangle are not drawn: 7 make two triangles.
    size_t count = vertices.size() / 3;
    if (count == 0 || m_opacity.back() <= 0) return;
    if (texture && (texture->width() <= 0 || texture->height() <= 0)) return;
    TrianglesCommand cmd;
    cmd.alpha = m_opacity.back();
    cmd.points.reserve(count * 3);
    bool solid = true;
    std::vector<Color> colors;
    colors.reserve(count * 3);
    for (size_t t = 0; t < count; ++t) {
        const Vertex* v = &vertices[t * 3];
        DevicePoint p[3] = {ToDevice(v[0].position), ToDevice(v[1].position), ToDevice(v[2].position)};
        double area = SignedArea2(p[0], p[1], p[2]);
        // Skipped before anything is pushed, so points, colours and fills stay in step, with three
        // points for each textured fill.
        if (std::abs(area) < 1e-9) continue;
        // One winding for all, so the outline of the whole set is their union.
        int order[3] = {0, 1, 2};
        if (area < 0) std::swap(order[1], order[2]);
        for (int k : order) {
            cmd.points.push_back(p[k]);
            colors.push_back(v[k].color);
            solid = solid && v[k].color == vertices[0].color;
        }
        if (!texture) continue;
        // A textured triangle takes one tint, that of its first vertex as given, whatever order
        // the corners are stored in.
        Color32 tint = Color32::FromColor(v[0].color);
        TriangleFill fill;
        const DevicePoint* placed = &cmd.points[cmd.points.size() - 3];
        DevicePoint uv[3];
        for (int k = 0; k < 3; ++k) {
            Vec2 u = v[order[k]].uv;
            // v counts up from the bottom and surface rows down from the top, so v = 1 gives row 0
            // and v = 0 gives the height.
            uv[k] = {u.x * texture->width(), (1.0 - u.y) * texture->height()};
        }
        if (std::abs(SignedArea2(uv[0], uv[1], uv[2])) > 1e-9 && MapTriangle(placed, uv, fill.toSource)) {
            fill.toSource = SteadyMatrix(fill.toSource, Centre(placed, 3));
            // The texel coordinates above span the full texture and no crop offset is added,
            // unlike in Place, so no part is asked for here.
            fill.source = TextureSource::For(*texture).Get(*texture, material, tint, {}).surface;
        } else {
            // All three corners sample one place: that texel's colour, filtered and tinted.
            Vec2 u = v[0].uv;
            Color c = texture->GetPixelBilinear(u.x, u.y);
            if (material) c = material->Apply(c);
            fill.color = {c.r * v[0].color.r, c.g * v[0].color.g, c.b * v[0].color.b, c.a * v[0].color.a};
        }
        cmd.fills.push_back(std::move(fill));
    }
    if (cmd.points.empty()) return;
    // The picture area further down uses the same margin of 2, so a kept picture covers all that
    // these bounds let through.
    PixelBox bounds = Visible(Grow(PixelBox::Around(cmd.points.data(), cmd.points.size()), 2));
    if (bounds.empty()) return;
    if (!texture) {
        // Without a texture one fill serves the whole set: it holds the colour when the corners
        // agree, and otherwise stays empty beside the colours for each corner.
        if (solid)
            cmd.fills.push_back({nullptr, {}, vertices[0].color});
        else {
            cmd.fills.push_back({});
            cmd.vertexColors = std::move(colors);
        }
    }
    // Strokes usually stay put for many frames: keep a picture of them.
    PictureCache::Look look;
    int64_t wholeX = INT64_MAX, wholeY = INT64_MAX;
    for (const DevicePoint& p : cmd.points) {
        wholeX = std::min(wholeX, PictureCache::Fine(p.x));
        wholeY = std::min(wholeY, PictureCache::Fine(p.y));
    }
    // The smallest coordinates, rounded down, are the position, and the points are hashed relative
    // to it. Points at x 12.25 and 20.25 give 12 with rests 0.25 and 8.25; moved by 5 they give 17
    // and the same rests, hence the same hash.
    wholeX = PictureCache::FloorDiv(wholeX, PictureCache::kSteps);
    wholeY = PictureCache::FloorDiv(wholeY, PictureCache::kSteps);
    Hasher h;
    for (const DevicePoint& p : cmd.points) {
        h.Add(static_cast<uint64_t>(PictureCache::Fine(p.x) - wholeX * PictureCache::kSteps));
        h.Add(static_cast<uint64_t>(PictureCache::Fine(p.y) - wholeY * PictureCache::kSteps));
    }
    // The matrices in the fills change with the position, so they are not hashed; the relative
    // points and these uv values stand in for them.
    for (const Vertex& v : vertices) {
        for (float f : {v.uv.x, v.uv.y, v.color.r, v.color.g, v.color.b, v.color.a})
            h.Add(static_cast<double>(f));
    }
    for (const TriangleFill& f : cmd.fills) {
        h.Add(f.source.get());
        for (float c : {f.color.r, f.color.g, f.color.b, f.color.a}) h.Add(static_cast<double>(c));
        // A source shared by many triangles is listed once.
        if (f.source && std::find(look.uses.begin(), look.uses.end(), f.source) == look.uses.end())
            look.uses.push_back(f.source);
    }
    h.Add(cmd.alpha);
    look.hash = h.value;
    if (texture) look.owner = texture->backendCache;
    PixelBox whole = Grow(PixelBox::Around(cmd.points.data(), cmd.points.size()), 2);
    // `cmd` has been moved from after this line, which is why `whole` is worked out first.
    CopyJob::Draw draw = std::move(cmd);
    if (AddPicture(std::move(look), wholeX, wholeY, whole, bounds, draw)) return;
    m_list.Add(std::get<TrianglesCommand>(std::move(draw)), bounds);
}

void CairoPainter::PushClip(std::vector<DevicePoint> polygon) {
    // Fewer than three points enclose nothing, so the bounds become empty and later draws stop at
    // Visible. The command is still added, so that PopClip has one to match.
    PixelBox b = polygon.size() >= 3 ? PixelBox::Around(polygon.data(), polygon.size()) : PixelBox{};
    m_clipBounds.push_back(m_clipBounds.back().Intersect(b));
    m_list.Add(ClipCommand{std::move(polygon)}, {});
}

void CairoPainter::PushClipRect(Rect local) {
    // Rounded the same way as fills and images, so a clip and a fill of one rectangle end on the
    // same pixels.
    DeviceQuad q = Covered(local);
    PushClip({q.begin(), q.end()});
}

void CairoPainter::PushClipPolygon(std::span<const Vec2> local) {
    std::vector<DevicePoint> polygon;
    polygon.reserve(local.size());
    // Polygon corners keep their fractions, even when they form an upright rectangle.
    for (Vec2 p : local) polygon.push_back(ToDevice(p));
    PushClip(std::move(polygon));
}

void CairoPainter::PushClipAlpha(const Texture2D& texture, Rect src, Rect dst, bool inverted) {
    Placement p;
    if (!Place(texture, src, dst, nullptr, Color32{}, p)) {
        // Nothing to mask with: an empty mask hides everything, an empty inverted mask nothing.
        if (inverted) {
            // Covering the whole surface changes nothing that is drawn, but gives the caller's
            // PopClip a clip to remove.
            DevicePoint all[4] = {
                {0, 0}, {double(m_width), 0}, {double(m_width), double(m_height)}, {0, double(m_height)}};
            PushClip({all, all + 4});
        } else {
            PushClip({});
        }
        return;
    }
    // An inverted mask also lets through what lies outside its quad, so it cannot narrow the
    // bounds.
    PixelBox b =
        inverted ? m_clipBounds.back() : m_clipBounds.back().Intersect(PixelBox::Around(p.quad.data(), 4));
    m_clipBounds.push_back(b);
    m_list.Add(MaskCommand{std::move(p.surface), p.toSource, p.quad, inverted}, {});
}

void CairoPainter::PushClipOutside(Rect local) {
    DeviceQuad q = Covered(local);
    // What lies outside a rectangle can be anywhere the clip already allows.
    m_clipBounds.push_back(m_clipBounds.back());
    m_list.Add(ClipCommand{{q.begin(), q.end()}, true}, {});
}

void CairoPainter::PopClip() {
    // The last entry is the surface itself, with no clip command behind it; popping it would leave
    // no bounds and put the list out of balance.
    if (m_clipBounds.size() <= 1) {
        Log::Warning("render: PopClip without a clip");
        return;
    }
    m_clipBounds.pop_back();
    m_list.Add(PopClipCommand{}, {});
}

void CairoPainter::PushOpacity(float alpha) {
    // Nested factors multiply: 0.5 inside 0.5 draws at 0.25.
    m_opacity.push_back(m_opacity.back() * math::Clamp01(alpha));
}

void CairoPainter::PopOpacity() {
    // The first entry, 1, stays, so a surplus pop does nothing.
    if (m_opacity.size() > 1) m_opacity.pop_back();
}

}  // namespace platform
