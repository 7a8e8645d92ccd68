/*
 * Converts between millisecond stamps, date-times and text in the current language's style. Stamp
 * text is parsed and range-checked into a DateTime, a pattern is chosen by culture, and
 * FormatDateTime expands that pattern letter by letter. Reading a date back uses the same culture
 * to decide the order of its numbers. The language is looked up on each call, and no state is kept
 * between calls.
 */
#include "framework/TimeUtil.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <vector>

#include "data/Lang.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"

using platform::DateTime;
using platform::DateTimeKind;

namespace {

enum class Culture { Zh, ZhTW, En, Ja };

// Both "ja" and "jp" select Japanese. An unknown or empty code falls back to Zh.
Culture Current() {
    std::string code = Lang::CurLangCode();
    if (code == "zh-TW") return Culture::ZhTW;
    if (code == "en") return Culture::En;
    if (code == "ja" || code == "jp") return Culture::Ja;
    return Culture::Zh;
}

std::string Designator(Culture c, int hour) {
    bool am = hour < 12;
    if (c == Culture::ZhTW) return am ? "上午" : "下午";
    return am ? "AM" : "PM";
}

}  // namespace

// Integer division drops the part below a millisecond, towards zero, also for times before the
// epoch.
int64_t TimeUtil::ConvertDateTimeToInt(const DateTime& time) {
    return (time.ticks - UTC_BASE.ticks) / DateTime::kTicksPerMillisecond;
}

DateTime TimeUtil::ConvertStringToDateTime(std::string_view timeStamp) {
    int64_t ms = 0;
    auto [end, ec] = std::from_chars(timeStamp.data(), timeStamp.data() + timeStamp.size(), ms);
    constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    // The whole text must be one number: "12a", " 12" and "+12" fail, while "-12" passes. The
    // limits are divided down to milliseconds instead of multiplying ms up, so the multiplication
    // in the return below cannot overflow.
    bool ok = ec == std::errc() && end == timeStamp.data() + timeStamp.size() && !timeStamp.empty() &&
              ms <= (kMaxTicks - UTC_BASE.ticks) / DateTime::kTicksPerMillisecond &&
              ms >= -UTC_BASE.ticks / DateTime::kTicksPerMillisecond;
    if (!ok) {
        platform::Log::Warning("not a time stamp: " + std::string(timeStamp));
        return UTC_BASE;
    }
    // For example, "86400000" gives 1970-01-02 00:00:00. The Utc kind is only a label here; no
    // hours are shifted.
    return {UTC_BASE.ticks + ms * DateTime::kTicksPerMillisecond, DateTimeKind::Utc};
}

std::string TimeUtil::GeneralPattern() {
    switch (Current()) {
        case Culture::ZhTW:
            return "yyyy/M/d tt hh:mm:ss";
        case Culture::En:
            return "M/d/yyyy h:mm:ss tt";
        case Culture::Ja:
            return "yyyy/MM/dd H:mm:ss";
        case Culture::Zh:
            break;
    }
    return "yyyy/M/d H:mm:ss";
}

std::string TimeUtil::ShortDatePattern() {
    switch (Current()) {
        case Culture::En:
            return "M/d/yyyy";
        case Culture::Ja:
            return "yyyy/MM/dd";
        default:
            return "yyyy/M/d";
    }
}

std::string TimeUtil::ShortTimePattern() {
    switch (Current()) {
        case Culture::ZhTW:
            return "tt hh:mm";
        case Culture::En:
            return "h:mm tt";
        default:
            return "H:mm";
    }
}

// Repeats of one letter form a single field, and their count sets the padding. With "h:mm:ss tt"
// in English, 15:07:09 becomes "3:07:09 PM". There is no quoting, so a field letter cannot appear
// in a pattern as plain text.
std::string TimeUtil::FormatDateTime(const DateTime& t, std::string_view pattern) {
    Culture culture = Current();
    std::string out;
    size_t i = 0;
    auto run = [&](char c) {
        size_t n = 0;
        while (i + n < pattern.size() && pattern[i + n] == c) ++n;
        return n;
    };
    auto num = [](int v, size_t width) {
        char buf[16];
        std::snprintf(buf, sizeof buf, "%0*d", static_cast<int>(width), v);
        return std::string(buf);
    };
    while (i < pattern.size()) {
        char c = pattern[i];
        size_t n = run(c);
        switch (c) {
            case 'y':
                out += num(t.Year(), n >= 4 ? 4 : 2);
                break;
            case 'M':
                out += num(t.Month(), n >= 2 ? 2 : 1);
                break;
            case 'd':
                out += num(t.Day(), n >= 2 ? 2 : 1);
                break;
            case 'H':
                out += num(t.Hour(), n >= 2 ? 2 : 1);
                break;
            // The 12-hour clock has no hour 0: 0 and 12 both print as 12, and 13 prints as 1.
            case 'h': {
                int h = t.Hour() % 12;
                out += num(h == 0 ? 12 : h, n >= 2 ? 2 : 1);
                break;
            }
            case 'm':
                out += num(t.Minute(), n >= 2 ? 2 : 1);
                break;
            case 's':
                out += num(t.Second(), n >= 2 ? 2 : 1);
                break;
            case 't':
                out += Designator(culture, t.Hour());
                break;
            default:
                // Separators are copied as often as they occur in the run.
                out.append(n, c);
        }
        // The run holds at least the current character, so this always moves forward and the loop
        // ends.
        i += n;
    }
    return out;
}

std::string TimeUtil::ConverLongToString(int64_t timeStamp) {
    return FormatDateTime(ConvertStringToDateTime(std::to_string(timeStamp)), GeneralPattern());
}

std::string TimeUtil::ConverLongToShortString(int64_t timeStamp) {
    return FormatDateTime(ConvertStringToDateTime(std::to_string(timeStamp)), ShortDatePattern());
}

std::string TimeUtil::ConverDateTimeToShortStr(const DateTime& dateTime) {
    return FormatDateTime(dateTime, ShortTimePattern());
}

std::string TimeUtil::CurrentTimeShort() {
    return ConverDateTimeToShortStr(platform::Clock::Now());
}

DateTime TimeUtil::ConveShortStrToDateTime(std::string_view str) {
    // Lenient: numbers in the culture's order (year/month/day, or month/day/year in English),
    // then an optional time with an AM/PM (上午/下午) mark.
    std::vector<int> numbers;
    size_t i = 0;
    while (i < str.size()) {
        // Everything that is not a digit only separates numbers, including the bytes of Chinese
        // marks. A number too large for int makes the whole text fail.
        if (str[i] >= '0' && str[i] <= '9') {
            int v = 0;
            auto [end, ec] = std::from_chars(str.data() + i, str.data() + str.size(), v);
            if (ec != std::errc()) return {};
            numbers.push_back(v);
            i = static_cast<size_t>(end - str.data());
        } else {
            ++i;
        }
    }
    // A date needs three numbers, so a bare time such as "15:07" is rejected.
    if (numbers.size() < 3) return {};
    // The mark may stand before or after the time, since the whole text is searched. Only
    // all-upper or all-lower Latin forms match.
    bool pm = str.find("PM") != std::string_view::npos || str.find("pm") != std::string_view::npos ||
              str.find("下午") != std::string_view::npos;
    bool am = str.find("AM") != std::string_view::npos || str.find("am") != std::string_view::npos ||
              str.find("上午") != std::string_view::npos;
    int y, mo, d;
    if (Current() == Culture::En) {
        mo = numbers[0];
        d = numbers[1];
        y = numbers[2];
    } else {
        y = numbers[0];
        mo = numbers[1];
        d = numbers[2];
    }
    int h = numbers.size() > 3 ? numbers[3] : 0;
    int mi = numbers.size() > 4 ? numbers[4] : 0;
    int s = numbers.size() > 5 ? numbers[5] : 0;
    // "2024/3/5 下午 3:20" yields 2024, 3, 5, 3, 20, and the hour becomes 15. 12 PM stays 12, and 12
    // AM becomes 0.
    if (pm && h < 12) h += 12;
    if (am && h == 12) h = 0;
    // The numbers are unchecked until here; a month of 13 or a 30 February must be turned away
    // before Make.
    if (!DateTime::IsValid(y, mo, d, h, mi, s)) return {};
    return DateTime::Make(y, mo, d, h, mi, s);
}

int32_t TimeUtil::GetUTCTimestamp(bool second) {
    double seconds = platform::Clock::UtcNow().TotalSecondsSince(UTC_BASE);
    // Milliseconds do not fit 32 bits after January 1970: saturate.
    double value = second ? std::nearbyint(seconds) : seconds * 1000.0;
    // Clamping comes before the cast because converting a double outside the int32 range is
    // undefined. Milliseconds pass the limit after about 24.8 days, seconds in January 2038.
    if (value > std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
    if (value < std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
    return static_cast<int32_t>(value);
}
