#include "data/StoreDateTime.h"

#include <cstdio>
#include <cstdlib>

#include "platform/core/Clock.h"

using platform::Clock;
using platform::DateTime;
using platform::DateTimeKind;

namespace {

constexpr int kFractionDigits = 7;

// `count` decimal digits at `at`; std::nullopt when any is not a digit.
std::optional<int> Digits(std::string_view text, size_t at, size_t count) {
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

int64_t MaxTicks() {
    return DateTime::Make(9999, 12, 31, 23, 59, 59).ticks + DateTime::kTicksPerSecond - 1;
}

}  // namespace

std::string StoreDateTime::Format(const DateTime& time) {
    char text[48];
    int n = std::snprintf(text, sizeof text, "%04d-%02d-%02dT%02d:%02d:%02d", time.Year(), time.Month(),
                          time.Day(), time.Hour(), time.Minute(), time.Second());
    std::string out(text, static_cast<size_t>(n));
    if (int64_t fraction = time.ticks % DateTime::kTicksPerSecond; fraction != 0) {
        std::snprintf(text, sizeof text, ".%07lld", static_cast<long long>(fraction));
        std::string digits(text);
        digits.erase(digits.find_last_not_of('0') + 1);
        out += digits;
    }
    if (time.kind == DateTimeKind::Utc) {
        out += 'Z';
    } else if (time.kind == DateTimeKind::Local) {
        int offset = Clock::UtcOffsetMinutes(time);
        int magnitude = std::abs(offset);
        std::snprintf(text, sizeof text, "%c%02d:%02d", offset < 0 ? '-' : '+', magnitude / 60,
                      magnitude % 60);
        out += text;
    }
    return out;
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
            if (digits == kFractionDigits) return std::nullopt;
            fraction = fraction * 10 + (text[at] - '0');
        }
        if (digits == 0) return std::nullopt;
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
    DateTime utc{time.ticks - (text[at] == '-' ? -offset : offset), DateTimeKind::Utc};
    DateTime local = Clock::ToLocal(utc);
    if (local.ticks < 0 || local.ticks > MaxTicks()) return std::nullopt;
    return local;
}
