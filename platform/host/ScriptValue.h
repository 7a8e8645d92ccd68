#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/DateTime.h"

namespace platform {

// The value forms shared by script lines and the command line. Locale-independent.
class ScriptValue {
public:
    // A finite decimal number.
    static std::optional<double> Number(std::string_view text);
    // A whole number >= 0.
    static std::optional<long long> Count(std::string_view text);
    // "YYYY-MM-DD HH:MM" or "YYYY-MM-DD HH:MM:SS", a real calendar date.
    static std::optional<DateTime> LocalDateTime(std::string_view text);
    // "X,Y": two finite decimal numbers joined by a comma, no spaces.
    static std::optional<std::pair<double, double>> Point(std::string_view text);
    // The shortest text that reads back as `value` ("10", "2.5").
    static std::string Format(double value);
};

}  // namespace platform
