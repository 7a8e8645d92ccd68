#pragma once

#include <optional>
#include <string>
#include <string_view>

// An amount as the keypad types it, kept as decimal digits so that sums and differences are
// exact: 1.1 + 2.2 is 3.3, not the nearest binary fraction of it.
class DecimalAmount {
public:
    // An optional "-", then digits with at most one "." and at least one digit ("5", "5.", ".5").
    static std::optional<DecimalAmount> Parse(std::string_view text);

    DecimalAmount operator+(const DecimalAmount& other) const;
    DecimalAmount operator-(const DecimalAmount& other) const;

    bool IsNegative() const { return m_negative; }
    // Rounded to cents (halves away from zero), without trailing zeros or a bare "."; never
    // "-0" and never in exponent form.
    std::string ToText() const;

private:
    DecimalAmount Negated() const;
    // Both magnitudes written with the same number of fraction and integer digits.
    static void Align(std::string& a, std::string& b, int& scale, const DecimalAmount& x,
                      const DecimalAmount& y);

    bool m_negative{false};
    std::string m_digits{"0"};  // the magnitude's digits, most significant first
    int m_scale{0};             // how many of them are fraction digits
};
