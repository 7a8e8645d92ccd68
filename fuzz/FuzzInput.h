#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/core/Log.h"

// What every fuzz target starts with: the input as text, and a log that does not print, so the
// readers' error lines neither flood the run nor slow it down.
class FuzzInput {
public:
    static std::string_view Text(const uint8_t* data, size_t size) {
        static const bool quiet = [] {
            platform::Log::SetConsoleEnabled(false);
            return true;
        }();
        (void)quiet;
        return {reinterpret_cast<const char*>(data), size};
    }
};
