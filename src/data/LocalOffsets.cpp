#include "data/LocalOffsets.h"

#include <time.h>

#include "platform/core/Clock.h"

using platform::DateTime;

namespace {

constexpr int64_t kSecondsPerDay = 86400;
constexpr int64_t kSecondsPerHour = 3600;

int64_t FloorDiv(int64_t a, int64_t b) {
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The zone's offset at a UTC instant, in seconds.
int64_t OffsetAt(int64_t unixSeconds) {
    time_t t = static_cast<time_t>(unixSeconds);
    tm out{};
    localtime_r(&t, &out);
    return out.tm_gmtoff;
}

}  // namespace

LocalOffsets::LocalOffsets() {
    // The zone in force now, as the system's own conversion would read it.
    tzset();
}

std::optional<int64_t> LocalOffsets::DayOffset(int64_t day) {
    // A local time of the day lies at most 16 hours either side of its UTC instant. The same offset
    // at both ends of that span and in its middle holds across it: offsets change months apart,
    // never twice within a day. Then every time of the day is neither skipped nor repeated.
    int64_t midnight = day * kSecondsPerDay;
    int64_t first = OffsetAt(midnight - 16 * kSecondsPerHour);
    if (OffsetAt(midnight + 12 * kSecondsPerHour) != first ||
        OffsetAt(midnight + 40 * kSecondsPerHour) != first)
        return std::nullopt;
    return first;
}

int LocalOffsets::Minutes(const DateTime& local) {
    // Whole seconds, as the system's conversion takes them, and their day.
    int64_t seconds = FloorDiv(local.ticks - DateTime::kUnixEpochTicks, DateTime::kTicksPerSecond);
    int64_t day = FloorDiv(seconds, kSecondsPerDay);
    auto [it, added] = m_days.try_emplace(day);
    if (added) it->second = DayOffset(day);
    // The system's conversion fails on the instant one second before 1970, as mktime's -1 means both.
    if (!it->second || seconds - *it->second == -1) return platform::Clock::UtcOffsetMinutes(local);
    return static_cast<int>(*it->second / 60);
}
