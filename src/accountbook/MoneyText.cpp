/*
 * Turns amounts into display text and typed text into amounts. Format is the base of the display
 * side: Plain, Signed and Row add only the sign, symbol and spacing, so rounding and trimming
 * happen in a single place. Parse is the way back and yields a 32-bit float.
 */
#include "accountbook/MoneyText.h"

#include <charconv>
#include <cmath>

#include "accountbook/DecimalAmount.h"

std::string MoneyText::Format(double amount) {
    if (!std::isfinite(amount)) return "0";
    char buffer[400];
    // The largest double has 309 digits before the point, so 400 characters hold any finite value
    // with sign and cents. 3.3f is really 3.29999995; it becomes "3.30" and then "3.3".
    auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, amount, std::chars_format::fixed, 2);
    if (error != std::errc{}) return "0";
    return TrimFraction(std::string(buffer, end));
}

std::optional<float> MoneyText::Parse(std::string_view text) {
    if (!DecimalAmount::Parse(text)) return std::nullopt;
    // from_chars reads neither a lone "." nor "5." with the fraction left out consistently, so
    // give it a digit on both sides of the point.
    std::string normal(text);
    size_t start = !normal.empty() && normal[0] == '-' ? 1 : 0;
    // "-.5" becomes "-0.5". The inserted digit also keeps the string from being empty, which
    // back() below needs.
    if (normal.size() == start || normal[start] == '.') normal.insert(start, "0");
    if (normal.back() == '.') normal += '0';
    float value = 0;
    auto [end, error] =
        std::from_chars(normal.data(), normal.data() + normal.size(), value, std::chars_format::fixed);
    if (error != std::errc{} || end != normal.data() + normal.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

std::string MoneyText::TrimFraction(std::string text) {
    // Without a point the zeros are significant: "100" must not shrink to "1". With one, the point
    // itself stops the loop below.
    if (text.find('.') == std::string::npos) return text;
    while (text.back() == '0') text.pop_back();
    if (text.back() == '.') text.pop_back();
    if (text == "-0") text = "0";
    return text;
}

std::string MoneyText::Plain(const std::string& symbol, double value) {
    return symbol + Format(value);
}

std::string MoneyText::Signed(const std::string& symbol, double value) {
    // The sign follows what is shown: an amount that rounds to 0 gets none.
    std::string magnitude = Format(std::fabs(value));
    return (value < 0 && magnitude != "0" ? "-" : "") + symbol + magnitude;
}

// A positive expense decides the row; otherwise the income is shown, even when it is 0.
std::string MoneyText::Row(const std::string& symbol, float expense, float income) {
    if (expense > 0) return "-" + symbol + " " + Format(expense);
    return "+ " + symbol + " " + Format(income);
}
