#pragma once

#include <functional>
#include <string>
#include <vector>

namespace platform {

class ScriptContext;
struct ScriptLine;

// The form of one argument; the parser rejects a line whose arguments are not of their form.
enum class ScriptArgKind {
    Word,      // a non-empty word: a node path, a name
    Text,      // any text, empty included; quote it when it has spaces
    Number,    // a decimal number
    Duration,  // a number of seconds >= 0
    Count,     // a whole number >= 0
    DateTime,  // YYYY-MM-DD HH:MM[:SS] (two words, or one quoted)
    Choice,    // one of `choices`, any letter case
    Point,     // X,Y: two decimal numbers joined by a comma
};

struct ScriptParam {
    std::string name;
    ScriptArgKind kind{ScriptArgKind::Word};
    bool optional{false};
    std::vector<std::string> choices;
    // Takes every remaining word, one at least (the last parameter only).
    bool repeated{false};

    static ScriptParam Required(std::string name, ScriptArgKind kind = ScriptArgKind::Word) {
        return {std::move(name), kind, false, {}};
    }
    static ScriptParam Optional(std::string name, ScriptArgKind kind = ScriptArgKind::Word) {
        return {std::move(name), kind, true, {}};
    }
    static ScriptParam OneOf(std::string name, std::vector<std::string> choices) {
        return {std::move(name), ScriptArgKind::Choice, false, std::move(choices)};
    }
    static ScriptParam Repeated(std::string name, ScriptArgKind kind) {
        return {std::move(name), kind, false, {}, true};
    }
};

// One script command: its name, its arguments (optional ones last) and what it does. `run`
// returns true to go on with the next line; false ends the run, as a failure when it called
// ScriptContext::Fail.
struct ScriptCommand {
    std::string name;
    std::vector<ScriptParam> params;
    std::function<bool(ScriptContext&, const ScriptLine&)> run;

    // "drag PATH DX DY [SECONDS]", "stroke PATH X,Y ..."
    std::string Usage() const;
};

}  // namespace platform
