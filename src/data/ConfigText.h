#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/DateTime.h"

// The small languages inside configuration texts: comma lists of decimal numbers (items trimmed
// of blanks, "." as the decimal point whatever the locale), times of day "H:M", ranges
// "min,max", single ids held in text and date-times. A text that does not parse is logged.
class ConfigText {
public:
    struct TimeOfDay {
        int hour{0};
        int minute{0};
    };

    // The items between the separators, trimmed; an empty text has no items.
    static std::vector<std::string_view> Split(std::string_view text, char separator = ',');

    static std::optional<std::vector<int>> ParseIntList(std::string_view text);
    static std::optional<std::vector<float>> ParseFractionList(std::string_view text);
    static std::optional<int> ParseInt(std::string_view text);
    static std::optional<float> ParseFraction(std::string_view text);
    // A single id held in text; an empty text is no id and is not logged.
    static std::optional<int> ParseId(std::string_view text);
    static std::optional<TimeOfDay> ParseTimeOfDay(std::string_view text);
    static std::optional<std::pair<float, float>> ParseRange(std::string_view text);
    // Local date-times: "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", the same with "/" between the
    // date parts or "T" before the time, and "yyyy-MM-dd" (midnight).
    static std::optional<platform::DateTime> ParseDateTime(std::string_view text);
};
