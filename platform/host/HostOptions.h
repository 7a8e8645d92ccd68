#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "platform/core/DateTime.h"

namespace platform {

// What the application and the command line ask of a run.
struct HostOptions {
    // Set by the application before the command line is read; no argument changes them.
    std::string identifier;
    std::string dataFolderName;
    std::string windowTitle;

    bool headless{false};
    bool help{false};
    std::string scriptPath;
    std::string dataDir;
    std::string shotsDir;
    std::string language;
    // The pictures the gallery offers (the user's pictures folder when empty).
    std::string galleryDir;
    std::optional<uint64_t> seed;
    std::optional<DateTime> clock;
    // Seconds per frame when headless.
    double step{1.0 / 64.0};
    // The screen in pixels when headless, the window's first size otherwise; 0 × 0: the host's own.
    int width{0};
    int height{0};
    // The phone model the application is told it runs on (a notched one insets the layout).
    std::string deviceModel;
};

}  // namespace platform
