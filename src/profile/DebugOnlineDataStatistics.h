#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/routine/Routine.h"

// Debug builds: reads an event name from the first record of an online sheet, so a tester can
// change what is sent without a new build.
class DebugOnlineDataStatistics {
public:
    static constexpr double kTimeoutSeconds{8};

    // Calls `callback` with the record's "eventkey" on the main thread; on any failure it logs
    // and calls nothing.
    void GetOnlineEventKey(std::function<void(const std::string&)> callback);

    // `data.records[0].fields.eventkey` of the sheet's answer; nullopt when the answer lacks it.
    static std::optional<std::string> ReadEventKey(std::string_view answer);

private:
    static platform::Routine CR_GetOnlineEventKey(std::string url, std::string token,
                                                  std::function<void(const std::string&)> callback);
};
