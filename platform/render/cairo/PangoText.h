#pragma once

// Pango helpers shared by measurement and drawing; only platform/render/cairo includes this.

#include <pango/pangocairo.h>

#include <memory>
#include <string>
#include <string_view>

#include "platform/render/TextStyle.h"

namespace platform::pango {

struct LayoutDeleter {
    void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using LayoutPtr = std::unique_ptr<PangoLayout, LayoutDeleter>;

inline constexpr const char* kDefaultFamily = "WenQuanYi Micro Hei";

// A layout of `text` at `scale` pixels per canvas unit; plain text is set without markup so
// byte offsets match the caller's text.
LayoutPtr MakeLayout(std::string_view text, const TextStyle& style, float maxWidth, float scale);
// Turns "<color=#RRGGBB>" tags into markup and escapes everything else.
std::string ToMarkup(std::string_view text, bool richText);

}  // namespace platform::pango
