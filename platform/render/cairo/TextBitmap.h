#pragma once

// A laid-out text drawn once into a bitmap; only platform/render/cairo includes this.

#include <memory>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/TextStyle.h"
#include "platform/render/Texture2D.h"
#include "platform/render/cairo/CairoSurfacePtr.h"
#include "platform/render/cairo/PangoText.h"

namespace platform {

// Kept in a text component's cache slot: rebuilt only when the text, style, box size, scale or
// colour changed, so moving or fading text costs one image draw.
class TextBitmap {
public:
    // The bitmap in `slot` for these settings; when any of them differ, a new one replaces it.
    static const TextBitmap& Prepare(std::shared_ptr<void>& slot, std::string_view text,
                                     const TextStyle& style, Vec2 boxSize, float scale, Color32 rgb);

    // Null when there is nothing to draw.
    CairoSurfacePtr surface;
    // Where the box's upper-left corner lies in the bitmap, in pixels (y down).
    double originX{0};
    double originY{0};

private:
    bool Matches(std::string_view text, const TextStyle& style, Vec2 boxSize, float scale, Color32 rgb) const;
    void Build();

    std::string m_text;
    TextStyle m_style;
    Vec2 m_boxSize{};
    float m_scale{0};
    Color32 m_rgb{};
};

}  // namespace platform
