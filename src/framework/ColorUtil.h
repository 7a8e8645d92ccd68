#pragma once

#include <string>
#include <string_view>

#include "platform/core/Math.h"

// Colours as stored texts: three 0-255 numbers joined by "_" (alpha kept apart).
class ColorUtil {
public:
    static std::string Color2RGB(const platform::Color& color);
    static std::string Color2RGBA(const platform::Color& color);
    // White, with a warning, when the text does not read.
    static platform::Color RGB2Color(std::string_view str);
    static platform::Color RGBA2Color(std::string_view rgb, float alpha);
    static bool Equals(const platform::Color& a, const platform::Color& b);
};
