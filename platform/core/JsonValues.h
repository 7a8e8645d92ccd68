#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

#include "platform/core/Math.h"

namespace platform {

// Reads the value forms shared by every asset file (templates, atlases, materials, skeletons, art
// recipes). Each reader yields nothing when the value has another shape; the caller logs.
class JsonValues {
public:
    // Parses a whole document; logs the error with `what` (a file or asset name) and yields nothing.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view what);
    // The list under `key`; logs with `what` and yields null when there is none.
    static const nlohmann::json* RequireList(const nlohmann::json& object, std::string_view key,
                                             std::string_view what);
    // "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] with channels 0..1.
    static std::optional<Color> ReadColor(const nlohmann::json& value);
    static std::optional<Color> ParseHexColor(std::string_view hex);
    // [x, y]
    static std::optional<Vec2> ReadVec2(const nlohmann::json& value);
    // [x, y, z]; [x, y] leaves z at 0.
    static std::optional<Vec3> ReadVec3(const nlohmann::json& value);
    // [x, y, width, height]
    static std::optional<Rect> ReadRect(const nlohmann::json& value);
    // [left, bottom, right, top], or one number for all four sides.
    static std::optional<Borders> ReadBorders(const nlohmann::json& value);
    static std::optional<float> ReadFloat(const nlohmann::json& value);
    // The member's text, or `fallback` when it is missing or not a text.
    static std::string StringOr(const nlohmann::json& object, std::string_view key,
                                std::string fallback = {});
    static float FloatOr(const nlohmann::json& object, std::string_view key, float fallback);
    static bool BoolOr(const nlohmann::json& object, std::string_view key, bool fallback);
};

}  // namespace platform
