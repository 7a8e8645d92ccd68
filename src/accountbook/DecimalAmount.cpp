/*
 * Does signed decimal arithmetic on digit strings. A value is its sign, m_digits and the number of
 * those digits that follow the point: "-12.5" is negative, "125", scale 1. Addition aligns both
 * operands, then adds or subtracts magnitudes by sign, and subtraction adds the negated operand.
 * Only ToText rounds, so intermediate results keep all their digits. There are never fewer digits
 * than m_scale, which ToText relies on when it cuts.
 */
#include "accountbook/DecimalAmount.h"

#include <algorithm>

#include "accountbook/MoneyText.h"

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// a + b for digit strings of equal length; the result may be one digit longer.
std::string AddDigits(const std::string& a, const std::string& b) {
    std::string out(a.size(), '0');
    int carry = 0;
    // The test comes before the decrement, so the unsigned index stops at 0 without wrapping. "95"
    // + "07" gives 2 carry 1, then 0 carry 1, and the last carry makes "102".
    for (size_t i = a.size(); i-- > 0;) {
        int d = (a[i] - '0') + (b[i] - '0') + carry;
        out[i] = static_cast<char>('0' + d % 10);
        carry = d / 10;
    }
    return carry ? "1" + out : out;
}

// a - b for digit strings of equal length with a >= b.
std::string SubtractDigits(const std::string& a, const std::string& b) {
    std::string out(a.size(), '0');
    int borrow = 0;
    for (size_t i = a.size(); i-- > 0;) {
        int d = (a[i] - '0') - (b[i] - '0') - borrow;
        borrow = d < 0;
        // d lies between -10 and 9, so adding 10 keeps the remainder from being negative. "52" -
        // "17": 2 - 7 is -5, written as 5 with a borrow, then 5 - 1 - 1 is 3, giving "35".
        out[i] = static_cast<char>('0' + (d + 10) % 10);
    }
    return out;
}

}  // namespace

std::optional<DecimalAmount> DecimalAmount::Parse(std::string_view text) {
    DecimalAmount amount;
    if (!text.empty() && text.front() == '-') {
        amount.m_negative = true;
        text.remove_prefix(1);
    }
    // Only the first point splits the text; a second one stays in the fraction and fails the digit
    // check, so "1.2.3" is refused.
    size_t point = text.find('.');
    std::string_view whole = text.substr(0, point);
    std::string_view fraction = point == std::string_view::npos ? std::string_view{} : text.substr(point + 1);
    // Refuses "", "-", "." and "-.", while "5." and ".5" pass with one side empty.
    if (whole.empty() && fraction.empty()) return std::nullopt;
    if (!std::all_of(whole.begin(), whole.end(), IsDigit) ||
        !std::all_of(fraction.begin(), fraction.end(), IsDigit))
        return std::nullopt;
    amount.m_digits = std::string(whole) + std::string(fraction);
    amount.m_scale = static_cast<int>(fraction.size());
    if (amount.m_digits.empty()) amount.m_digits = "0";
    return amount;
}

void DecimalAmount::Align(std::string& a, std::string& b, int& scale, const DecimalAmount& x,
                          const DecimalAmount& y) {
    scale = std::max(x.m_scale, y.m_scale);
    // Zeros at the end level the fractions and zeros in front level the widths: 12.5 and 0.375
    // become "12500" and "00375" at scale 3.
    a = x.m_digits + std::string(static_cast<size_t>(scale - x.m_scale), '0');
    b = y.m_digits + std::string(static_cast<size_t>(scale - y.m_scale), '0');
    size_t width = std::max(a.size(), b.size());
    a.insert(0, width - a.size(), '0');
    b.insert(0, width - b.size(), '0');
}

DecimalAmount DecimalAmount::operator+(const DecimalAmount& other) const {
    DecimalAmount sum;
    std::string a, b;
    Align(a, b, sum.m_scale, *this, other);
    // Equal signs add the magnitudes. Otherwise the smaller is taken from the larger, whose sign
    // wins: 3 + -5 subtracts "3" from "5" and gives -2. The order matters because SubtractDigits
    // needs its first operand to be at least as large.
    if (m_negative == other.m_negative) {
        sum.m_negative = m_negative;
        sum.m_digits = AddDigits(a, b);
    } else if (a >= b) {  // equal widths: text order is numeric order
        sum.m_negative = m_negative;
        sum.m_digits = SubtractDigits(a, b);
    } else {
        sum.m_negative = other.m_negative;
        sum.m_digits = SubtractDigits(b, a);
    }
    return sum;
}

DecimalAmount DecimalAmount::operator-(const DecimalAmount& other) const {
    return *this + other.Negated();
}

DecimalAmount DecimalAmount::Negated() const {
    DecimalAmount negated = *this;
    negated.m_negative = !m_negative;
    return negated;
}

std::string DecimalAmount::ToText() const {
    // Two fraction digits, rounding the rest away.
    std::string digits = m_digits;
    int scale = m_scale;
    if (scale < 2) {
        digits.append(static_cast<size_t>(2 - scale), '0');
    } else if (scale > 2) {
        // The first dropped digit decides: 1.995 is "1995" at scale 3, the 5 rounds "199" up to
        // "200", and the result is 2. The sign plays no part, so -1.995 becomes -2.
        bool up = digits[digits.size() - static_cast<size_t>(scale - 2)] >= '5';
        digits.resize(digits.size() - static_cast<size_t>(scale - 2));
        if (up) {
            std::string one(digits.size(), '0');
            one.back() = '1';
            digits = AddDigits(digits, one);
        }
    }
    // Ensures one digit before the two fraction digits: ".5" is "50" by now and becomes "050".
    if (digits.size() < 3) digits.insert(0, 3 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - 2);
    // Strips leading zeros but keeps the last digit. For "000" the search finds nothing, and the
    // minimum limits the cut to two characters, leaving "0".
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    std::string text = whole + "." + digits.substr(digits.size() - 2);
    text = MoneyText::TrimFraction(text);
    // The sign is tested against the rounded text, so -0.001 gives "0".
    return m_negative && text != "0" ? "-" + text : text;
}
