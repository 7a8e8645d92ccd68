#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/TextStyle.h"

namespace platform {

// Lays text out for measuring, as the drawing backend will draw it (see TextEngine, which widgets
// call). Coordinates are relative to the upper-left corner of the block, y down, in canvas units.
class TextShaper {
public:
    virtual ~TextShaper() = default;

    virtual Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth) = 0;
    virtual Rect CaretRect(std::string_view text, const TextStyle& style, float maxWidth,
                           size_t byteIndex) = 0;
    virtual size_t IndexAt(std::string_view text, const TextStyle& style, float maxWidth, Vec2 point) = 0;
    virtual bool AddFontFile(const std::string& path) = 0;
};

}  // namespace platform
