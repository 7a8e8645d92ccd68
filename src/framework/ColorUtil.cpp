/*
 * Converts colours to and from texts joined by "_". Color2RGB multiplies by 255 and RGB2Color
 * divides by it, so those two form a pair; Color2RGBA writes unscaled channels plus alpha, which
 * RGB2Color does not reverse.
 */
#include "framework/ColorUtil.h"

#include <charconv>
#include <vector>

#include "data/FString.h"
#include "platform/core/Log.h"

std::string ColorUtil::Color2RGB(const platform::Color& c) {
    return FString::ToText(c.r * 255.0f) + "_" + FString::ToText(c.g * 255.0f) + "_" +
           FString::ToText(c.b * 255.0f);
}

std::string ColorUtil::Color2RGBA(const platform::Color& c) {
    return FString::ToText(c.r) + "_" + FString::ToText(c.g) + "_" + FString::ToText(c.b) + "_" +
           FString::ToText(c.a);
}

platform::Color ColorUtil::RGB2Color(std::string_view str) {
    float parts[3]{};
    size_t start = 0;
    for (int i = 0; i < 3; ++i) {
        size_t end = str.find('_', start);
        std::string_view piece =
            str.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        auto [ptr, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), parts[i]);
        // Each piece must be a number to its last character, and the first two need a "_" after
        // them. "255_51_0" gives 1, 0.2, 0; "12_5" and "12_x_3" give white; in "1_2_3_4" the
        // fourth number is ignored.
        if (ec != std::errc() || ptr != piece.data() + piece.size() || piece.empty() ||
            (i < 2 && end == std::string_view::npos)) {
            platform::Log::Warning("not a colour text: " + std::string(str));
            return platform::Color::White();
        }
        start = end == std::string_view::npos ? str.size() : end + 1;
    }
    return {parts[0] / 255.0f, parts[1] / 255.0f, parts[2] / 255.0f, 1.0f};
}

platform::Color ColorUtil::RGBA2Color(std::string_view rgb, float alpha) {
    // An empty text means white here and brings no warning.
    platform::Color c = RGB2Color(rgb.empty() ? std::string_view("255_255_255") : rgb);
    c.a = alpha;
    return c;
}

bool ColorUtil::Equals(const platform::Color& a, const platform::Color& b) {
    // Alpha is left out, and the channels must match exactly, with no tolerance for rounding.
    return a.r == b.r && a.g == b.g && a.b == b.b;
}
