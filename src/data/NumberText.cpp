/*
 * Converts numbers to and from text through std::from_chars and std::to_chars, which ignore the
 * locale. The strict parsers check the grammar by hand first, so that bad text and a number out of
 * range give different faults; the lenient number parsers tidy the text and hand it to them.
 * Formatting yields the shortest digits that read back, and the JSON forms add ".0" where a point
 * is lacking, with a quick path for simple floats. No state is kept between calls; the Into forms
 * return a view into the caller's buffer, valid only as long as that is left alone.
 */
#include "data/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Folds ASCII letters only, so the result does not depend on the locale either.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
        char y = b[i] >= 'A' && b[i] <= 'Z' ? static_cast<char>(b[i] - 'A' + 'a') : b[i];
        if (x != y) return false;
    }
    return true;
}

void SetFault(NumberText::Fault* fault, NumberText::Fault value) {
    if (fault) *fault = value;
}

// Where the first significant digit sits relative to the decimal point, exponent included;
// negative means the value is below one.
int64_t DecimalMagnitude(std::string_view text) {
    size_t i = text.empty() || text[0] != '-' ? 0 : 1;
    int64_t beforePoint = 0;
    int64_t leadingZerosAfterPoint = 0;
    bool seenPoint = false, seenSignificant = false;
    for (; i < text.size() && text[i] != 'e' && text[i] != 'E'; ++i) {
        char c = text[i];
        if (c == '.') {
            seenPoint = true;
        } else if (!seenPoint) {
            // Zeros ahead of the first significant digit do not count: "00120" gives 3.
            if (c != '0' || seenSignificant) {
                seenSignificant = true;
                ++beforePoint;
            }
        } else if (!seenSignificant) {
            if (c == '0')
                ++leadingZerosAfterPoint;
            else
                seenSignificant = true;
        }
    }
    int64_t exponent = 0;
    if (i < text.size()) {
        std::string_view e = text.substr(i + 1);
        if (!e.empty() && e[0] == '+') e.remove_prefix(1);
        auto r = std::from_chars(e.data(), e.data() + e.size(), exponent);
        // An exponent too long even for int64_t is pinned to a huge value of its own sign, since
        // only the sign of the final sum matters to ParseDouble.
        if (r.ec == std::errc::result_out_of_range) exponent = e[0] == '-' ? INT32_MIN : INT32_MAX;
    }
    // "12e400" gives 2 + 400 = 402, and "0.00012e-400" gives -3 - 400 = -403.
    return (beforePoint > 0 ? beforePoint : -leadingZerosAfterPoint) + exponent;
}

// Accepts "5." and ".5" but not "." alone. The check is needed because from_chars would also take
// "inf" and "nan", and would stop quietly at trailing text.
bool IsDoubleGrammar(std::string_view text) {
    size_t i = 0;
    if (i < text.size() && text[i] == '-') ++i;
    size_t digits = 0;
    while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i])) ++i, ++digits;
    }
    if (digits == 0) return false;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
        size_t expDigits = 0;
        while (i < text.size() && IsDigit(text[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    return i == text.size();
}

template <class T>
std::string Shortest(T value) {
    // A 64-bit integer needs at most 20 characters, so to_chars cannot run out of room here.
    char buffer[64];
    auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, r.ptr);
}

// Shortest digits, written out in full between 1e-5 and 1e15 and with an exponent outside,
// so that ordinary amounts read as people write them ("100000", not "1e+05"). Within that range
// a float or a double takes at most a few dozen characters.
template <class T>
std::string_view ShortestFloat(T value, char* buffer, size_t size) {
    if (!std::isfinite(value)) {
        auto r = std::to_chars(buffer, buffer + size, value);
        return {buffer, static_cast<size_t>(r.ptr - buffer)};
    }
    T magnitude = std::fabs(value);
    // Zero lies below the lower bound but must be written plainly, or it would come out as
    // "0e+00".
    bool fixed = magnitude == 0 || (magnitude >= static_cast<T>(1e-5) && magnitude < static_cast<T>(1e15));
    auto r = std::to_chars(buffer, buffer + size, value,
                           fixed ? std::chars_format::fixed : std::chars_format::scientific);
    return {buffer, static_cast<size_t>(r.ptr - buffer)};
}

template <class T>
std::string ShortestFloat(T value) {
    char buffer[NumberText::kJsonBuffer];
    return std::string(ShortestFloat(value, buffer, sizeof buffer));
}

// A float that is a whole number of sixteenths, small enough that no shorter decimal lies within
// half a step of it, is its exact decimal: the shortest text, written without the general search.
// Most stored numbers are such (places, sizes, angles on whole or half units). `limit[k]`: the
// bound below which k binary fraction digits leave no shorter text.
std::string_view ExactFloat(float value, char* buffer) {
    // For k = 4: below 16384 half a float step is at most about 0.00049, so .0625 cannot be
    // shortened to .063, which lies 0.0005 away. From 16384 up the step doubles and it could, so
    // the general search has to decide.
    static constexpr float kLimit[] = {16777216.0f, 8388608.0f, 1048576.0f, 131072.0f, 16384.0f};
    // Powers of five turn a binary fraction into decimal digits, as n / 2^k equals n * 5^k / 10^k.
    static constexpr uint32_t kFivePowers[] = {1, 5, 25, 125, 625};
    // Zero goes to the general path, which keeps the sign of -0.0.
    if (value == 0) return {};
    float magnitude = std::fabs(value);
    for (int k = 0; k < 5; ++k) {
        float scaled = magnitude * static_cast<float>(1 << k);  // exact: a power of two
        // k rises from 0, so the first one that fits has the fewest fraction digits and leaves no
        // trailing zero: 2.5 fails at k = 0 and is taken at k = 1.
        if (magnitude >= kLimit[k] || scaled != std::floor(scaled)) continue;
        // The limits keep this value below 2^24, so the conversion loses nothing.
        auto units = static_cast<uint32_t>(scaled);
        char* out = buffer;
        if (value < 0) *out++ = '-';
        out = std::to_chars(out, out + 16, units >> k).ptr;
        *out++ = '.';
        // 3.375 stops at k = 3 with 27 units: 27 >> 3 is 3, the low bits are 3, and 3 * 125 gives
        // 375.
        uint32_t fraction = (units & ((1u << k) - 1)) * kFivePowers[k];
        if (k == 0) {
            *out++ = '0';
        } else {
            // Filled from the right over exactly k places, so leading zeros survive: 1.0625 has
            // the fraction 625 at k = 4 and is written as "0625".
            for (int d = k - 1; d >= 0; --d, fraction /= 10) out[d] = static_cast<char>('0' + fraction % 10);
            out += k;
        }
        return {buffer, static_cast<size_t>(out - buffer)};
    }
    return {};
}

// The shortest text with a "." (or ".0" before the exponent), in `buffer`, which has room for two
// more characters; empty for inf and nan.
template <class T>
std::string_view JsonFloat(T value, char* buffer) {
    if (!std::isfinite(value)) return {};
    if constexpr (std::is_same_v<T, float>)
        if (std::string_view exact = ExactFloat(value, buffer); !exact.empty()) return exact;
    // The two characters held back are the room for ".0" below.
    std::string_view text = ShortestFloat(value, buffer, NumberText::kJsonBuffer - 2);
    size_t e = 0;
    for (; e < text.size() && text[e] != 'e'; ++e)
        if (text[e] == '.') return text;
    // Opens a gap before the exponent, or at the end when there is none: "1e+20" becomes "1.0e+20"
    // and "5" becomes "5.0". The regions overlap, hence memmove.
    std::memmove(buffer + e + 2, buffer + e, text.size() - e);
    buffer[e] = '.';
    buffer[e + 1] = '0';
    return {buffer, text.size() + 2};
}

}  // namespace

std::optional<int64_t> NumberText::ParseInt64(std::string_view text, Fault* fault) {
    SetFault(fault, Fault::None);
    size_t start = !text.empty() && text[0] == '-' ? 1 : 0;
    if (start == text.size()) {
        SetFault(fault, Fault::Format);
        return std::nullopt;
    }
    // from_chars would read "12a" as 12 and stop; after this loop the only failure left to it is a
    // value outside int64_t.
    for (size_t i = start; i < text.size(); ++i) {
        if (!IsDigit(text[i])) {
            SetFault(fault, Fault::Format);
            return std::nullopt;
        }
    }
    int64_t value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec != std::errc()) {
        SetFault(fault, Fault::Range);
        return std::nullopt;
    }
    return value;
}

std::optional<double> NumberText::ParseDouble(std::string_view text, Fault* fault) {
    SetFault(fault, Fault::None);
    if (!IsDoubleGrammar(text)) {
        SetFault(fault, Fault::Format);
        return std::nullopt;
    }
    double value = 0;
    auto r = std::from_chars(text.data(), text.data() + text.size(), value);
    if (r.ec == std::errc::result_out_of_range) {
        // from_chars reports the same error for too large and too small, so the magnitude tells
        // them apart: "-1e-400" gives 1 - 400 = -399 and reads as -0.0, while "1e400" gives 401
        // and is a range fault.
        if (DecimalMagnitude(text) < 0) return text[0] == '-' ? -0.0 : 0.0;
        SetFault(fault, Fault::Range);
        return std::nullopt;
    }
    if (r.ec != std::errc() || r.ptr != text.data() + text.size()) {
        SetFault(fault, Fault::Format);
        return std::nullopt;
    }
    return value;
}

std::string_view NumberText::Trim(std::string_view text) {
    const char* blanks = " \t\r\n\f\v";
    size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    size_t last = text.find_last_not_of(blanks);
    return text.substr(first, last - first + 1);
}

std::optional<int64_t> NumberText::ParseInt64Text(std::string_view text) {
    text = Trim(text);
    // "+-5" keeps its plus and is refused by ParseInt64; dropping the plus would make it read as
    // -5. A lone "+" is kept and refused too.
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    return ParseInt64(text);
}

std::optional<double> NumberText::ParseDoubleText(std::string_view text) {
    text = Trim(text);
    if (text.size() > 1 && text[0] == '+' && text[1] != '-') text.remove_prefix(1);
    // These words must be caught here, as the grammar in ParseDouble refuses them. The plus is
    // already gone, so "+Infinity" works as well.
    if (EqualsIgnoreCase(text, "Infinity")) return std::numeric_limits<double>::infinity();
    if (EqualsIgnoreCase(text, "-Infinity")) return -std::numeric_limits<double>::infinity();
    if (EqualsIgnoreCase(text, "NaN")) return std::numeric_limits<double>::quiet_NaN();
    return ParseDouble(text);
}

std::optional<bool> NumberText::ParseBoolText(std::string_view text) {
    text = Trim(text);
    if (EqualsIgnoreCase(text, "true")) return true;
    if (EqualsIgnoreCase(text, "false")) return false;
    return std::nullopt;
}

std::string NumberText::Format(int64_t value) {
    return Shortest(value);
}
std::string NumberText::Format(uint64_t value) {
    return Shortest(value);
}
std::string NumberText::Format(double value) {
    return ShortestFloat(value);
}
std::string NumberText::Format(float value) {
    return ShortestFloat(value);
}
std::optional<std::string> NumberText::FormatJson(double value) {
    char buffer[kJsonBuffer];
    std::string_view text = JsonFloat(value, buffer);
    // A finite number has at least one digit, so empty can only mean infinity or NaN.
    if (text.empty()) return std::nullopt;
    return std::string(text);
}
std::optional<std::string> NumberText::FormatJson(float value) {
    char buffer[kJsonBuffer];
    std::string_view text = JsonFloat(value, buffer);
    if (text.empty()) return std::nullopt;
    return std::string(text);
}
std::string_view NumberText::FormatJsonInto(double value, char* buffer) {
    return JsonFloat(value, buffer);
}
std::string_view NumberText::FormatJsonInto(float value, char* buffer) {
    return JsonFloat(value, buffer);
}

std::optional<int64_t> NumberText::RoundToInt64(double value) {
    // NaN compares false with both bounds below, so it would pass the range test and reach a cast
    // with an undefined result.
    if (std::isnan(value)) return std::nullopt;
    // Follows the current rounding mode, which by default sends halves to the even neighbour: 2.5
    // gives 2 and 3.5 gives 4.
    double rounded = std::nearbyint(value);
    // 2^63 is exactly representable; anything at or above it does not fit.
    if (rounded < -9223372036854775808.0 || rounded >= 9223372036854775808.0) return std::nullopt;
    return static_cast<int64_t>(rounded);
}
