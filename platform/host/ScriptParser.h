#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Script.h"

namespace platform {

// Reads scripts: one command a line, words apart by spaces, "double quotes" around a word with
// spaces (\" \\ \n \t inside them), '#' at the start of a word begins a comment.
class ScriptParser {
public:
    // The script, or nullopt with `error` naming the first bad line ("tour.script:3: ...").
    static std::optional<Script> Parse(std::string_view text, std::string name, std::string& error);
    static std::optional<Script> ParseFile(const std::string& path, std::string& error);
    // The words of one line; nullopt with `error` when a quote is left open.
    static std::optional<std::vector<std::string>> Split(std::string_view line, std::string& error);
};

}  // namespace platform
