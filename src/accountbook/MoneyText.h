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

    // The forms the bill and the wallets show money in, each with a currency's symbol.
    // Plain: the symbol, then the value ("¥-40").
    static std::string Plain(const std::string& symbol, double value);
    // Signed: "-" before the symbol when the value shows below zero ("-¥20").
    static std::string Signed(const std::string& symbol, double value);
    // A charge's row: "-¥ 30" for an expense, "+ ¥ 10" for an income.
    static std::string Row(const std::string& symbol, float expense, float income);
};
