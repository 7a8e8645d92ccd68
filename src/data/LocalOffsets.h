#pragma once

#include <cstdint>
#include <optional>
#include <unordered_map>

#include "platform/core/DateTime.h"

// The local zone's offsets from UTC while one store is written. Asking the system for each local
// time costs a look at the zone file; a whole store of dates asks once per local day instead,
// reading the zone's offsets around the day. A day near a change of offset is asked time by time,
// as before. Made per write, so a zone changed between writes is followed.
class LocalOffsets {
public:
    LocalOffsets();

    // Clock::UtcOffsetMinutes(local).
    int Minutes(const platform::DateTime& local);

private:
    // The one offset (seconds) of every time of the local day, or nothing when it changes near it.
    static std::optional<int64_t> DayOffset(int64_t day);

    std::unordered_map<int64_t, std::optional<int64_t>> m_days;
};
