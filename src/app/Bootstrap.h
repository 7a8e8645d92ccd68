#pragma once

#include "platform/host/HostOptions.h"

namespace platform {
class Runtime;
}

// Prepares a runtime for the application (assets, scenes, translations) and loads the loading
// scene, where start-up takes over.
class Bootstrap {
public:
    // Who the application is, for the host: its identifier, data folder and window title.
    static platform::HostOptions HostDefaults();
    static bool Start(platform::Runtime& runtime);
};
