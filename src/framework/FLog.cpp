/*
 * Builds one log line and hands it on to the platform log, with the colour markup added by Debug
 * on the way.
 */
#include "framework/FLog.h"

#include <cstdio>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"

std::string FLog::ColorName(Color c) {
    // The names stand in the order of the Color enumerators, as the value is the index: aqua is 0,
    // yellow is 21.
    static const char* kNames[] = {"aqua",    "black", "blue",  "brown",     "cyan",   "darkblue",
                                   "fuchsia", "green", "grey",  "lightblue", "lime",   "magenta",
                                   "maroon",  "navy",  "olive", "orange",    "purple", "red",
                                   "silver",  "teal",  "white", "yellow"};
    return kNames[static_cast<int>(c)];
}

void FLog::Line(std::string_view color, std::string_view word, const std::string& message) {
    platform::DateTime now = platform::Clock::Now();
    char time[16];
    std::snprintf(time, sizeof time, "%02d:%02d:%02d", now.Hour(), now.Minute(), now.Second());
    std::string line = FString::Format("[{0}][{1}]{2}", time, word, message);
    // The line goes in as an argument, so braces inside a message are not read as placeholders.
    Debug(color, "{0}", line);
}

void FLog::WriteInfo(const std::string& text) {
    platform::Log::Info(text);
}

void FLog::WriteError(const std::string& text) {
    platform::Log::Error(text);
}
