/*
 * Turns date-times into the stores' text and back. Both directions share one fixed layout of 19
 * characters, then an optional fraction and a suffix that carries the kind. Format only lends
 * FormatInto a buffer; Parse checks the fixed part first, then walks the rest with one position.
 * The offset of a local time is not kept: Parse goes through UTC to the phone's own offset, so the
 * instant survives but the clock reading may change.
 */
#include "data/StoreDateTime.h"

#include <cstdlib>

#include "data/LocalOffsets.h"
#include "platform/core/Clock.h"

using platform::Clock;
using platform::DateTime;
using platform::DateTimeKind;

namespace {

// One tick is the last of these digits, so a fraction converts to ticks without rounding.
constexpr int kFractionDigits = 7;

// `count` decimal digits at `at`; std::nullopt when any is not a digit.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
    // Parse asks for every field before it knows the text's length, so short texts must end here.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

bool Separator(std::string_view text, size_t at, char c) {
    return at < text.size() && text[at] == c;
}

// The last tick of year 9999, the upper bound for a time moved by its offset.
int64_t MaxTicks() {
    return DateTime::Make(9999, 12, 31, 23, 59, 59).ticks + DateTime::kTicksPerSecond - 1;
}

}  // namespace

std::string StoreDateTime::Format(const DateTime& time) {
    char buffer[kBuffer];
    return std::string(FormatInto(time, nullptr, buffer));
}

// The result points into `buffer` and has no terminating zero. The longest text takes 33
// characters: 19, a fraction of 8 and an offset of 6.
std::string_view StoreDateTime::FormatInto(const DateTime& time, LocalOffsets* offsets, char* buffer) {
    char* out = buffer;
    auto digits = [&out](int value, int count) {
        // Filled from the right, which pads with leading zeros.
        for (int i = count - 1; i >= 0; --i, value /= 10) out[i] = static_cast<char>('0' + value % 10);
        out += count;
    };
    auto put = [&out](char c) { *out++ = c; };
    digits(time.Year(), 4);
    put('-');
    digits(time.Month(), 2);
    put('-');
    digits(time.Day(), 2);
    put('T');
    digits(time.Hour(), 2);
    put(':');
    digits(time.Minute(), 2);
    put(':');
    digits(time.Second(), 2);
    if (int64_t fraction = time.ticks % DateTime::kTicksPerSecond; fraction != 0) {
        put('.');
        int shown = kFractionDigits;
        // Trailing zeros go, leading ones stay: 50000 ticks become 5 with 3 digits shown, written
        // ".005".
        for (; fraction % 10 == 0; fraction /= 10) --shown;
        digits(static_cast<int>(fraction), shown);
    }
    if (time.kind == DateTimeKind::Utc) {
        put('Z');
    } else if (time.kind == DateTimeKind::Local) {
        int offset = offsets ? offsets->Minutes(time) : Clock::UtcOffsetMinutes(time);
        // The sign is written apart, since a negative remainder would spoil the digits: -210 gives
        // "-03:30".
        int magnitude = std::abs(offset);
        put(offset < 0 ? '-' : '+');
        digits(magnitude / 60, 2);
        put(':');
        digits(magnitude % 60, 2);
    }
    return {buffer, static_cast<size_t>(out - buffer)};
}

std::optional<DateTime> StoreDateTime::Parse(std::string_view text) {
    auto year = Digits(text, 0, 4), month = Digits(text, 5, 2), day = Digits(text, 8, 2);
    auto hour = Digits(text, 11, 2), minute = Digits(text, 14, 2), second = Digits(text, 17, 2);
    if (!year || !month || !day || !hour || !minute || !second || !Separator(text, 4, '-') ||
        !Separator(text, 7, '-') || !Separator(text, 10, 'T') || !Separator(text, 13, ':') ||
        !Separator(text, 16, ':') || !DateTime::IsValid(*year, *month, *day, *hour, *minute, *second))
        return std::nullopt;
    DateTime time = DateTime::Make(*year, *month, *day, *hour, *minute, *second);

    size_t at = 19;
    if (Separator(text, at, '.')) {
        ++at;
        int64_t fraction = 0;
        int digits = 0;
        for (; at < text.size() && text[at] >= '0' && text[at] <= '9'; ++at, ++digits) {
            // An eighth digit is refused, not rounded.
            if (digits == kFractionDigits) return std::nullopt;
            fraction = fraction * 10 + (text[at] - '0');
        }
        if (digits == 0) return std::nullopt;
        // Scales to ticks: ".5" becomes 5000000.
        for (int i = digits; i < kFractionDigits; ++i) fraction *= 10;
        time.ticks += fraction;
    }

    if (at == text.size()) return time;
    if (text[at] == 'Z' && at + 1 == text.size()) {
        time.kind = DateTimeKind::Utc;
        return time;
    }
    if (text[at] != '+' && text[at] != '-') return std::nullopt;
    auto offsetHours = Digits(text, at + 1, 2), offsetMinutes = Digits(text, at + 4, 2);
    if (!offsetHours || !offsetMinutes || !Separator(text, at + 3, ':') || at + 6 != text.size() ||
        *offsetHours > 23 || *offsetMinutes > 59)
        return std::nullopt;
    int64_t offset = (*offsetHours * 60LL + *offsetMinutes) * DateTime::kTicksPerMinute;
    // Local time minus offset is UTC: 08:00 at "+08:00" is 00:00.
    DateTime utc{time.ticks - (text[at] == '-' ? -offset : offset), DateTimeKind::Utc};
    DateTime local = Clock::ToLocal(utc);
    // Near year 1 or 9999 the shift can leave the valid range.
    if (local.ticks < 0 || local.ticks > MaxTicks()) return std::nullopt;
    return local;
}
