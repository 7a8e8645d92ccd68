/*
 * Renders one sprite recipe to an ARGB picture with cairo and pango. Draw sets the scale from
 * canvas units to pixels and runs DrawLayer for each layer in order, since a blend depends on what
 * is already painted. DrawLayer turns the area into a y-down Box and paints it directly, or
 * through groups when halos, opacity or a blend ask for it. DrawCopies repeats the layer, and
 * DrawCopy paints one copy. They share one cairo context, so DrawLayer saves and restores it to
 * keep a layer's source, matrix, clip and operator from reaching the next.
 */
#include "SpriteDrawer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace art {
namespace {

using platform::Color;
using platform::Vec2;

constexpr const char* kTextFamily = "WenQuanYi Micro Hei";
constexpr const char* kEmojiFamily = "Noto Color Emoji";
constexpr double kPi = 3.14159265358979323846;

// A layer's area in cairo's coordinates (y down).
struct Box {
    double x{0};
    double y{0};
    double w{0};
    double h{0};
    double cx() const { return x + w / 2; }
    double cy() const { return y + h / 2; }
    // A point given as fractions of the box with y up.
    std::pair<double, double> At(Vec2 f) const { return {x + f.x * w, y + (1 - f.y) * h}; }
    // A negative distance grows the box, which DrawLayer uses for its clip. Sizes stop at 0, so a
    // large inset cannot turn the box inside out.
    Box Inset(double d) const { return {x + d, y + d, std::max(0.0, w - 2 * d), std::max(0.0, h - 2 * d)}; }
};

// Gradient points are fractions of `box`, so the same paint stretches with its layer. Callers must
// rule out Kind::None, which would be taken for a radial gradient here.
void SetSource(cairo_t* cr, const Paint& paint, const Box& box) {
    if (paint.kind == Paint::Kind::Solid) {
        cairo_set_source_rgba(cr, paint.color.r, paint.color.g, paint.color.b, paint.color.a);
        return;
    }
    cairo_pattern_t* pattern = nullptr;
    if (paint.kind == Paint::Kind::Linear) {
        auto [x0, y0] = box.At(paint.from);
        auto [x1, y1] = box.At(paint.to);
        pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    } else {
        auto [cx, cy] = box.At(paint.center);
        pattern = cairo_pattern_create_radial(cx, cy, 0, cx, cy, paint.radius * std::min(box.w, box.h));
    }
    for (const auto& [at, c] : paint.stops)
        cairo_pattern_add_color_stop_rgba(pattern, at, c.r, c.g, c.b, c.a);
    cairo_set_source(cr, pattern);
    cairo_pattern_destroy(pattern);
}

// An `innerRatio` above 0 makes a star by doubling the corners and pulling each odd one in: 5
// points at 0.5 in a 100 × 100 box give 10 corners, 36 degrees apart, at radii 50 and 25 in turn.
void RegularPolygon(cairo_t* cr, const Box& box, int corners, double innerRatio) {
    double outer = std::min(box.w, box.h) / 2;
    int n = innerRatio > 0 ? corners * 2 : corners;
    for (int i = 0; i < n; ++i) {
        double r = (innerRatio > 0 && i % 2 == 1) ? outer * innerRatio : outer;
        double angle = -kPi / 2 + 2 * kPi * i / n;  // the first corner points up
        double px = box.cx() + r * std::cos(angle), py = box.cy() + r * std::sin(angle);
        if (i == 0)
            cairo_move_to(cr, px, py);
        else
            cairo_line_to(cr, px, py);
    }
    cairo_close_path(cr);
}

// Works in fractions with y down, unlike Box::At. The right half mirrors the left, so a change to
// one side needs its counterpart at 1 - x on the other.
void HeartPath(cairo_t* cr, const Box& b) {
    auto p = [&](double fx, double fy) { return std::pair{b.x + fx * b.w, b.y + fy * b.h}; };
    auto curve = [&](double x1, double y1, double x2, double y2, double x3, double y3) {
        auto [ax, ay] = p(x1, y1);
        auto [bx, by] = p(x2, y2);
        auto [cx, cy] = p(x3, y3);
        cairo_curve_to(cr, ax, ay, bx, by, cx, cy);
    };
    auto [sx, sy] = p(0.5, 0.3);
    cairo_move_to(cr, sx, sy);
    curve(0.5, 0.05, 0.0, 0.02, 0.02, 0.35);
    curve(0.04, 0.62, 0.35, 0.78, 0.5, 0.97);
    curve(0.65, 0.78, 0.96, 0.62, 0.98, 0.35);
    curve(1.0, 0.02, 0.5, 0.05, 0.5, 0.3);
    cairo_close_path(cr);
}

// Through the vertices; smooth: a Catmull-Rom curve that passes every vertex.
void LinePath(cairo_t* cr, const Layer& layer, const Box& box) {
    const auto& v = layer.vertices;
    auto [x0, y0] = box.At(v[0]);
    cairo_move_to(cr, x0, y0);
    for (size_t i = 1; i < v.size(); ++i) {
        auto [x, y] = box.At(v[i]);
        if (!layer.smooth) {
            cairo_line_to(cr, x, y);
            continue;
        }
        // The segment from v[i - 1] to v[i] becomes a Bézier curve; the handle at each end is a
        // sixth of the distance between that vertex's two neighbours. At the first and last
        // segment the missing neighbour is replaced by the end vertex itself.
        auto [ax, ay] = box.At(v[i - 1]);
        auto [px, py] = box.At(v[i >= 2 ? i - 2 : 0]);
        auto [nx, ny] = box.At(v[std::min(i + 1, v.size() - 1)]);
        cairo_curve_to(cr, ax + (x - px) / 6, ay + (y - py) / 6, x - (nx - ax) / 6, y - (ny - ay) / 6, x, y);
    }
}

void ShapePath(cairo_t* cr, const Layer& layer, const Box& box) {
    switch (layer.shape) {
        case Shape::Rect:
            cairo_rectangle(cr, box.x, box.y, box.w, box.h);
            break;
        case Shape::RoundRect: {
            // Held to half the smaller side, so 30 in a 100 × 40 box becomes 20 and the ends are
            // half circles.
            double r = std::clamp(static_cast<double>(layer.radius), 0.0, std::min(box.w, box.h) / 2);
            // Keeps cairo_arc from drawing a line from an earlier current point. The straight
            // edges are the lines it adds between one arc and the next.
            cairo_new_sub_path(cr);
            cairo_arc(cr, box.x + box.w - r, box.y + r, r, -kPi / 2, 0);
            cairo_arc(cr, box.x + box.w - r, box.y + box.h - r, r, 0, kPi / 2);
            cairo_arc(cr, box.x + r, box.y + box.h - r, r, kPi / 2, kPi);
            cairo_arc(cr, box.x + r, box.y + r, r, kPi, 3 * kPi / 2);
            cairo_close_path(cr);
            break;
        }
        case Shape::Circle:
            cairo_arc(cr, box.cx(), box.cy(), std::min(box.w, box.h) / 2, 0, 2 * kPi);
            break;
        case Shape::Ellipse:
            // A scale of 0 would put the cairo context into an error state, and later drawing
            // would be ignored.
            if (box.w <= 0 || box.h <= 0) break;
            cairo_save(cr);
            cairo_translate(cr, box.cx(), box.cy());
            cairo_scale(cr, box.w / 2, box.h / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
            // The path keeps its points when the matrix is restored, so a later stroke has an even
            // width instead of a stretched one.
            cairo_restore(cr);
            break;
        case Shape::Star:
            RegularPolygon(cr, box, layer.points, layer.innerRatio);
            break;
        case Shape::Heart:
            HeartPath(cr, box);
            break;
        case Shape::Polygon:
            if (layer.vertices.empty()) {
                RegularPolygon(cr, box, layer.points, 0);
                break;
            }
            for (size_t i = 0; i < layer.vertices.size(); ++i) {
                auto [px, py] = box.At(layer.vertices[i]);
                if (i == 0)
                    cairo_move_to(cr, px, py);
                else
                    cairo_line_to(cr, px, py);
            }
            cairo_close_path(cr);
            break;
        case Shape::Line:
            LinePath(cr, layer, box);
            break;
        case Shape::Text:
        case Shape::Emoji:
            break;
    }
}

struct LayoutDeleter {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};

// A one-line layout of the layer's text, shrunk until its ink fits the box; placed so that the
// ink is centred in it.
std::unique_ptr<PangoLayout, LayoutDeleter> PlaceText(cairo_t* cr, const Layer& layer, const Box& box) {
    bool emoji = layer.shape == Shape::Emoji;
    std::unique_ptr<PangoLayout, LayoutDeleter> layout(pango_cairo_create_layout(cr));
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options);
    cairo_font_options_destroy(options);
    pango_layout_set_text(layout.get(), layer.text.c_str(), -1);

    double size = layer.fontSize > 0 ? layer.fontSize : (emoji ? std::min(box.w, box.h) * 0.8 : box.h * 0.6);
    PangoRectangle ink{}, logical{};
    for (int attempt = 0; attempt < 4; ++attempt) {
        PangoFontDescription* font = pango_font_description_new();
        const char* family =
            !layer.family.empty() ? layer.family.c_str() : (emoji ? kEmojiFamily : kTextFamily);
        pango_font_description_set_family(font, family);
        pango_font_description_set_weight(font, layer.bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
        pango_font_description_set_absolute_size(font, std::max(1.0, size) * PANGO_SCALE);
        pango_layout_set_font_description(layout.get(), font);
        pango_font_description_free(font);
        pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
        // If the ink is 120 wide in a box of 100 and its height fits, the fit is 0.83 and a size
        // of 30 drops to about 24.5; the 0.98 leaves a little room because ink does not scale
        // exactly. Empty ink counts as fitting, which avoids a division by zero.
        double fit =
            std::min(ink.width > 0 ? box.w / ink.width : 1.0, ink.height > 0 ? box.h / ink.height : 1.0);
        if (fit >= 1 || layer.fontSize > 0) break;
        size *= fit * 0.98;
    }
    // The ink can start away from the layout's origin, so its offset is subtracted too.
    cairo_move_to(cr, box.cx() - (ink.x + ink.width / 2.0), box.cy() - (ink.y + ink.height / 2.0));
    return layout;
}

void SetDash(cairo_t* cr, const Layer& layer) {
    std::vector<double> dash(layer.dash.begin(), layer.dash.end());
    cairo_set_dash(cr, dash.data(), static_cast<int>(dash.size()), 0);
}

// One copy of the layer's picture in `box`.
void DrawCopy(cairo_t* cr, const Layer& layer, const Box& box) {
    cairo_new_path(cr);  // text leaves its current point behind, which a shape would join
    if (layer.shape == Shape::Emoji) {
        // Shown as glyphs rather than a path, because a path would lose the colours; fill and
        // outline are not used.
        auto layout = PlaceText(cr, layer, box);
        pango_cairo_show_layout(cr, layout.get());
        return;
    }
    if (layer.shape == Shape::Line) {
        LinePath(cr, layer, box);
        // Without a fill the line takes the context's source, which is cairo's default black here,
        // as each layer's changes are undone.
        if (layer.fill.kind != Paint::Kind::None) SetSource(cr, layer.fill, box);
        cairo_set_line_width(cr, layer.lineWidth);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetDash(cr, layer);
        cairo_stroke(cr);
        return;
    }
    bool outlined = layer.outline.kind != Paint::Kind::None && layer.outlineWidth > 0;
    // A stroke is centred on its path, so the path moves in by half the width and the outer edge
    // lands on the box: a width of 4 insets by 2.
    Box shapeBox = outlined ? box.Inset(layer.outlineWidth / 2.0) : box;
    if (layer.shape == Shape::Text) {
        auto layout = PlaceText(cr, layer, shapeBox);
        pango_cairo_layout_path(cr, layout.get());
    } else {
        ShapePath(cr, layer, shapeBox);
    }
    if (layer.fill.kind != Paint::Kind::None) {
        SetSource(cr, layer.fill, shapeBox);
        cairo_fill_preserve(cr);
    }
    if (outlined) {
        SetSource(cr, layer.outline, shapeBox);
        cairo_set_line_width(cr, layer.outlineWidth);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        SetDash(cr, layer);
        cairo_stroke_preserve(cr);
    }
    cairo_new_path(cr);
}

// The steps k (from, to) at which copies spaced `step` apart along one axis can touch the sprite;
// a turned pattern must reach the corners too.
std::pair<int, int> CopyRange(double step, double start, double extent, double side, double reach) {
    // A step of 0 keeps the axis single. A step of 10 from 0, with extent 4, side 32 and no reach,
    // gives -2 to 5: rounded outwards, plus one spare at each end.
    if (step <= 0) return {0, 0};
    return {static_cast<int>(std::floor((-extent - start - reach) / step)) - 1,
            static_cast<int>(std::ceil((side - start + reach) / step)) + 1};
}

void DrawCopies(cairo_t* cr, const Layer& layer, const Box& box, double width, double height) {
    if (layer.repeat.x <= 0 && layer.repeat.y <= 0) {
        DrawCopy(cr, layer, box);
        return;
    }
    // Rotation turns the whole grid about the box's centre, so the range is widened by the
    // sprite's diagonal, 50 for 30 × 40. Stagger adds a step along x for its shifted rows.
    double reach = layer.rotation != 0 ? std::hypot(width, height) : 0;
    double dx = layer.repeat.x, dy = layer.repeat.y;
    auto [i0, i1] = CopyRange(dx, box.x, box.w, width, reach + (layer.stagger ? dx : 0));
    auto [j0, j1] = CopyRange(dy, box.y, box.h, height, reach);
    for (int j = j0; j <= j1; ++j)
        for (int i = i0; i <= i1; ++i) {
            // Tests for != 0 because j can be negative, and -1 % 2 is -1 in C++.
            double shift = layer.stagger && (j % 2 != 0) ? dx / 2 : 0;
            Box copy = box;
            copy.x += i * dx + shift;
            copy.y += j * dy;
            DrawCopy(cr, layer, copy);
        }
}

// The coverage of `content` grown by the halo's width: the picture painted at offsets filling a
// disc, plenty for a sticker edge. Offsets are whole device pixels, so each copy is a plain copy.
void PaintHalo(cairo_t* cr, cairo_pattern_t* content, const Halo& halo) {
    // A set, because neighbouring directions can round to the same pixel, and a second copy there
    // would thicken soft edges.
    std::set<std::pair<int, int>> offsets;
    // Rings lie at most 1.5 apart and spokes about 1 apart, so a width of 6 gives 4 rings, the
    // outer with 38 spokes.
    int rings = std::max(1, static_cast<int>(std::ceil(halo.width / 1.5)));
    for (int ring = 0; ring <= rings; ++ring) {
        double r = halo.width * ring / rings;
        int spokes = ring == 0 ? 1 : std::max(8, static_cast<int>(std::ceil(2 * kPi * r)));
        for (int k = 0; k < spokes; ++k) {
            double angle = 2 * kPi * k / spokes;
            double dx = halo.offset.x + r * std::cos(angle), dy = -halo.offset.y + r * std::sin(angle);
            cairo_user_to_device_distance(cr, &dx, &dy);
            offsets.emplace(static_cast<int>(std::lround(dx)), static_cast<int>(std::lround(dy)));
        }
    }
    // An alpha-only group gathers the copies, so the halo colour is applied once through the mask,
    // not blended once per copy.
    cairo_push_group_with_content(cr, CAIRO_CONTENT_ALPHA);
    for (auto [x, y] : offsets) {
        double dx = x, dy = y;
        cairo_device_to_user_distance(cr, &dx, &dy);
        cairo_save(cr);
        cairo_translate(cr, dx, dy);
        cairo_set_source(cr, content);
        cairo_paint(cr);
        cairo_restore(cr);
    }
    cairo_pattern_t* grown = cairo_pop_group(cr);
    cairo_set_source_rgba(cr, halo.color.r, halo.color.g, halo.color.b, halo.color.a);
    cairo_mask(cr, grown);
    cairo_pattern_destroy(grown);
}

cairo_operator_t Operator(Blend blend) {
    switch (blend) {
        case Blend::Atop:
            return CAIRO_OPERATOR_ATOP;
        case Blend::Under:
            return CAIRO_OPERATOR_DEST_OVER;
        case Blend::Erase:
            return CAIRO_OPERATOR_DEST_OUT;
        case Blend::Over:
            break;
    }
    return CAIRO_OPERATOR_OVER;
}

void DrawLayer(cairo_t* cr, const Layer& layer, double width, double height) {
    platform::Rect area =
        layer.area.value_or(platform::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
    // Flips the area: in a sprite 100 high, [10, 20, 30, 40] has its top at 100 - 60 = 40 rows
    // down.
    Box box = Box{area.x, height - (area.y + area.height), area.width, area.height}.Inset(layer.inset);

    cairo_save(cr);
    if (layer.rotation != 0) {
        cairo_translate(cr, box.cx(), box.cy());
        cairo_rotate(cr, -layer.rotation * kPi / 180);  // counter-clockwise on the y-up sprite
        cairo_translate(cr, -box.cx(), -box.cy());
    }
    // A halo paints its picture many times over: keep that to the layer's own neighbourhood.
    if (!layer.halos.empty() && layer.repeat.x <= 0 && layer.repeat.y <= 0) {
        // The clip cuts what lies past the margin, so it counts the halo in: width 6, offset [3,
        // -4] and the default line width of 4 give 2 + 6 + 5 + 4 = 17.
        double margin = 2.0 + layer.outlineWidth + layer.lineWidth;
        for (const Halo& halo : layer.halos)
            margin = std::max(margin,
                              2.0 + halo.width + std::hypot(halo.offset.x, halo.offset.y) + layer.lineWidth);
        Box reach = box.Inset(-margin);
        cairo_rectangle(cr, reach.x, reach.y, reach.w, reach.h);
        cairo_clip(cr);
    }
    // Halos, opacity and the blend need the whole layer painted on its own first.
    if (layer.halos.empty() && layer.opacity >= 1 && layer.blend == Blend::Over) {
        DrawCopies(cr, layer, box, width, height);
        cairo_restore(cr);
        return;
    }
    cairo_push_group(cr);
    if (layer.halos.empty()) {
        DrawCopies(cr, layer, box, width, height);
    } else {
        // This inner group holds the layer once, so that PaintHalo can stamp it repeatedly and the
        // layer itself can then go on top.
        cairo_push_group(cr);
        DrawCopies(cr, layer, box, width, height);
        cairo_pattern_t* content = cairo_pop_group(cr);
        for (const Halo& halo : layer.halos) PaintHalo(cr, content, halo);
        cairo_set_source(cr, content);
        cairo_paint(cr);
        cairo_pattern_destroy(content);
    }
    cairo_pattern_t* picture = cairo_pop_group(cr);
    // Set only after the group is closed, so that inside it the parts combine normally and the
    // blend acts once on the whole.
    cairo_set_operator(cr, Operator(layer.blend));
    cairo_set_source(cr, picture);
    cairo_paint_with_alpha(cr, std::clamp(layer.opacity, 0.0f, 1.0f));
    cairo_pattern_destroy(picture);
    cairo_restore(cr);
}

}  // namespace

SurfacePtr SpriteDrawer::Draw(const SpriteRecipe& sprite) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.width, sprite.height));
    cairo_t* cr = cairo_create(surface.get());
    // A scaled copy has a canvas unlike its size: 50 pixels from a canvas of 100 scales by 0.5,
    // and the layers keep their own units.
    double canvasWidth = sprite.canvas.x > 0 ? sprite.canvas.x : sprite.width;
    double canvasHeight = sprite.canvas.y > 0 ? sprite.canvas.y : sprite.height;
    cairo_scale(cr, sprite.width / canvasWidth, sprite.height / canvasHeight);
    for (const Layer& layer : sprite.layers) DrawLayer(cr, layer, canvasWidth, canvasHeight);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace art
