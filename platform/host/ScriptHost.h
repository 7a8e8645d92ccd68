#pragma once

#include <string>

namespace platform {

class Runtime;

// What a script drives: a host that runs frames of its runtime and can save what it shows.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    virtual Runtime& runtime() = 0;
    // Runs one frame; false when the run must end (window closed).
    virtual bool Frame() = 0;
    // Draws a frame and writes it as PNG; false (and a logged error) when it could not.
    virtual bool SaveScreenshot(const std::string& path) = 0;
};

}  // namespace platform
