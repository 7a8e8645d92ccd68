#include "platform/render/TextEngine.h"

#include <fontconfig/fontconfig.h>
#include <pango/pangocairo.h>

#include <mutex>

#include "platform/render/PangoText.h"

namespace platform {

std::string TextEngine::ToMarkup(std::string_view text, bool richText) {
    std::string out;
    out.reserve(text.size() + 16);
    int open = 0;
    size_t i = 0;
    while (i < text.size()) {
        if (richText && text.compare(i, 8, "<color=#") == 0 && i + 15 <= text.size() && text[i + 14] == '>') {
            std::string_view hex = text.substr(i + 8, 6);
            bool ok = hex.find_first_not_of("0123456789abcdefABCDEF") == std::string_view::npos;
            if (ok) {
                out += "<span foreground=\"#";
                out += hex;
                out += "\">";
                ++open;
                i += 15;
                continue;
            }
        }
        if (richText && open > 0 && text.compare(i, 8, "</color>") == 0) {
            out += "</span>";
            --open;
            i += 8;
            continue;
        }
        char c = text[i];
        switch (c) {
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '&':
                out += "&amp;";
                break;
            case '"':
                out += "&quot;";
                break;
            case '\'':
                out += "&apos;";
                break;
            default:
                out += c;
        }
        ++i;
    }
    while (open-- > 0) out += "</span>";
    return out;
}

Vec2 TextEngine::Measure(std::string_view text, const TextStyle& style, float maxWidth) {
    pango::LayoutPtr layout = pango::MakeLayout(text, style, maxWidth, 1.0f);
    int w = 0, h = 0;
    pango_layout_get_pixel_size(layout.get(), &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

Rect TextEngine::CaretRect(std::string_view text, const TextStyle& style, float maxWidth, size_t byteIndex) {
    pango::LayoutPtr layout = pango::MakeLayout(text, style, maxWidth, 1.0f);
    // Markup escaping shifts byte offsets: measure with plain text instead.
    PangoRectangle strong{}, weak{};
    pango_layout_get_cursor_pos(layout.get(), static_cast<int>(std::min(byteIndex, text.size())), &strong,
                                &weak);
    return {strong.x / static_cast<float>(PANGO_SCALE), strong.y / static_cast<float>(PANGO_SCALE), 2.0f,
            strong.height / static_cast<float>(PANGO_SCALE)};
}

size_t TextEngine::IndexAt(std::string_view text, const TextStyle& style, float maxWidth, Vec2 point) {
    pango::LayoutPtr layout = pango::MakeLayout(text, style, maxWidth, 1.0f);
    int index = 0, trailing = 0;
    pango_layout_xy_to_index(layout.get(), static_cast<int>(point.x * PANGO_SCALE),
                             static_cast<int>(point.y * PANGO_SCALE), &index, &trailing);
    const char* base = text.data();
    const char* p = base + std::min(static_cast<size_t>(index), text.size());
    while (trailing-- > 0 && p < base + text.size()) p = g_utf8_next_char(p);
    return static_cast<size_t>(p - base);
}

bool TextEngine::AddFontFile(const std::string& path) {
    static std::mutex mutex;
    std::lock_guard lock(mutex);
    bool ok = FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(path.c_str()));
    // Font maps read the configuration when made: add fonts before the first text is laid out.
    return ok;
}

}  // namespace platform
