#pragma once

#include "platform/host/HostOptions.h"
#include "platform/host/ScriptSettings.h"

namespace platform {

class Runtime;

// Applies what the options fix for a run, the same for every host: the application's identity,
// the random seed, the wall clock (running on with the runtime's time), the data folder and
// language of the services, and scenes built from the shipped assets.
class HostEnvironment {
public:
    static void Install(const HostOptions& options, Runtime& runtime);
    // The folders a script of this run reads and writes (after Install).
    static ScriptSettings Settings(const HostOptions& options);
};

}  // namespace platform
