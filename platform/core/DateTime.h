/*
 * Represents a date and time as a 64-bit tick count with a label for its kind. Time-of-day fields
 * come straight from remainders of the ticks, while the date fields need the calendar conversion
 * in the source file. The Add methods leave the value as it is and return a new one with the same
 * kind.
 */
#pragma once

#include <compare>
#include <cstdint>
#include <string>

namespace platform {

enum class DateTimeKind { Unspecified, Utc, Local };

// A calendar date and time in 100 ns ticks from 0001-01-01 00:00, with the kind of clock it was
// read from. Comparison looks at the ticks only.
struct DateTime {
    static constexpr int64_t kTicksPerMillisecond = 10'000;
    static constexpr int64_t kTicksPerSecond = 10'000'000;
    static constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
    static constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
    static constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;
    // Ticks of 1970-01-01 00:00.
    static constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000;

    int64_t ticks{0};
    // Only a label: changing it does not shift the ticks, so a conversion between zones has to
    // change both.
    DateTimeKind kind{DateTimeKind::Unspecified};

    static DateTime Make(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                         int millisecond = 0, DateTimeKind kind = DateTimeKind::Unspecified);
    static bool IsValid(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);
    static bool IsLeapYear(int year);
    static int DaysInMonth(int year, int month);
    static DateTime FromUnixMilliseconds(int64_t ms, DateTimeKind kind);

    int Year() const;
    int Month() const;
    int Day() const;
    int Hour() const { return static_cast<int>(TimeOfDayTicks() / kTicksPerHour); }
    // Whole minutes of the day, then the part within the hour: 13:45 is 825 minutes, and 825 % 60
    // = 45.
    int Minute() const { return static_cast<int>(TimeOfDayTicks() / kTicksPerMinute % 60); }
    int Second() const { return static_cast<int>(TimeOfDayTicks() / kTicksPerSecond % 60); }
    int Millisecond() const { return static_cast<int>(TimeOfDayTicks() / kTicksPerMillisecond % 1000); }
    // 1..366
    int DayOfYear() const;
    // 0 = Sunday .. 6 = Saturday
    int DayOfWeek() const;
    // Expects ticks of zero or more, as the remainder of a negative count is negative.
    int64_t TimeOfDayTicks() const { return ticks % kTicksPerDay; }
    DateTime Date() const { return {ticks - TimeOfDayTicks(), kind}; }
    // At exactly midnight this is still the following midnight, a full day later.
    DateTime StartOfNextDay() const { return {Date().ticks + kTicksPerDay, kind}; }

    DateTime AddTicks(int64_t t) const { return {ticks + t, kind}; }
    DateTime AddMilliseconds(double ms) const;
    DateTime AddSeconds(double s) const;
    DateTime AddMinutes(double m) const;
    DateTime AddHours(double h) const;
    DateTime AddDays(double d) const;
    // Clamps the day to the new month's length.
    DateTime AddMonths(int months) const;
    DateTime AddYears(int years) const { return AddMonths(years * 12); }

    int64_t UnixMilliseconds() const { return (ticks - kUnixEpochTicks) / kTicksPerMillisecond; }
    double TotalSecondsSince(const DateTime& earlier) const {
        // The cast comes before the division to keep fractions of a second; the result is negative
        // when `earlier` is in fact later.
        return static_cast<double>(ticks - earlier.ticks) / kTicksPerSecond;
    }

    // "yyyy-MM-dd HH:mm:ss"
    std::string ToString() const;

    // Kind is ignored, so bring both values to the same zone before comparing them.
    bool operator==(const DateTime& o) const { return ticks == o.ticks; }
    auto operator<=>(const DateTime& o) const { return ticks <=> o.ticks; }
};

}  // namespace platform
