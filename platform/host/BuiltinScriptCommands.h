#pragma once

#include <vector>

#include "platform/host/ScriptCommand.h"

namespace platform {

// The commands every script has: input (tap, drag, pinch, twist, stroke, type, key, pick: the
// answer to the next gallery pick), time (wait, frames, waitfor, clock, advance), output (shot,
// dump), checks (expect-*) and quit.
class BuiltinScriptCommands {
public:
    static std::vector<ScriptCommand> All();
};

}  // namespace platform
