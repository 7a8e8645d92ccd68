#pragma once

#include <vector>

#include "platform/host/ScriptCommand.h"

namespace platform {

// The commands every script has: input (tap, drag, type, key), time (wait, frames, waitfor,
// clock, advance), output (shot, dump), checks (expect-*) and quit.
class BuiltinScriptCommands {
public:
    static std::vector<ScriptCommand> All();
};

}  // namespace platform
