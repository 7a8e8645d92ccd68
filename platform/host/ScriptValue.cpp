/*
 * Parses and prints the value forms of script lines with fixed, locale-free rules. Each parser
 * takes the whole text or gives nullopt, so a valid start followed by leftovers is refused. Point
 * builds on Number for both halves, and LocalDateTime reads its fixed columns through Digits
 * before DateTime checks the calendar.
 */
#include "platform/host/ScriptValue.h"

#include <charconv>
#include <cmath>

namespace platform {
namespace {

// Exactly `digits` decimal digits at `at`.
std::optional<int> Digits(std::string_view text, size_t at, size_t digits) {
    if (at + digits > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + digits; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<double> ScriptValue::Number(std::string_view text) {
    // from_chars takes a leading minus but no plus, so the plus is dropped here: "+2.5" reads as
    // 2.5.
    if (!text.empty() && text.front() == '+') text.remove_prefix(1);
    double value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The end check refuses "10px", where parsing stops after "10"; isfinite is needed because
    // from_chars also reads "inf" and "nan".
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::optional<long long> ScriptValue::Count(std::string_view text) {
    long long value = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || end != text.data() + text.size() || value < 0)
        return std::nullopt;
    return value;
}

std::optional<DateTime> ScriptValue::LocalDateTime(std::string_view text) {
    // YYYY-MM-DD HH:MM[:SS]
    if (text.size() != 16 && text.size() != 19) return std::nullopt;
    // The length check above must come first, since these fixed positions are read without a
    // bounds check.
    if (text[4] != '-' || text[7] != '-' || text[10] != ' ' || text[13] != ':') return std::nullopt;
    if (text.size() == 19 && text[16] != ':') return std::nullopt;
    auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2);
    auto second = text.size() == 19 ? Digits(text, 17, 2) : std::optional<int>(0);
    if (!year || !month || !day || !hour || !minute || !second) return std::nullopt;
    if (!DateTime::IsValid(*year, *month, *day, *hour, *minute, *second)) return std::nullopt;
    return DateTime::Make(*year, *month, *day, *hour, *minute, *second, 0, DateTimeKind::Local);
}

std::optional<std::pair<double, double>> ScriptValue::Point(std::string_view text) {
    size_t comma = text.find(',');
    if (comma == std::string_view::npos) return std::nullopt;
    auto x = Number(text.substr(0, comma));
    // A second comma stays in this half, so "1,2,3" fails on "2,3".
    auto y = Number(text.substr(comma + 1));
    if (!x || !y) return std::nullopt;
    return std::pair{*x, *y};
}

std::string ScriptValue::Format(double value) {
    char buffer[32];
    // The shortest form of a double takes at most 24 characters, so 32 are enough.
    auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, end) : std::string("?");
}

}  // namespace platform
