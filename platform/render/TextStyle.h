#pragma once

#include <string>

namespace platform {

enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};

enum class FontStyle { Normal, Bold, Italic, BoldItalic };

// How a text is laid out. Sizes are in canvas units.
struct TextStyle {
    std::string fontFamily;  // empty: the default family (Latin + CJK)
    float fontSize{36};
    FontStyle fontStyle{FontStyle::Normal};
    TextAnchor alignment{TextAnchor::UpperLeft};
    bool wrap{true};
    // Only "<color=#RRGGBB>…</color>" tags are read; every other character is drawn as it is.
    bool richText{false};
    float lineSpacing{1.0f};

    bool operator==(const TextStyle&) const = default;
};

}  // namespace platform
