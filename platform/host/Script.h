#pragma once

#include <string>
#include <vector>

#include "platform/host/ScriptLine.h"

namespace platform {

// A parsed script: its name for messages (the file name) and its command lines.
struct Script {
    std::string name;
    std::vector<ScriptLine> lines;
};

}  // namespace platform
