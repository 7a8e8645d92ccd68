#pragma once

#include <string>

#include "platform/host/Script.h"
#include "platform/host/ScriptSettings.h"

namespace platform {

class ScriptHost;

struct ScriptResult {
    bool ok{true};
    // The line that failed (0 when none did).
    int line{0};
    // "tour.script:7: tap Canvas/Main/Button: no node at 'Canvas/Main/Button'"
    std::string message;
};

// Plays a script line by line on a host. A line fails the run; `quit`, the end of the script or
// the runtime asking to quit end it normally.
class ScriptDriver {
public:
    ScriptDriver(ScriptHost& host, ScriptSettings settings);

    ScriptResult Run(const Script& script);

private:
    ScriptHost& m_host;
    ScriptSettings m_settings;
};

}  // namespace platform
