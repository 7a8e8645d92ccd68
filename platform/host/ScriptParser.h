#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/Script.h"

namespace platform {

// Reads scripts: one command a line, words apart by spaces, "double quotes" around a word with
// spaces (\" \\ \n \t inside them), '#' at the start of a word begins a comment.
// In a script file, `include FILE` stands for the lines of FILE (relative to the including file),
// so a long tour can be kept as one file per area.
class ScriptParser {
public:
    // The script, or nullopt with `error` naming the first bad line ("tour.script:3: ...").
    static std::optional<Script> Parse(std::string_view text, std::string name, std::string& error);
    static std::optional<Script> ParseFile(const std::string& path, std::string& error);
    // The words of one line; nullopt with `error` when a quote is left open.
    static std::optional<std::vector<std::string>> Split(std::string_view line, std::string& error);

private:
    // Appends the lines of `text` to `script`; `includes` is the chain of files being read (empty
    // for a text that is no file, which may not include).
    static bool ParseInto(std::string_view text, const std::string& name, std::vector<std::string>& includes,
                          Script& script, std::string& error);
    static bool ParseFileInto(const std::string& path, std::vector<std::string>& includes, Script& script,
                              std::string& error);
};

}  // namespace platform
