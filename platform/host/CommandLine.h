#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/host/HostOptions.h"

namespace platform {

// Reads `app [--headless] [--script FILE] [--data-dir DIR] [--shots DIR] [--lang CODE] [--gallery DIR]
// [--seed N] [--clock "YYYY-MM-DD HH:MM[:SS]"] [--step SECONDS]`. Options take their value as the next
// argument or after '='.
class CommandLine {
public:
    // `base` with what the arguments set, or nullopt with `error` naming the faulty argument.
    static std::optional<HostOptions> Parse(std::span<const std::string_view> args, std::string& error,
                                            HostOptions base = {});
    static std::optional<HostOptions> Parse(int argc, const char* const* argv, std::string& error,
                                            HostOptions base = {});
    static std::string Usage();
};

}  // namespace platform
