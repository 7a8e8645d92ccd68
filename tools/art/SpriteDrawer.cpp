#include "SpriteDrawer.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>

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
    Box Inset(double d) const { return {x + d, y + d, std::max(0.0, w - 2 * d), std::max(0.0, h - 2 * d)}; }
};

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

void ShapePath(cairo_t* cr, const Layer& layer, const Box& box) {
    switch (layer.shape) {
        case Shape::Rect:
            cairo_rectangle(cr, box.x, box.y, box.w, box.h);
            break;
        case Shape::RoundRect: {
            double r = std::clamp(static_cast<double>(layer.radius), 0.0, std::min(box.w, box.h) / 2);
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
            if (box.w <= 0 || box.h <= 0) break;
            cairo_save(cr);
            cairo_translate(cr, box.cx(), box.cy());
            cairo_scale(cr, box.w / 2, box.h / 2);
            cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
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
        double fit =
            std::min(ink.width > 0 ? box.w / ink.width : 1.0, ink.height > 0 ? box.h / ink.height : 1.0);
        if (fit >= 1 || layer.fontSize > 0) break;
        size *= fit * 0.98;
    }
    cairo_move_to(cr, box.cx() - (ink.x + ink.width / 2.0), box.cy() - (ink.y + ink.height / 2.0));
    return layout;
}

void DrawLayer(cairo_t* cr, const Layer& layer, int width, int height) {
    platform::Rect area =
        layer.area.value_or(platform::Rect{0, 0, static_cast<float>(width), static_cast<float>(height)});
    Box box = Box{area.x, height - (area.y + area.height), area.width, area.height}.Inset(layer.inset);
    bool outlined = layer.outline.kind != Paint::Kind::None && layer.outlineWidth > 0;

    cairo_save(cr);
    if (layer.rotation != 0) {
        cairo_translate(cr, box.cx(), box.cy());
        cairo_rotate(cr, -layer.rotation * kPi / 180);  // counter-clockwise on the y-up sprite
        cairo_translate(cr, -box.cx(), -box.cy());
    }
    if (layer.opacity < 1) cairo_push_group(cr);

    if (layer.shape == Shape::Emoji) {
        auto layout = PlaceText(cr, layer, box);
        pango_cairo_show_layout(cr, layout.get());
    } else {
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
            cairo_stroke_preserve(cr);
        }
        cairo_new_path(cr);
    }

    if (layer.opacity < 1) {
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, std::clamp(layer.opacity, 0.0f, 1.0f));
    }
    cairo_restore(cr);
}

}  // namespace

SurfacePtr SpriteDrawer::Draw(const SpriteRecipe& sprite) {
    SurfacePtr surface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sprite.width, sprite.height));
    cairo_t* cr = cairo_create(surface.get());
    for (const Layer& layer : sprite.layers) DrawLayer(cr, layer, sprite.width, sprite.height);
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    return surface;
}

}  // namespace art
