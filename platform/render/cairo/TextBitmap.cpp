/*
 * Renders styled text into an image surface and keeps it in a slot the caller owns, so unchanged
 * text is not laid out again. Prepare compares the slot's stored inputs with the new ones and, on
 * a difference, fills a fresh object before calling Build, which reads only those members. Build
 * sizes the surface to the ink and records where the text box's corner falls in it.
 */
#include "platform/render/cairo/TextBitmap.h"

#include <cmath>

#include "platform/core/Log.h"

namespace platform {
namespace {

bool IsMiddle(TextAnchor a) {
    return a == TextAnchor::MiddleLeft || a == TextAnchor::MiddleCenter || a == TextAnchor::MiddleRight;
}
bool IsLower(TextAnchor a) {
    return a == TextAnchor::LowerLeft || a == TextAnchor::LowerCenter || a == TextAnchor::LowerRight;
}

}  // namespace

const TextBitmap& TextBitmap::Prepare(std::shared_ptr<void>& slot, std::string_view text,
                                      const TextStyle& style, Vec2 boxSize, float scale, Color32 rgb) {
    // The cast is unchecked, so a slot must be empty or hold a TextBitmap.
    auto bitmap = std::static_pointer_cast<TextBitmap>(slot);
    if (bitmap && bitmap->Matches(text, style, boxSize, scale, rgb)) return *bitmap;
    // A new object, not an update in place: a list still being drawn may hold the old bitmap.
    bitmap = std::make_shared<TextBitmap>();
    slot = bitmap;
    bitmap->m_text.assign(text);
    bitmap->m_style = style;
    bitmap->m_boxSize = boxSize;
    bitmap->m_scale = scale;
    bitmap->m_rgb = rgb;
    bitmap->Build();
    return *bitmap;
}

bool TextBitmap::Matches(std::string_view text, const TextStyle& style, Vec2 boxSize, float scale,
                         Color32 rgb) const {
    return m_text == text && m_style == style && m_boxSize == boxSize && m_scale == scale && m_rgb == rgb;
}

void TextBitmap::Build() {
    // Returning early leaves surface null; the inputs stay stored, so the same call later matches
    // without another attempt.
    if (m_text.empty() || m_scale <= 0) return;
    pango::LayoutPtr layout = pango::MakeLayout(m_text, m_style, m_boxSize.x, m_scale);
    PangoRectangle ink{}, logical{};
    pango_layout_get_pixel_extents(layout.get(), &ink, &logical);
    if (ink.width <= 0 || ink.height <= 0) return;

    double boxHeight = m_boxSize.y * m_scale;
    // Upper anchors keep 0. A 40-pixel box with 25-pixel text centres at 7.5, rounded to 8; text
    // taller than its box gives a negative top.
    double top = 0;
    if (IsMiddle(m_style.alignment))
        top = (boxHeight - logical.height) / 2;
    else if (IsLower(m_style.alignment))
        top = boxHeight - logical.height;
    // Whole pixels keep glyphs as crisp as Pango drew them.
    top = std::round(top);

    // One clear pixel around the ink, so filtering at the edges fades to nothing.
    int left = ink.x - 1, upper = ink.y - 1;
    int width = ink.width + 2, height = ink.height + 2;
    surface = AdoptSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    if (!surface) {
        Log::Error("render: cannot make a text bitmap");
        return;
    }
    cairo_t* cr = cairo_create(surface.get());
    // Moves the ink's corner to pixel (1, 1), inside the clear border.
    cairo_translate(cr, -left, -upper);
    cairo_set_source_rgb(cr, m_rgb.r / 255.0, m_rgb.g / 255.0, m_rgb.b / 255.0);
    pango_cairo_show_layout(cr, layout.get());
    cairo_destroy(cr);
    cairo_surface_flush(surface.get());
    // With ink at (3, 4) and top 8, the origin is (-2, -11): the bitmap starts 2 right of and 11
    // below the box's corner.
    originX = -left;
    originY = -upper - top;
}

}  // namespace platform
