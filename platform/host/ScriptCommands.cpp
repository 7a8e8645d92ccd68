/*
 * Keeps one table of commands by name, used for registration, by the parser to reject unknown
 * names and by the driver to run each line. The built-in commands go in first, so an application
 * cannot take their names.
 */
#include "platform/host/ScriptCommands.h"

#include <map>

#include "platform/core/Log.h"
#include "platform/host/BuiltinScriptCommands.h"

namespace platform {
namespace {

std::map<std::string, ScriptCommand, std::less<>>& Table() {
    // Built on first use, so a Registrar in another file's static initialiser finds it ready
    // whatever the order of initialisation.
    static std::map<std::string, ScriptCommand, std::less<>> table = [] {
        std::map<std::string, ScriptCommand, std::less<>> builtins;
        for (ScriptCommand& command : BuiltinScriptCommands::All()) {
            std::string name = command.name;
            builtins.emplace(std::move(name), std::move(command));
        }
        return builtins;
    }();
    return table;
}

std::string Malformed(const ScriptCommand& command) {
    if (command.name.empty()) return "it has no name";
    if (!command.run) return "it does nothing";
    bool optionalSeen = false;
    for (auto& param : command.params) {
        // The parser stops binding at the first optional parameter without a word, so a required
        // one after it would go unfilled unnoticed.
        if (optionalSeen && !param.optional) return "a required argument follows an optional one";
        optionalSeen = optionalSeen || param.optional;
        if (param.kind == ScriptArgKind::Choice && param.choices.empty())
            return param.name + " has no choices";
    }
    return "";
}

}  // namespace

bool ScriptCommands::Register(ScriptCommand command) {
    auto& table = Table();
    if (table.contains(command.name)) {
        Log::Error("script command '" + command.name + "' is already registered");
        return false;
    }
    if (std::string why = Malformed(command); !why.empty()) {
        Log::Error("script command '" + command.name + "' not registered: " + why);
        return false;
    }
    // A copy, because moving command.name into the key would leave the stored command without the
    // name the parser reads from it.
    std::string name = command.name;
    table.emplace(std::move(name), std::move(command));
    return true;
}

const ScriptCommand* ScriptCommands::Find(std::string_view name) {
    auto& table = Table();
    auto it = table.find(name);
    // The pointer stays valid when more commands are registered, as a map does not move its
    // entries.
    return it == table.end() ? nullptr : &it->second;
}

std::vector<std::string> ScriptCommands::Names() {
    std::vector<std::string> names;
    for (auto& [name, command] : Table()) names.push_back(name);
    return names;
}

}  // namespace platform
