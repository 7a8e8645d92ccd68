#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Numbers to and from text with "." as the decimal point, whatever the process locale.
class NumberText {
public:
    enum class Fault { None, Format, Range };

    // Optional "-" and digits only.
    static std::optional<int64_t> ParseInt64(std::string_view text, Fault* fault = nullptr);
    // Optional "-", digits with an optional "." and an optional exponent; at least one digit.
    // A value too small for a double reads as zero; one too large is a range fault.
    static std::optional<double> ParseDouble(std::string_view text, Fault* fault = nullptr);

    // As typed by a person: blanks around the number and a leading "+" are allowed; doubles
    // also accept "Infinity", "-Infinity" and "NaN" in any letter case.
    static std::optional<int64_t> ParseInt64Text(std::string_view text);
    static std::optional<double> ParseDoubleText(std::string_view text);
    static std::optional<bool> ParseBoolText(std::string_view text);

    static std::string Format(int64_t value);
    static std::string Format(uint64_t value);
    // The shortest text that reads back to the same value ("2.5", "5", "1e+20").
    static std::string Format(double value);
    static std::string Format(float value);
    // As Format, but always with a "." or an exponent so that the text reads back as a float;
    // nullopt for infinities and NaN, which JSON cannot hold.
    static std::optional<std::string> FormatJson(double value);
    static std::optional<std::string> FormatJson(float value);
    // FormatJson into `buffer` (kJsonBuffer bytes), for writers that make no text per number; an
    // empty view for infinities and NaN.
    static constexpr size_t kJsonBuffer{128};
    static std::string_view FormatJsonInto(double value, char* buffer);
    static std::string_view FormatJsonInto(float value, char* buffer);

    // Round half to even, as a conversion of a float to an integer does.
    static std::optional<int64_t> RoundToInt64(double value);

    static std::string_view Trim(std::string_view text);
};
