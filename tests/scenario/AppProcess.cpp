/*
 * Runs the app as a child process through the shell, and reads node rectangles back from the JSON
 * dumps. Temporary folders hold the files a scenario needs and disappear with their object.
 */
#include "scenario/AppProcess.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/services/AtomicFile.h"

namespace scenario {
namespace {

// Searches depth first and returns a pointer into the given tree, so the result is valid only
// while that tree lives.
const nlohmann::json* FindDumped(const nlohmann::json& node, const std::string& path) {
    if (node.value("path", "") == path) return &node;
    if (node.contains("children"))
        for (const auto& child : node["children"])
            if (const auto* found = FindDumped(child, path)) return found;
    return nullptr;
}

// Inside single quotes the shell changes nothing, so only the quote itself needs care: it's
// becomes 'it'\''s'.
std::string Quote(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

std::vector<float> DumpedRect(const std::filesystem::path& dump, const std::string& path) {
    auto text = platform::AtomicFile::Read(dump.string());
    if (!text) return {};
    // Parsing without exceptions turns broken text into a discarded value, which ends as an empty
    // result.
    auto tree = nlohmann::json::parse(*text, nullptr, false);
    if (tree.is_discarded()) return {};
    for (const auto& scene : tree["scenes"])
        for (const auto& root : scene["roots"])
            if (const auto* found = FindDumped(root, path))
                return found->at("rect").get<std::vector<float>>();
    return {};
}

// The prefix goes in unquoted so the shell can split it into words; the arguments are quoted and
// arrive unchanged.
AppRun RunApp(const std::vector<std::string>& args, const std::string& prefix) {
    std::string command = prefix.empty() ? "" : prefix + " ";
    command += Quote(APP_EXECUTABLE);
    for (auto& arg : args) command += " " + Quote(arg);
    // Error output joins the collected text, and the empty input keeps the app from waiting on a
    // terminal.
    command += " 2>&1 </dev/null";
    AppRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    // The exit status is meaningful only after a normal exit; other endings give -1.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TempFolder::TempFolder() {
    // mkdtemp replaces the X characters in place, so this must be a writable array. On failure the
    // path stays empty and the destructor removes nothing.
    char pattern[] = "/tmp/app-scenario-XXXXXX";
    if (mkdtemp(pattern)) m_path = pattern;
}

TempFolder::~TempFolder() {
    // Taking an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
}

std::string TempFolder::Write(const std::string& name, const std::string& text) const {
    auto path = m_path / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

}  // namespace scenario
