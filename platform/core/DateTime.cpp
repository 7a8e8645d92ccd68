/*
 * Converts between ticks and calendar fields and does date arithmetic. Both directions pass
 * through a day number, worked out on years that begin in March so that the leap day falls at the
 * end. Make builds ticks from fields, while Year, Month and Day split the day number again on each
 * call. Most Add methods scale their amount to ticks, but AddMonths works on the fields because
 * months differ in length.
 */
#include "platform/core/DateTime.h"

#include <cmath>
#include <cstdio>

namespace platform {
namespace {

// Days from 0001-01-01 for a proleptic Gregorian date.
int64_t DaysFromCivil(int y, int m, int d) {
    // January and February belong to the year that began the March before.
    y -= m <= 2;
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int64_t yoe = y - era * 400;
    // Months count from March = 0 to February = 11, and the fraction gives the days before the
    // month: April is (153 * 1 + 2) / 5 = 31, May is (153 * 2 + 2) / 5 = 61.
    const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // A 400-year era has 146097 days. For 1970-01-01 this is 4 * 146097 + 135080 = 719468, and the
    // result is day 719162.
    const int64_t daysFrom0000_03_01 = era * 146097 + doe;
    // 0001-01-01 is 306 days after 0000-03-01.
    return daysFrom0000_03_01 - 306;
}

void CivilFromDays(int64_t days, int& year, int& month, int& day) {
    int64_t z = days + 306;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int64_t doe = z - era * 146097;
    // Takes the leap days out before dividing by 365. On the last day of an era, (146096 - 100 + 4
    // - 1) / 365 stays at year 399.
    const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = yoe + era * 400;
    const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int64_t mp = (5 * doy + 2) / 153;
    day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    year = static_cast<int>(y + (month <= 2));
}

int64_t RoundTicks(double value, int64_t scale) {
    // Rounds to the nearest tick, since a plain cast could lose one when the product lands just
    // below a whole number.
    return static_cast<int64_t>(std::llround(value * scale));
}

}  // namespace

bool DateTime::IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

int DateTime::DaysInMonth(int year, int month) {
    static const int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool DateTime::IsValid(int year, int month, int day, int hour, int minute, int second) {
    return year >= 1 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
           day <= DaysInMonth(year, month) && hour >= 0 && hour < 24 && minute >= 0 && minute < 60 &&
           second >= 0 && second < 60;
}

DateTime DateTime::Make(int year, int month, int day, int hour, int minute, int second, int millisecond,
                        DateTimeKind kind) {
    // Ranges are not checked here: January 32 runs over into February 1. IsValid is the test for
    // fields from outside.
    int64_t days = DaysFromCivil(year, month, day);
    int64_t t = days * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                second * kTicksPerSecond + millisecond * kTicksPerMillisecond;
    return {t, kind};
}

DateTime DateTime::FromUnixMilliseconds(int64_t ms, DateTimeKind kind) {
    return {kUnixEpochTicks + ms * kTicksPerMillisecond, kind};
}

int DateTime::Year() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return y;
}

int DateTime::Month() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return m;
}

int DateTime::Day() const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    return d;
}

int DateTime::DayOfYear() const {
    int64_t days = ticks / kTicksPerDay;
    return static_cast<int>(days - DaysFromCivil(Year(), 1, 1)) + 1;
}

int DateTime::DayOfWeek() const {
    // 0001-01-01 was a Monday.
    return static_cast<int>((ticks / kTicksPerDay + 1) % 7);
}

DateTime DateTime::AddMilliseconds(double ms) const {
    return AddTicks(RoundTicks(ms, kTicksPerMillisecond));
}
DateTime DateTime::AddSeconds(double s) const {
    return AddTicks(RoundTicks(s, kTicksPerSecond));
}
DateTime DateTime::AddMinutes(double m) const {
    return AddTicks(RoundTicks(m, kTicksPerMinute));
}
DateTime DateTime::AddHours(double h) const {
    return AddTicks(RoundTicks(h, kTicksPerHour));
}
DateTime DateTime::AddDays(double d) const {
    return AddTicks(RoundTicks(d, kTicksPerDay));
}

DateTime DateTime::AddMonths(int months) const {
    int y, m, d;
    CivilFromDays(ticks / kTicksPerDay, y, m, d);
    // Counts months from year 0 so that year changes carry over. 2024-01-31 plus one month gives
    // 24289, which splits into 2024 and month 2, and the day drops from 31 to 29.
    int total = y * 12 + (m - 1) + months;
    int ny = total / 12, nm = total % 12 + 1;
    int nd = std::min(d, DaysInMonth(ny, nm));
    return {DaysFromCivil(ny, nm, nd) * kTicksPerDay + TimeOfDayTicks(), kind};
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", Year(), Month(), Day(), Hour(), Minute(),
                  Second());
    return buf;
}

}  // namespace platform
