#pragma once

#include "platform/core/DateTime.h"

namespace platform {

// The phone's wall clock. Reads the system clock unless a test or a script set it; a set clock
// either stands still or moves on with the runtime's real (virtual, when headless) time.
class Clock {
public:
    enum class Flow { Frozen, WithRuntime };

    // Local time (kind Local).
    static DateTime Now();
    static DateTime UtcNow();
    static DateTime Today() { return Now().Date(); }

    static void Set(DateTime local, Flow flow = Flow::Frozen);
    static void AdvanceMinutes(double minutes);
    static void AdvanceSeconds(double seconds);
    static void UseSystem();
    static bool IsSet();

    // The local zone's offset from UTC at a local time, in minutes.
    static int UtcOffsetMinutes(DateTime local);
    static DateTime ToUtc(DateTime local);
    static DateTime ToLocal(DateTime utc);
};

}  // namespace platform
