#include "data/StoreScalar.h"

#include <charconv>
#include <cmath>

#include "data/StoreDateTime.h"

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
