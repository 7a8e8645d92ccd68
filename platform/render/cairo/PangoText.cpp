/*
 * Turns a text and its style into a Pango layout. MakeLayout takes the calling thread's context,
 * sets font, alignment and width on a new layout, and passes rich text through ToMarkup, which
 * translates colour tags and escapes the rest. The first call on a thread makes its context, and
 * later calls there reuse it.
 */
#include "platform/render/cairo/PangoText.h"

#include <string>

namespace platform::pango {
namespace {

PangoContext* ThreadContext() {
    // Pango objects are not shared between threads: one context per thread.
    thread_local PangoContext* context = [] {
        PangoFontMap* map = pango_cairo_font_map_new();
        PangoContext* c = pango_font_map_create_context(map);
        // The context holds its own reference to the map, so this one can go.
        g_object_unref(map);
        cairo_font_options_t* options = cairo_font_options_create();
        cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
        // Without hinting or rounded metrics, glyph advances grow in proportion to the font size,
        // so a layout at another scale keeps its proportions.
        cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
        cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
        pango_cairo_context_set_font_options(c, options);
        cairo_font_options_destroy(options);
        pango_cairo_context_set_resolution(c, 96.0);
        return c;
    }();
    return context;
}

// Only the column of the anchor matters here; its row has no effect on the layout.
PangoAlignment Horizontal(TextAnchor a) {
    switch (a) {
        case TextAnchor::UpperCenter:
        case TextAnchor::MiddleCenter:
        case TextAnchor::LowerCenter:
            return PANGO_ALIGN_CENTER;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight:
            return PANGO_ALIGN_RIGHT;
        default:
            return PANGO_ALIGN_LEFT;
    }
}

}  // namespace

LayoutPtr MakeLayout(std::string_view text, const TextStyle& style, float maxWidth, float scale) {
    PangoContext* context = ThreadContext();
    LayoutPtr layout(pango_layout_new(context));
    PangoFontDescription* desc = pango_font_description_new();
    pango_font_description_set_family(desc,
                                      style.fontFamily.empty() ? kDefaultFamily : style.fontFamily.c_str());
    // Absolute sizes ignore the context's resolution: size 12 at scale 2 gives 24 pixels, or 24 *
    // 1024 Pango units.
    pango_font_description_set_absolute_size(desc, style.fontSize * scale * PANGO_SCALE);
    bool bold = style.fontStyle == FontStyle::Bold || style.fontStyle == FontStyle::BoldItalic;
    bool italic = style.fontStyle == FontStyle::Italic || style.fontStyle == FontStyle::BoldItalic;
    pango_font_description_set_weight(desc, bold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_style(desc, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);
    pango_layout_set_font_description(layout.get(), desc);
    pango_font_description_free(desc);
    pango_layout_set_alignment(layout.get(), Horizontal(style.alignment));
    if (style.lineSpacing != 1.0f) pango_layout_set_line_spacing(layout.get(), style.lineSpacing);
    if (style.wrap && maxWidth > 0) {
        // The width is scaled like the font; scaling only one of them would move the line breaks.
        pango_layout_set_width(layout.get(), static_cast<int>(maxWidth * scale * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
    } else if (maxWidth > 0 && Horizontal(style.alignment) != PANGO_ALIGN_LEFT) {
        // Alignment needs a width even without wrapping; lines longer than it simply overflow.
        pango_layout_set_width(layout.get(), static_cast<int>(maxWidth * scale * PANGO_SCALE));
        pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
        pango_layout_set_ellipsize(layout.get(), PANGO_ELLIPSIZE_NONE);
    }
    if (style.richText) {
        std::string markup = ToMarkup(text, true);
        pango_layout_set_markup(layout.get(), markup.c_str(), static_cast<int>(markup.size()));
    } else {
        pango_layout_set_text(layout.get(), text.data(), static_cast<int>(text.size()));
    }
    return layout;
}

std::string ToMarkup(std::string_view text, bool richText) {
    std::string out;
    out.reserve(text.size() + 16);
    // Counts the spans not yet closed. The loop at the end closes what is left, since Pango
    // rejects markup with unbalanced tags.
    int open = 0;
    size_t i = 0;
    while (i < text.size()) {
        // An opening tag is 15 bytes: 8 up to the hash sign, 6 digits, then the closing bracket at
        // offset 14. The length is checked before that byte is read. A tag with anything but hex
        // digits falls through and is shown as typed.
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
        // A closing tag with no span open is escaped like other text, so it cannot unbalance the
        // markup.
        if (richText && open > 0 && text.compare(i, 8, "</color>") == 0) {
            out += "</span>";
            --open;
            i += 8;
            continue;
        }
        // Going byte by byte is enough for UTF-8: the bytes of longer characters never equal the
        // ASCII ones escaped here.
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

}  // namespace platform::pango
