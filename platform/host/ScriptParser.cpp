/*
 * Turns script text into one flat list of lines, checked in full before any of them runs. Each
 * line is split into words; an include adds the other file's lines in its place, and other lines
 * are looked up in the command table and have their words bound to parameters. Commands must
 * therefore be registered before parsing. The first error gives up the whole script. The list of
 * files being parsed is passed down the recursion to resolve relative includes and to find loops.
 */
#include "platform/host/ScriptParser.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/host/ScriptCommands.h"
#include "platform/host/ScriptValue.h"

namespace platform {
namespace {

// '\r' counts as space because script files are read in binary, where a CRLF ending leaves it on
// the line.
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Folds ASCII letters only, whatever the locale; other bytes have to match exactly.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

// Why `word` is not of the parameter's form; empty when it is.
std::string Check(const ScriptParam& param, const std::string& word) {
    switch (param.kind) {
        case ScriptArgKind::Word:
            return word.empty() ? param.name + " is empty" : "";
        case ScriptArgKind::Text:
            return "";
        case ScriptArgKind::Number:
            return ScriptValue::Number(word) ? "" : "'" + word + "' is not a number";
        case ScriptArgKind::Duration: {
            auto v = ScriptValue::Number(word);
            return v && *v >= 0 ? "" : "'" + word + "' is not a number of seconds";
        }
        case ScriptArgKind::Count:
            return ScriptValue::Count(word) ? "" : "'" + word + "' is not a whole number";
        case ScriptArgKind::DateTime:
            return ScriptValue::LocalDateTime(word)
                       ? ""
                       : "'" + word + "' is not a date and time YYYY-MM-DD HH:MM[:SS]";
        case ScriptArgKind::Choice:
            for (auto& choice : param.choices)
                if (EqualsIgnoreCase(choice, word)) return "";
            return "'" + word + "' is not one of the known " + param.name + " values";
        case ScriptArgKind::Point:
            return ScriptValue::Point(word) ? "" : "'" + word + "' is not a point X,Y";
    }
    return "";
}

// Fills `line.args` from `words` (after the command word); false with `error` on a mismatch.
bool BindArgs(const ScriptCommand& command, const std::vector<std::string>& words, ScriptLine& line,
              std::string& error) {
    // words[0] is the command itself.
    size_t next = 1;
    for (const ScriptParam& param : command.params) {
        if (next >= words.size()) {
            if (param.optional) break;
            error = "missing " + param.name + " (" + command.Usage() + ")";
            return false;
        }
        std::string word = words[next++];
        // A date and its time are two words unless quoted together.
        if (param.kind == ScriptArgKind::DateTime && word.find(' ') == std::string::npos &&
            next < words.size())
            word += " " + words[next++];
        if (std::string why = Check(param, word); !why.empty()) {
            error = why + " (" + command.Usage() + ")";
            return false;
        }
        // Stored in the spelling of the parameter's own list, so a command can compare exactly:
        // with the choice 'On', the word 'ON' is kept as 'On'.
        if (param.kind == ScriptArgKind::Choice)
            for (auto& choice : param.choices)
                if (EqualsIgnoreCase(choice, word)) word = choice;
        // A date and time given as two words is stored as one argument, so the indexes of later
        // arguments do not shift.
        line.args.push_back(std::move(word));
        // The first word was bound above, which is why a repeated parameter needs at least one.
        // 'stroke P 1,2 3,4' ends up with the arguments 'P', '1,2' and '3,4'.
        while (param.repeated && next < words.size()) {
            if (std::string why = Check(param, words[next]); !why.empty()) {
                error = why + " (" + command.Usage() + ")";
                return false;
            }
            line.args.push_back(words[next++]);
        }
    }
    if (next < words.size()) {
        error = "too many arguments (" + command.Usage() + "; quote text with spaces)";
        return false;
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> ScriptParser::Split(std::string_view line, std::string& error) {
    std::vector<std::string> words;
    size_t i = 0;
    while (i < line.size()) {
        if (IsSpace(line[i])) {
            ++i;
            continue;
        }
        // A comment starts only where a word could begin: 'a#b' stays one word.
        if (line[i] == '#') break;
        std::string word;
        // A quote is special only as a word's first character; further in, quotes and backslashes
        // are kept as written.
        if (line[i] != '"') {
            while (i < line.size() && !IsSpace(line[i])) word += line[i++];
            words.push_back(std::move(word));
            continue;
        }
        ++i;
        bool closed = false;
        while (i < line.size()) {
            char c = line[i++];
            if (c == '"') {
                closed = true;
                break;
            }
            // After a backslash, n and t give a newline and a tab, and other characters stand for
            // themselves, which is how a quote or a backslash gets into quoted text.
            if (c == '\\' && i < line.size()) {
                char e = line[i++];
                word += e == 'n' ? '\n' : e == 't' ? '\t' : e;
            } else {
                word += c;
            }
        }
        if (!closed) {
            error = "unterminated quote";
            return std::nullopt;
        }
        if (i < line.size() && !IsSpace(line[i])) {
            error = "text right after a closing quote";
            return std::nullopt;
        }
        // Added even when empty, since "" is the way to pass an empty Text argument.
        words.push_back(std::move(word));
    }
    return words;
}

std::optional<Script> ScriptParser::Parse(std::string_view text, std::string name, std::string& error) {
    Script script;
    script.name = std::move(name);
    // Stays empty, as plain text has no file to resolve an include against; ParseInto reports an
    // include in it as an error.
    std::vector<std::string> includes;
    if (!ParseInto(text, script.name, includes, script, error)) return std::nullopt;
    return script;
}

std::optional<Script> ScriptParser::ParseFile(const std::string& path, std::string& error) {
    Script script;
    script.name = path;
    std::vector<std::string> includes;
    if (!ParseFileInto(path, includes, script, error)) return std::nullopt;
    return script;
}

bool ScriptParser::ParseFileInto(const std::string& path, std::vector<std::string>& includes, Script& script,
                                 std::string& error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        error = path + ": cannot read the script";
        return false;
    }
    std::stringstream text;
    text << in.rdbuf();
    // Listed only while its own text is parsed, so a script may include the same file twice in a
    // row but not from within itself.
    includes.push_back(path);
    // The temporary string lives until the call returns, and the parsed lines hold copies, so no
    // view outlasts it.
    bool parsed = ParseInto(text.str(), path, includes, script, error);
    includes.pop_back();
    return parsed;
}

bool ScriptParser::ParseInto(std::string_view text, const std::string& name,
                             std::vector<std::string>& includes, Script& script, std::string& error) {
    int number = 0;
    while (!text.empty()) {
        size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        // Without a further newline the rest becomes empty and the loop ends; a newline at the
        // very end adds no extra line.
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;

        // `why` may be `error` itself, which works because the whole message is built before it is
        // assigned.
        auto fail = [&](const std::string& why) {
            error = name + ":" + std::to_string(number) + ": " + why;
            return false;
        };
        auto words = Split(raw, error);
        if (!words) return fail(error);
        if (words->empty()) continue;

        if (words->front() == "include") {
            if (words->size() != 2) return fail("include: one FILE (include FILE)");
            if (includes.empty()) return fail("include: only a script file may include another");
            // Relative to the including file, not the working directory: 'login.script' included
            // from 'tours/all.script' is 'tours/login.script'.
            std::filesystem::path target =
                std::filesystem::path(includes.back()).parent_path() / std::filesystem::path((*words)[1]);
            // Normalised so that 'sub/../a.script' and 'a.script' compare equal in the loop test
            // below.
            std::string path = target.lexically_normal().string();
            if (std::find(includes.begin(), includes.end(), path) != includes.end())
                return fail("include: " + path + " includes itself");
            if (!ParseFileInto(path, includes, script, error)) {
                // Each level puts its own place in front, as in 'all.script:3: include:
                // login.script:5: ...', so the message shows the whole chain.
                error = name + ":" + std::to_string(number) + ": include: " + error;
                return false;
            }
            continue;
        }

        const ScriptCommand* command = ScriptCommands::Find(words->front());
        if (!command) return fail("unknown command '" + words->front() + "'");
        ScriptLine line;
        line.file = name;
        line.number = number;
        while (!raw.empty() && IsSpace(raw.back())) raw.remove_suffix(1);
        while (!raw.empty() && IsSpace(raw.front())) raw.remove_prefix(1);
        // Keeps the line as written, a trailing comment included, for the driver to quote when it
        // fails.
        line.source = raw;
        line.command = command->name;
        if (!BindArgs(*command, *words, line, error)) return fail(command->name + ": " + error);
        script.lines.push_back(std::move(line));
    }
    return true;
}

}  // namespace platform
