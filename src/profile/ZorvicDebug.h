/*
 * Gives plain and formatted log calls one path: the templates build the text and hand it to Log or
 * LogError, where the tag is added and the switch is tested.
 */
#pragma once

#include <string>
#include <string_view>

#include "data/FString.h"

// The SDK layer's log lines: the tag, then the message.
class ZorvicDebug {
public:
    // Has no space at its end, so "start" is logged as "[ZORVIC_SDK]start".
    static constexpr std::string_view QxTAG{"[ZORVIC_SDK]"};
    static constexpr std::string_view COLOR{"#81D8CF"};
    static constexpr bool isDebugOn{true};

    static void Log(std::string_view message);
    static void LogError(std::string_view message);

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... args) {
        // The text is built before Log tests isDebugOn, so the arguments are formatted even with
        // the switch off.
        Log(FString::Format(format, args...));
    }
    template <class... Args>
    static void LogErrorFormat(std::string_view format, const Args&... args) {
        LogError(FString::Format(format, args...));
    }
};
