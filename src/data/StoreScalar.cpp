#include "data/StoreScalar.h"

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>
#include <type_traits>

#include "data/StoreDateTime.h"

namespace {

static_assert(FLT_EVAL_METHOD == 0, "one division rounds once, in the type itself");

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Whether the number ends at `at`: no digit, fraction or exponent follows.
bool Ends(const char* at, const char* end) {
    return at == end || (!IsDigit(*at) && *at != '.' && *at != 'e' && *at != 'E');
}

constexpr uint64_t kPow10Whole[] = {1, 10, 100, 1000, 10000, 100000, 1000000, 10000000, 100000000};

// The run of digits from `at` appended to `digits`, eight bytes at a time where the text has
// them; `count` says how many there are in all. Where the run ends.
const char* Digits(const char* at, const char* end, uint64_t& digits, size_t& count) {
    while (end - at >= 8) {
        uint64_t bytes = 0;
        std::memcpy(&bytes, at, 8);
        // Each byte less '0': a digit when below ten. A byte that borrows or carries is no digit
        // and only disturbs those after it.
        const uint64_t x = bytes - 0x3030303030303030;
        const uint64_t other = (x | (x + 0x7676767676767676)) & 0x8080808080808080;
        const int run = other ? std::countr_zero(other) / 8 : 8;
        if (run == 0) return at;
        // The run's digits at the top, zeros before them, then pairs, fours and eights summed.
        uint64_t v = run == 8 ? x : x << (8 * (8 - run));
        v = (v * 10 + (v >> 8)) & 0x00FF00FF00FF00FF;
        v = (v * 100 + (v >> 16)) & 0x0000FFFF0000FFFF;
        v = (v * 10000 + (v >> 32)) & 0xFFFFFFFF;
        count += static_cast<size_t>(run);
        // Past 16 digits the caller takes the long way, whatever `digits` holds.
        if (count > 16) return at + run;
        digits = digits * kPow10Whole[run] + v;
        at += run;
        if (run < 8) return at;
    }
    for (; at < end && IsDigit(*at); ++at, ++count) digits = digits * 10 + static_cast<uint64_t>(*at - '0');
    return at;
}

}  // namespace

template <class F>
const char* StoreScalar::ShortDecimal(const char* at, const char* end, F& value) {
    constexpr uint64_t kExactBelow = uint64_t{1} << std::numeric_limits<F>::digits;
    constexpr size_t kPowers = std::is_same_v<F, float> ? 11 : 23;
    static constexpr double kPow10[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                        1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                        1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
    const bool negative = at < end && *at == '-';
    if (negative) ++at;
    if (at == end || !IsDigit(*at)) return nullptr;
    uint64_t digits = 0;
    size_t count = 0, places = 0;
    if (*at == '0')
        ++at;
    else
        at = Digits(at, end, digits, count);
    const bool fraction = at < end && *at == '.';
    if (fraction) {
        if (++at == end || !IsDigit(*at)) return nullptr;
        const size_t before = count;
        at = Digits(at, end, digits, count);
        places = count - before;
    }
    if (!Ends(at, end) || count > 16 || digits >= kExactBelow || places >= kPowers) return nullptr;
    if (!fraction) {
        // A whole number is the integer it reads as, so "-0" is zero.
        const int64_t whole = static_cast<int64_t>(digits);
        value = static_cast<F>(negative ? -whole : whole);
        return at;
    }
    const F magnitude = static_cast<F>(digits) / static_cast<F>(kPow10[places]);
    value = negative ? -magnitude : magnitude;
    return at;
}
template const char* StoreScalar::ShortDecimal(const char*, const char*, float&);
template const char* StoreScalar::ShortDecimal(const char*, const char*, double&);

const char* StoreScalar::ShortInteger(const char* at, const char* end, int64_t& value) {
    const bool negative = at < end && *at == '-';
    if (negative) ++at;
    if (at == end || !IsDigit(*at)) return nullptr;
    int64_t magnitude = 0;
    if (*at == '0') {
        ++at;
    } else {
        for (size_t count = 0; at < end && IsDigit(*at); ++at, ++count) {
            if (count == 18) return nullptr;
            magnitude = magnitude * 10 + (*at - '0');
        }
    }
    if (!Ends(at, end)) return nullptr;
    value = negative ? -magnitude : magnitude;
    return at;
}

StoreScalar::Whole StoreScalar::Integer() const {
    Whole whole;
    whole.negative = !text.empty() && text[0] == '-';
    // The parser kept only integers that fit their type.
    if (whole.negative)
        std::from_chars(text.data(), text.data() + text.size(), whole.signedValue);
    else
        std::from_chars(text.data(), text.data() + text.size(), whole.unsignedValue);
    return whole;
}

std::optional<int64_t> StoreScalar::AsInt64() const {
    if (!IsInteger()) return std::nullopt;
    Whole w = Integer();
    if (w.negative) return w.signedValue;
    if (std::in_range<int64_t>(w.unsignedValue)) return static_cast<int64_t>(w.unsignedValue);
    return std::nullopt;
}

std::optional<uint64_t> StoreScalar::AsUInt64() const {
    if (!IsInteger()) return std::nullopt;
    Whole w = Integer();
    if (!w.negative) return w.unsignedValue;
    if (w.signedValue >= 0) return static_cast<uint64_t>(w.signedValue);  // "-0"
    return std::nullopt;
}

std::optional<double> StoreScalar::AsDouble() const {
    if (type == Type::Float) {
        double value = 0;
        if (ShortDecimal(text.data(), text.data() + text.size(), value) == text.data() + text.size())
            return value;
        // Out of range here is too small, which reads as zero (the parser refused the too large).
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
            std::errc::result_out_of_range)
            return text[0] == '-' ? -0.0 : 0.0;
        return value;
    }
    if (!IsInteger()) return std::nullopt;
    Whole w = Integer();
    return w.negative ? static_cast<double>(w.signedValue) : static_cast<double>(w.unsignedValue);
}

std::optional<float> StoreScalar::AsFloat() const {
    if (type == Type::Float) {
        float value = 0;
        if (ShortDecimal(text.data(), text.data() + text.size(), value) == text.data() + text.size())
            return value;
        if (std::from_chars(text.data(), text.data() + text.size(), value).ec ==
            std::errc::result_out_of_range) {
            // Too small for a float reads as zero; too large is not a float.
            auto wide = AsDouble();
            if (std::fabs(*wide) < 1.0) return std::signbit(*wide) ? -0.0f : 0.0f;
            return std::nullopt;
        }
        return value;
    }
    // Every 64-bit integer lies well inside the float's range.
    if (!IsInteger()) return std::nullopt;
    Whole w = Integer();
    return w.negative ? static_cast<float>(w.signedValue) : static_cast<float>(w.unsignedValue);
}

const char* StoreScalar::Into(bool& value) const {
    if (!IsBool()) return "expected true or false";
    value = type == Type::True;
    return nullptr;
}

const char* StoreScalar::Into(std::string& value) const {
    if (IsString())
        value.assign(text);
    else if (IsNull())
        value.clear();
    else
        return "expected a text";
    return nullptr;
}

const char* StoreScalar::Into(platform::DateTime& value) const {
    auto time = IsString() ? StoreDateTime::Parse(text) : std::nullopt;
    if (!time) return "expected a date-time";
    value = *time;
    return nullptr;
}
