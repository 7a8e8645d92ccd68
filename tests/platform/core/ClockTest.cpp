/*
 * Checks the tick counts and calendar rules of DateTime, and the process-wide Clock that hands
 * such values out. The DateTime tests build values with At and compare the results of arithmetic
 * on them. The Clock tests set a time, tick a runtime and read Now back: a clock set plainly
 * stands still, while one set to flow follows the runtime. The fixture's destructor returns to the
 * system clock, so a set time does not leak into the next test.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/core/Clock.h"
#include "platform/core/DateTime.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

// The kind stays Unspecified, yet these values are compared with Utc and Local ones below. That
// works because equality ignores the kind, which is why kinds get checks of their own.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
    return DateTime::Make(y, mo, d, h, mi, s);
}

class ClockTest : public ::testing::Test {
protected:
    ~ClockTest() override { Clock::UseSystem(); }

    Runtime runtime;
};

TEST_F(ClockTest, TicksAreHundredNanosecondsFromYearOne) {
    EXPECT_EQ(At(1, 1, 1).ticks, 0);
    EXPECT_EQ(At(1970, 1, 1).ticks, DateTime::kUnixEpochTicks);
    EXPECT_EQ(At(1970, 1, 1).UnixMilliseconds(), 0);
    EXPECT_EQ(At(2024, 5, 6, 7, 8, 9).AddSeconds(1).ticks - At(2024, 5, 6, 7, 8, 9).ticks, 10'000'000);
    EXPECT_EQ(At(2024, 1, 1).AddMilliseconds(1.5).ticks - At(2024, 1, 1).ticks, 15'000);
    EXPECT_EQ(DateTime::FromUnixMilliseconds(86'400'000, DateTimeKind::Utc), At(1970, 1, 2));
    DateTime t = DateTime::Make(2024, 2, 29, 23, 59, 58, 250);
    EXPECT_EQ(t.ToString(), "2024-02-29 23:59:58");
    EXPECT_EQ(t.Millisecond(), 250);
    EXPECT_EQ(t.kind, DateTimeKind::Unspecified);
}

TEST_F(ClockTest, CalendarArithmetic) {
    struct Case {
        const char* what;
        DateTime result;
        DateTime expected;
    };
    // A month or year step onto a day that the target month lacks falls back to its last day: Jan
    // 31 plus one month is Feb 28, or Feb 29 in a leap year.
    const Case cases[] = {
        {"minutes across midnight", At(2023, 12, 31, 23, 30).AddMinutes(45), At(2024, 1, 1, 0, 15)},
        {"negative minutes", At(2024, 3, 1).AddMinutes(-1), At(2024, 2, 29, 23, 59)},
        {"days across a year", At(2023, 12, 31, 8).AddDays(1), At(2024, 1, 1, 8)},
        {"days back", At(2024, 3, 1).AddDays(-1), At(2024, 2, 29)},
        {"hours", At(2024, 1, 1).AddHours(36), At(2024, 1, 2, 12)},
        {"month from Jan 31, common year", At(2023, 1, 31, 10).AddMonths(1), At(2023, 2, 28, 10)},
        {"month from Jan 31, leap year", At(2024, 1, 31).AddMonths(1), At(2024, 2, 29)},
        {"month back from Mar 31", At(2023, 3, 31).AddMonths(-1), At(2023, 2, 28)},
        {"months across years", At(2023, 11, 15).AddMonths(3), At(2024, 2, 15)},
        {"months back across years", At(2024, 1, 15).AddMonths(-13), At(2022, 12, 15)},
        {"year from Feb 29", At(2024, 2, 29).AddYears(1), At(2025, 2, 28)},
        {"start of next day", At(2023, 12, 31, 13, 45, 10).StartOfNextDay(), At(2024, 1, 1)},
        {"date", At(2023, 6, 7, 13, 45, 10).Date(), At(2023, 6, 7)},
    };
    // Compared as text, so a failure prints readable dates; ToString stops at whole seconds.
    for (const auto& c : cases) EXPECT_EQ(c.result.ToString(), c.expected.ToString()) << c.what;
    EXPECT_EQ(DateTime::Make(2023, 6, 7, 1, 0, 0, 0, DateTimeKind::Local).StartOfNextDay().kind,
              DateTimeKind::Local);
}

TEST_F(ClockTest, DayOfYearDayOfWeekAndMonthLengths) {
    struct Day {
        DateTime date;
        int dayOfYear;
        int dayOfWeek;  // 0 = Sunday
    };
    // March 1 shows the leap rule: 31 + 28 + 1 = 60 in 1900 and 2023, but 31 + 29 + 1 = 61 in
    // 2024. A century year is a leap year only when 400 divides it, hence Feb 29 in 2000.
    const Day days[] = {
        {At(1, 1, 1), 1, 1},        {At(1970, 1, 1), 1, 4},     {At(2000, 2, 29), 60, 2},
        {At(1900, 3, 1), 60, 4},    {At(2023, 3, 1), 60, 3},    {At(2024, 3, 1), 61, 5},
        {At(2023, 12, 31), 365, 0}, {At(2024, 12, 31), 366, 2}, {At(2024, 1, 1, 23, 59), 1, 1},
    };
    for (const auto& d : days) {
        EXPECT_EQ(d.date.DayOfYear(), d.dayOfYear) << d.date.ToString();
        EXPECT_EQ(d.date.DayOfWeek(), d.dayOfWeek) << d.date.ToString();
    }
    struct Month {
        int year, month, days;
    };
    // Months outside 1 to 12 give 0 days.
    const Month months[] = {{2024, 2, 29}, {2023, 2, 28},  {1900, 2, 28}, {2000, 2, 29},
                            {2023, 4, 30}, {2023, 12, 31}, {2023, 13, 0}, {2023, 0, 0}};
    for (const auto& m : months)
        EXPECT_EQ(DateTime::DaysInMonth(m.year, m.month), m.days) << m.year << "-" << m.month;
    EXPECT_TRUE(DateTime::IsValid(2024, 2, 29));
    EXPECT_FALSE(DateTime::IsValid(2023, 2, 29));
    EXPECT_FALSE(DateTime::IsValid(2023, 1, 1, 24));
}

TEST_F(ClockTest, SetClockIsLocalAndStandsStillUnlessAdvanced) {
    Clock::Set(At(2024, 5, 1, 9, 30));
    EXPECT_TRUE(Clock::IsSet());
    runtime.Tick(10);
    EXPECT_EQ(Clock::Now(), At(2024, 5, 1, 9, 30));
    EXPECT_EQ(Clock::Now().kind, DateTimeKind::Local);
    EXPECT_EQ(Clock::Today(), At(2024, 5, 1));
    EXPECT_EQ(Clock::UtcNow().kind, DateTimeKind::Utc);
    // Converting there and back makes the check hold in whatever time zone the machine uses.
    EXPECT_EQ(Clock::ToLocal(Clock::UtcNow()), Clock::Now());

    Clock::AdvanceMinutes(45);
    EXPECT_EQ(Clock::Now(), At(2024, 5, 1, 10, 15));
    Clock::AdvanceSeconds(-15 * 60);
    EXPECT_EQ(Clock::Now(), At(2024, 5, 1, 10, 0));

    Clock::UseSystem();
    EXPECT_FALSE(Clock::IsSet());
    EXPECT_GT(Clock::Now().Year(), 2020);
    EXPECT_EQ(Clock::Now().kind, DateTimeKind::Local);
}

TEST_F(ClockTest, ClockFlowingWithTheRuntimeFollowsUnscaledTime) {
    runtime.Tick(3);  // time before the clock is set does not count
    Clock::Set(At(2024, 5, 1, 23, 59, 59), Clock::Flow::WithRuntime);
    runtime.SetTimeScale(0);
    // A time scale of 0 stops scaled time, yet four ticks of 0.5 s still move the clock by 2 s,
    // from 23:59:59 to 00:00:01 on the next day.
    for (int i = 0; i < 4; ++i) runtime.Tick(0.5);
    EXPECT_EQ(Clock::Now(), At(2024, 5, 2, 0, 0, 1));
    Clock::AdvanceMinutes(1);  // keeps flowing from the new time
    // 00:00:01 plus the added minute plus this 1 s tick gives 00:01:02.
    runtime.Tick(1);
    EXPECT_EQ(Clock::Now(), At(2024, 5, 2, 0, 1, 2));
}

}  // namespace
}  // namespace platform
