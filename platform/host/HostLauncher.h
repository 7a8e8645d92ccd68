#pragma once

#include <functional>

#include "platform/host/HostOptions.h"

namespace platform {

class Runtime;

// The executable's front door: reads the command line, prepares the runtime and its services,
// lets the application build its first scene, and plays it in a window or headless (with the
// script, if any). Register application script commands before calling Run.
class HostLauncher {
public:
    // Builds the first scene; false ends the run (exit code 1).
    using Setup = std::function<bool(Runtime&, const HostOptions&)>;

    enum ExitCode { kOk = 0, kFailed = 1, kUsage = 2 };

    // `application`: the options the application sets (its identity); the command line adds the rest.
    static int Run(int argc, const char* const* argv, const HostOptions& application, const Setup& setup);
    static int Run(const HostOptions& options, const Setup& setup);
};

}  // namespace platform
