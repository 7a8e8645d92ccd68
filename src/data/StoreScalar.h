#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>

#include "platform/core/DateTime.h"

// A JSON value that is neither a list nor an object, as the store readers meet it: its kind and
// its characters (a text's without quotes or escapes, a number's as written). A number becomes a
// value only here, and a float straight from its own text (going through the double would round
// twice and miss a few floats).
class StoreScalar {
public:
    enum class Type : uint8_t { Null, False, True, Integer, Float, String, Array, Object };

    Type type{Type::Null};
    std::string_view text{};

    bool IsNull() const { return type == Type::Null; }
    bool IsBool() const { return type == Type::True || type == Type::False; }
    // A JSON number written without a fraction or exponent that a 64-bit integer holds.
    bool IsInteger() const { return type == Type::Integer; }
    bool IsNumber() const { return IsInteger() || type == Type::Float; }
    bool IsString() const { return type == Type::String; }

    // Integers that the type holds; std::nullopt otherwise.
    std::optional<int64_t> AsInt64() const;
    std::optional<uint64_t> AsUInt64() const;
    // Numbers as the nearest double, or the float their text reads as; std::nullopt when not a
    // number or beyond the float's range.
    std::optional<double> AsDouble() const;
    std::optional<float> AsFloat() const;

    // The value read into a field of the record: nullptr, or why the value is not the field's.
    const char* Into(bool& value) const;
    const char* Into(std::string& value) const;
    const char* Into(platform::DateTime& value) const;
    template <class T>
    requires std::integral<T> &&(!std::same_as<T, bool>) const char* Into(T& value) const {
        if (!IsInteger()) return IsNumber() ? "expected a whole number" : "expected a number";
        if constexpr (std::is_signed_v<T>) {
            auto wide = AsInt64();
            if (!wide || !std::in_range<T>(*wide)) return "number out of range";
            value = static_cast<T>(*wide);
        } else {
            auto wide = AsUInt64();
            if (!wide || !std::in_range<T>(*wide)) return "number out of range";
            value = static_cast<T>(*wide);
        }
        return nullptr;
    }
    template <class T>
    requires std::floating_point<T>
    const char* Into(T& value) const {
        if (IsString()) {
            if (text == "NaN")
                value = std::numeric_limits<T>::quiet_NaN();
            else if (text == "Infinity")
                value = std::numeric_limits<T>::infinity();
            else if (text == "-Infinity")
                value = -std::numeric_limits<T>::infinity();
            else
                return "expected a number";
            return nullptr;
        }
        std::optional<T> number;
        if constexpr (std::is_same_v<T, float>)
            number = AsFloat();
        else
            number = static_cast<std::optional<T>>(AsDouble());
        if (!number) return IsNumber() ? "number out of range" : "expected a number";
        value = *number;
        return nullptr;
    }
    template <class T>
    requires std::is_enum_v<T>
    const char* Into(T& value) const {
        std::underlying_type_t<T> number{};
        const char* why = Into(number);
        if (!why) value = static_cast<T>(number);
        return why;
    }

    // The two forms most numbers in a store have, read straight from the text at `at`: a decimal
    // without an exponent whose digits and power of ten F holds exactly, which is one correctly
    // rounded division from its value, and a whole number of up to 18 digits. Where the number
    // ends, or nullptr when it is not of the form (the long way reads it then).
    template <class F>
    static const char* ShortDecimal(const char* at, const char* end, F& value);
    static const char* ShortInteger(const char* at, const char* end, int64_t& value);

private:
    // An integer's value, as the signed or the unsigned type holds it.
    struct Whole {
        int64_t signedValue{0};
        uint64_t unsignedValue{0};
        bool negative{false};
    };
    Whole Integer() const;
};
