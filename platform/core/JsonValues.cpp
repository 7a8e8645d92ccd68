/*
 * Turns parsed JSON values into the platform's math types, checking the shape before reading. The
 * vector, rectangle, border and color readers share ReadNumbers, which accepts an array only if
 * its length fits and its elements are all numbers. Parse and RequireList log their failures; the
 * other readers stay silent and return nothing or the caller's fallback.
 */
#include "platform/core/JsonValues.h"

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Slots past the end of a shorter array stay 0, which callers must allow for. `maxCount` must not
// exceed 4, the size of the result.
std::optional<std::array<float, 4>> ReadNumbers(const nlohmann::json& value, size_t minCount,
                                                size_t maxCount) {
    if (!value.is_array() || value.size() < minCount || value.size() > maxCount) return std::nullopt;
    std::array<float, 4> out{};
    for (size_t i = 0; i < value.size(); ++i) {
        if (!value[i].is_number()) return std::nullopt;
        out[i] = value[i].get<float>();
    }
    return out;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

}  // namespace

std::optional<nlohmann::json> JsonValues::Parse(std::string_view text, std::string_view what) {
    // The last argument turns exceptions off, so a syntax error comes back as a discarded value.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded()) {
        Log::Error(std::string(what) + ": not a valid JSON document");
        return std::nullopt;
    }
    return doc;
}

const nlohmann::json* JsonValues::RequireList(const nlohmann::json& object, std::string_view key,
                                              std::string_view what) {
    auto it = object.is_object() ? object.find(key) : object.end();
    if (it == object.end() || !it->is_array()) {
        Log::Error(std::string(what) + ": no \"" + std::string(key) + "\" list");
        return nullptr;
    }
    // Points into `object`, so it is valid only while that document lives and is not restructured.
    return &*it;
}

std::optional<Color> JsonValues::ParseHexColor(std::string_view hex) {
    // The length check also guarantees complete digit pairs, so reading hex[i + 1] below stays in
    // range.
    if (hex.empty() || hex[0] != '#' || (hex.size() != 7 && hex.size() != 9)) return std::nullopt;
    // Alpha starts at 255, so a six-digit color is opaque.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1, k = 0; i < hex.size(); i += 2, ++k) {
        int hi = HexDigit(hex[i]), lo = HexDigit(hex[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        // In "#FF8000" the second pair gives 8 * 16 + 0 = 128.
        bytes[k] = hi * 16 + lo;
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<Color> JsonValues::ReadColor(const nlohmann::json& value) {
    if (value.is_string()) return ParseHexColor(value.get_ref<const std::string&>());
    auto n = ReadNumbers(value, 3, 4);
    if (!n) return std::nullopt;
    // Tests the array's own length, because a missing alpha would otherwise read as the filled-in
    // 0 and make the color transparent.
    return Color{(*n)[0], (*n)[1], (*n)[2], value.size() == 4 ? (*n)[3] : 1.0f};
}

std::optional<Vec2> JsonValues::ReadVec2(const nlohmann::json& value) {
    auto n = ReadNumbers(value, 2, 2);
    if (!n) return std::nullopt;
    return Vec2{(*n)[0], (*n)[1]};
}

std::optional<Vec3> JsonValues::ReadVec3(const nlohmann::json& value) {
    auto n = ReadNumbers(value, 2, 3);
    if (!n) return std::nullopt;
    // With two numbers given, z is the 0 left by ReadNumbers.
    return Vec3{(*n)[0], (*n)[1], (*n)[2]};
}

std::optional<Rect> JsonValues::ReadRect(const nlohmann::json& value) {
    auto n = ReadNumbers(value, 4, 4);
    if (!n) return std::nullopt;
    return Rect{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

std::optional<Borders> JsonValues::ReadBorders(const nlohmann::json& value) {
    if (value.is_number()) {
        float v = value.get<float>();
        return Borders{v, v, v, v};
    }
    auto n = ReadNumbers(value, 4, 4);
    if (!n) return std::nullopt;
    return Borders{(*n)[0], (*n)[1], (*n)[2], (*n)[3]};
}

std::optional<float> JsonValues::ReadFloat(const nlohmann::json& value) {
    if (!value.is_number()) return std::nullopt;
    return value.get<float>();
}

std::string JsonValues::StringOr(const nlohmann::json& object, std::string_view key, std::string fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    // A member of the wrong type is treated like a missing one, with no message.
    if (it == object.end() || !it->is_string()) return fallback;
    return it->get<std::string>();
}

float JsonValues::FloatOr(const nlohmann::json& object, std::string_view key, float fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    if (it == object.end() || !it->is_number()) return fallback;
    return it->get<float>();
}

bool JsonValues::BoolOr(const nlohmann::json& object, std::string_view key, bool fallback) {
    if (!object.is_object()) return fallback;
    auto it = object.find(key);
    // Only true and false count; a number such as 1 gives the fallback.
    if (it == object.end() || !it->is_boolean()) return fallback;
    return it->get<bool>();
}

}  // namespace platform
