/*
 * Answers text size, caret and hit questions by laying the text out afresh with pango::MakeLayout
 * at scale 1 and converting the layout's figures to pixels or byte offsets. No layout is kept
 * between calls, so matching answers need the same text, style and width.
 */
#include "platform/render/cairo/PangoShaper.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <algorithm>
#include <mutex>

#include "platform/render/cairo/PangoText.h"

namespace platform {

Vec2 PangoShaper::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    pango::LayoutPtr layout = pango::MakeLayout(text, style, maxWidth, 1.0f);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Rect PangoShaper::CaretRect(std::string_view text, const TextStyle& style, float maxWidth, size_t byteIndex) {
    pango::LayoutPtr layout = pango::MakeLayout(text, style, maxWidth, 1.0f);
    // Markup escaping shifts byte offsets: measure with plain text instead.
    PangoRectangle strong{}, weak{};
    // An index past the end puts the caret after the last character. Positions come in Pango
    // units, 1024 to a pixel.
    pango_layout_get_cursor_pos(layout.get(), static_cast<int>(std::min(byteIndex, text.size())), &strong,
                                &weak);
    return {strong.x / static_cast<float>(PANGO_SCALE), strong.y / static_cast<float>(PANGO_SCALE), 2.0f,
            strong.height / static_cast<float>(PANGO_SCALE)};
}

size_t PangoShaper::IndexAt(std::string_view text, const TextStyle& style, float maxWidth, Vec2 point) {
    pango::LayoutPtr layout = pango::MakeLayout(text, style, maxWidth, 1.0f);
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(layout.get(), static_cast<int>(point.x * PANGO_SCALE),
                             static_cast<int>(point.y * PANGO_SCALE), &index, &trailing);
    const char* base = text.data();
    // `trailing` counts the characters to step over when the point lies in the later half of one:
    // such a hit on a leading two-byte letter gives index 0 and trailing 1, so the result is 2.
    const char* p = base + std::min(static_cast<size_t>(index), text.size());
    while (trailing-- > 0 && p < base + text.size()) p = g_utf8_next_char(p);
    return static_cast<size_t>(p - base);
}

bool PangoShaper::AddFontFile(const std::string& path) {
    // One lock serves all instances, as the current Fontconfig configuration is shared by the
    // process.
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    bool ok = FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(path.c_str()));
    // Font maps read the configuration when made: add fonts before the first text is laid out.
    return ok;
}

}  // namespace platform
