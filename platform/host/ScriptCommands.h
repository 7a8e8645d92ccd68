#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/host/ScriptCommand.h"

namespace platform {

// Every command a script may use: the built-in ones and those the application adds.
class ScriptCommands {
public:
    // False (and a logged error) when the name is taken or the command is malformed.
    static bool Register(ScriptCommand command);
    static const ScriptCommand* Find(std::string_view name);
    static std::vector<std::string> Names();

    // Registers a command from a static initialiser.
    struct Registrar {
        explicit Registrar(ScriptCommand command) { Register(std::move(command)); }
    };
};

}  // namespace platform
