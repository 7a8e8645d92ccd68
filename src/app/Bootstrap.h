#pragma once

#include <string_view>

#include "platform/host/HostOptions.h"

namespace platform {
class Runtime;
}

// Prepares a runtime for the application (assets, scenes, translations) and loads the loading
// scene, where start-up takes over.
class Bootstrap {
public:
    // The version the settings show and copy.
    static constexpr std::string_view VERSION{"1.0.0"};

    // Who the application is, for the host: its identifier, data folder and window title.
    static platform::HostOptions HostDefaults();
    static bool Start(platform::Runtime& runtime);
};
