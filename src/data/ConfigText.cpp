/*
 * Splits configuration texts and converts their pieces, leaving number syntax to NumberText. The
 * file-local Int and Fraction fail silently, so that the public parsers can log the whole text
 * once and return nullopt. Lists, ranges and times of day all start from Split, while date-times
 * are read by fixed position.
 */
#include "data/ConfigText.h"

#include <string>

#include "data/NumberText.h"
#include "platform/core/Log.h"

namespace {

void Fault(std::string_view what, std::string_view text) {
    platform::Log::Error("ConfigManager: \"" + std::string(text) + "\" is not " + std::string(what));
}

std::optional<int> Int(std::string_view item) {
    auto value = NumberText::ParseInt64Text(item);
    // The value is held in 64 bits until this check, so 3000000000 is refused instead of being
    // changed by the cast.
    if (!value || *value < INT32_MIN || *value > INT32_MAX) return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<float> Fraction(std::string_view item) {
    auto value = NumberText::ParseDoubleText(item);
    if (!value) return std::nullopt;
    return static_cast<float>(*value);
}

// One bad item discards the whole list, and the log shows the full text, not the item. A blank
// text has no items and gives an empty list, which is a success.
template <class T, class Parse>
std::optional<std::vector<T>> List(std::string_view text, Parse parse, std::string_view what) {
    std::vector<T> values;
    for (std::string_view item : ConfigText::Split(text)) {
        auto value = parse(item);
        if (!value) {
            Fault(what, text);
            return std::nullopt;
        }
        values.push_back(*value);
    }
    return values;
}

// `count` decimal digits at `at`, or -1.
int Digits(std::string_view text, size_t at, size_t count) {
    // Text that is too short gives -1 instead of a read past its end; ParseDateTime relies on
    // this, as it reads month and day even when the shape was refused.
    if (at + count > text.size()) return -1;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        // Signs and blanks are refused too, so a result of 0 or more means that every position
        // held a digit.
        if (text[i] < '0' || text[i] > '9') return -1;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

// The items are views into `text`, so the caller must keep it alive while using them. A trailing
// separator adds an empty item: "5," gives "5" and "".
std::vector<std::string_view> ConfigText::Split(std::string_view text, char separator) {
    std::vector<std::string_view> items;
    if (NumberText::Trim(text).empty()) return items;
    size_t start = 0;
    for (;;) {
        size_t end = text.find(separator, start);
        // For "1, 2" the first separator is at 1, giving "1"; the search resumes at 2, finds none,
        // and the rest is trimmed to "2".
        items.push_back(
            NumberText::Trim(text.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) return items;
        start = end + 1;
    }
}

std::optional<std::vector<int>> ConfigText::ParseIntList(std::string_view text) {
    return List<int>(text, Int, "a list of whole numbers");
}

std::optional<std::vector<float>> ConfigText::ParseFractionList(std::string_view text) {
    return List<float>(text, Fraction, "a list of numbers");
}

std::optional<int> ConfigText::ParseInt(std::string_view text) {
    auto value = Int(text);
    if (!value) Fault("a whole number", text);
    return value;
}

std::optional<float> ConfigText::ParseFraction(std::string_view text) {
    auto value = Fraction(text);
    if (!value) Fault("a number", text);
    return value;
}

// Nullopt covers both a blank text and a bad one; only the log tells them apart.
std::optional<int> ConfigText::ParseId(std::string_view text) {
    if (NumberText::Trim(text).empty()) return std::nullopt;
    return ParseInt(text);
}

std::optional<ConfigText::TimeOfDay> ConfigText::ParseTimeOfDay(std::string_view text) {
    auto parts = Split(text, ':');
    // "8:30" gives 8 and 30; "8" and "8:30:00" have the wrong number of parts and are refused.
    if (parts.size() == 2) {
        auto hour = Int(parts[0]);
        auto minute = Int(parts[1]);
        if (hour && minute) return TimeOfDay{*hour, *minute};
    }
    Fault("a time of day \"H:M\"", text);
    return std::nullopt;
}

std::optional<std::pair<float, float>> ConfigText::ParseRange(std::string_view text) {
    auto parts = Split(text);
    // Exactly two items are needed: "2,5" passes, while "2" and "2,5,8" are logged and refused.
    if (parts.size() == 2) {
        auto min = Fraction(parts[0]);
        auto max = Fraction(parts[1]);
        if (min && max) return std::make_pair(*min, *max);
    }
    Fault("a range \"min,max\"", text);
    return std::nullopt;
}

std::optional<platform::DateTime> ConfigText::ParseDateTime(std::string_view text) {
    std::string_view t = NumberText::Trim(text);
    // The lengths are those of a date alone, a date with minutes and one with seconds. Fixed
    // positions work only with padded parts, so "yyyy-M-d", 8 characters long, is refused.
    bool shapeOk = t.size() == 10 || t.size() == 16 || t.size() == 19;
    char dateSeparator = t.size() > 4 ? t[4] : '\0';
    // The length test comes first in the &&, which keeps t[7] from being read in a short text.
    // Both date separators must be the same character.
    shapeOk = shapeOk && (dateSeparator == '-' || dateSeparator == '/') && t[7] == dateSeparator;
    if (shapeOk && t.size() > 10) shapeOk = (t[10] == ' ' || t[10] == 'T') && t[13] == ':';
    if (shapeOk && t.size() > 16) shapeOk = t[16] == ':';
    // A refused shape becomes year -1, so the single test below covers both shape and digits.
    int year = shapeOk ? Digits(t, 0, 4) : -1;
    int month = Digits(t, 5, 2), day = Digits(t, 8, 2);
    int hour = t.size() > 10 ? Digits(t, 11, 2) : 0;
    int minute = t.size() > 10 ? Digits(t, 14, 2) : 0;
    int second = t.size() > 16 ? Digits(t, 17, 2) : 0;
    // The -1 results are caught before IsValid, which then judges only the calendar and clock
    // values.
    if (year < 0 || month < 0 || day < 0 || hour < 0 || minute < 0 || second < 0 ||
        !platform::DateTime::IsValid(year, month, day, hour, minute, second)) {
        Fault("a date-time \"yyyy-MM-dd HH:mm:ss\"", text);
        return std::nullopt;
    }
    return platform::DateTime::Make(year, month, day, hour, minute, second, 0, platform::DateTimeKind::Local);
}
