#pragma once

#include <string>

namespace platform {

class Runtime;
struct Script;
struct ScriptResult;
struct ScriptSettings;

// What a script drives: a host that runs frames of its runtime and can save what it shows.
class ScriptHost {
public:
    virtual ~ScriptHost() = default;

    virtual Runtime& runtime() = 0;
    // Runs one frame; false when the run must end (window closed).
    virtual bool Frame() = 0;
    // Draws a frame and writes it as PNG; false (and a logged error) when it could not.
    virtual bool SaveScreenshot(const std::string& path) = 0;

    // Plays `script`; without one, runs frames until the runtime asks to quit or the host ends.
    ScriptResult Run(const Script* script, const ScriptSettings& settings);
};

}  // namespace platform
