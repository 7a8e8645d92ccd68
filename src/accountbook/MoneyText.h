#pragma once

#include <optional>
#include <string>
#include <string_view>

// Money as the account book shows and reads it: "." as the decimal point whatever the locale,
// two decimals at most, no exponent.
class MoneyText {
public:
    // Rounded to cents with trailing zeros and a bare "." trimmed: 3.3, 8, 0.5, 1234567.
    static std::string Format(double amount);

    // The 32-bit amount nearest a typed number (an optional "-", digits, one optional "."); nothing
    // for a text that is not such a number or whose amount is not finite as a 32-bit float.
    static std::optional<float> Parse(std::string_view text);

    // "12.50" -> "12.5", "8.00" -> "8", "-0.00" -> "0"; texts without "." are left alone.
    static std::string TrimFraction(std::string text);
};
