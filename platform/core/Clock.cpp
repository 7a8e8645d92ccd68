/*
 * Answers the current time from the system clock or from a value a caller has set, held in one
 * process-wide state behind a mutex. A set value is local time, which UtcNow converts; a system
 * reading starts as UTC, which Now converts. The mutex is not recursive, so Now, UtcNow and
 * AdvanceSeconds leave their locked block before calling a method that locks it again.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <ctime>
#include <mutex>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

struct ClockState {
    std::mutex mutex;
    bool set{false};
    DateTime value{};
    Clock::Flow flow{Clock::Flow::Frozen};
    // Runtime reading taken when the value was set; Now subtracts it to get the seconds elapsed
    // since.
    double runtimeAtSet{0};
};

ClockState& State() {
    static ClockState s;
    return s;
}

double RuntimeSeconds() {
    return Runtime::HasCurrent() ? Runtime::Current().time().realtimeSinceStartup : 0;
}

}  // namespace

DateTime Clock::Now() {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (s.set) {
            DateTime v = s.value;
            if (s.flow == Flow::WithRuntime) v = v.AddSeconds(RuntimeSeconds() - s.runtimeAtSet);
            v.kind = DateTimeKind::Local;
            return v;
        }
    }
    return ToLocal(UtcNow());
}

DateTime Clock::UtcNow() {
    auto& s = State();
    {
        std::lock_guard lock(s.mutex);
        if (!s.set) {
            auto now = std::chrono::system_clock::now().time_since_epoch();
            // Nanoseconds divided by 100 give ticks, so one second becomes 10,000,000.
            int64_t ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(now).count() / 100;
            return {DateTime::kUnixEpochTicks + ticks, DateTimeKind::Utc};
        }
    }
    DateTime utc = ToUtc(Now());
    return utc;
}

void Clock::Set(DateTime local, Flow flow) {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.set = true;
    s.value = local;
    s.value.kind = DateTimeKind::Local;
    s.flow = flow;
    s.runtimeAtSet = RuntimeSeconds();
}

void Clock::AdvanceMinutes(double minutes) {
    AdvanceSeconds(minutes * 60.0);
}

void Clock::AdvanceSeconds(double seconds) {
    // Time that has already flowed is folded in here, because Set then takes a new base. An unset
    // clock becomes set and frozen.
    DateTime now = Now();
    auto& s = State();
    Flow flow;
    {
        std::lock_guard lock(s.mutex);
        flow = s.set ? s.flow : Flow::Frozen;
    }
    Set(now.AddSeconds(seconds), flow);
}

void Clock::UseSystem() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    s.set = false;
}

bool Clock::IsSet() {
    auto& s = State();
    std::lock_guard lock(s.mutex);
    return s.set;
}

int Clock::UtcOffsetMinutes(DateTime local) {
    std::tm tm{};
    tm.tm_year = local.Year() - 1900;
    tm.tm_mon = local.Month() - 1;
    tm.tm_mday = local.Day();
    tm.tm_hour = local.Hour();
    tm.tm_min = local.Minute();
    tm.tm_sec = local.Second();
    // A negative value lets mktime work out whether daylight saving applies.
    tm.tm_isdst = -1;
    std::time_t t = std::mktime(&tm);
    if (t == static_cast<std::time_t>(-1)) return 0;
    std::tm out{};
    localtime_r(&t, &out);
    return static_cast<int>(out.tm_gmtoff / 60);
}

DateTime Clock::ToUtc(DateTime local) {
    DateTime utc = local.AddMinutes(-UtcOffsetMinutes(local));
    utc.kind = DateTimeKind::Utc;
    return utc;
}

DateTime Clock::ToLocal(DateTime utc) {
    std::time_t t =
        static_cast<std::time_t>((utc.ticks - DateTime::kUnixEpochTicks) / DateTime::kTicksPerSecond);
    std::tm out{};
    localtime_r(&t, &out);
    // Adding the offset to the original ticks keeps the fraction of a second that time_t dropped.
    DateTime local = utc.AddSeconds(static_cast<double>(out.tm_gmtoff));
    local.kind = DateTimeKind::Local;
    return local;
}

}  // namespace platform
