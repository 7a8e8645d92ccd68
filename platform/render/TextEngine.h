#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/TextStyle.h"

namespace platform {

// Text measurement shared by layout and input fields, by the drawing backend's TextShaper (nothing
// is measured without one). Coordinates of carets and hits are relative to the upper-left corner of
// the laid-out block, y down, in canvas units.
class TextEngine {
public:
    // Size of the laid-out text; `maxWidth` <= 0 lays out without wrapping.
    static Vec2 Measure(std::string_view text, const TextStyle& style, float maxWidth);
    // The caret before the character starting at `byteIndex`.
    static Rect CaretRect(std::string_view text, const TextStyle& style, float maxWidth, size_t byteIndex);
    // Byte index of the character boundary nearest to `point`.
    static size_t IndexAt(std::string_view text, const TextStyle& style, float maxWidth, Vec2 point);
    // Makes a font file's families available to every text.
    static bool AddFontFile(const std::string& path);
};

}  // namespace platform
