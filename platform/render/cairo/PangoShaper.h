#pragma once

// Pango's text layout for measuring; only platform/render/cairo includes this.

#include "platform/render/TextShaper.h"

namespace platform {

// Measures with the same layouts TextBitmap draws, so that sizes, carets and hits match the picture.
class PangoShaper final : public TextShaper {
public:
    Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth) override;
    Rect CaretRect(std::string_view text, const TextStyle& style, float maxWidth, size_t byteIndex) override;
    size_t IndexAt(std::string_view text, const TextStyle& style, float maxWidth, Vec2 point) override;
    bool AddFontFile(const std::string& path) override;
};

}  // namespace platform
