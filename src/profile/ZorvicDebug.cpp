/*
 * Puts the tag before each message and passes it to the platform's log as information or as an
 * error, provided isDebugOn is set.
 */
#include "profile/ZorvicDebug.h"

#include "platform/core/Log.h"

void ZorvicDebug::Log(std::string_view message) {
    if (isDebugOn) platform::Log::Info(std::string(QxTAG) + std::string(message));
}

void ZorvicDebug::LogError(std::string_view message) {
    if (isDebugOn) platform::Log::Error(std::string(QxTAG) + std::string(message));
}
