#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/DateTime.h"

// Time stamps are milliseconds from 1970-01-01 00:00 to a local clock reading, taken as it is
// (no zone conversion). Texts follow the current language's culture.
class TimeUtil {
public:
    static inline const platform::DateTime UTC_BASE{platform::DateTime::kUnixEpochTicks,
                                                    platform::DateTimeKind::Utc};

    static int64_t ConvertDateTimeToInt(const platform::DateTime& time);
    // The epoch (with a warning) for a text that is not a number or is out of range.
    static platform::DateTime ConvertStringToDateTime(std::string_view timeStamp);
    static std::string ConverLongToString(int64_t timeStamp);
    static std::string ConverLongToShortString(int64_t timeStamp);
    static std::string ConverDateTimeToShortStr(const platform::DateTime& dateTime);
    // The minimum date-time when the text does not parse.
    static platform::DateTime ConveShortStrToDateTime(std::string_view str);
    static std::string CurrentTimeShort();
    static int32_t GetUTCTimestamp(bool second);

    // Culture patterns of the current language ("yyyy/M/d", "H:mm:ss", "tt" ...).
    static std::string FormatDateTime(const platform::DateTime& time, std::string_view pattern);
    static std::string GeneralPattern();
    static std::string ShortDatePattern();
    static std::string ShortTimePattern();
};
