#include "scenario/AppProcess.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>

namespace scenario {
namespace {

std::string Quote(const std::string& arg) {
    std::string out = "'";
    for (char c : arg) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

}  // namespace

AppRun RunApp(const std::vector<std::string>& args, const std::string& prefix) {
    std::string command = prefix.empty() ? "" : prefix + " ";
    command += Quote(APP_EXECUTABLE);
    for (auto& arg : args) command += " " + Quote(arg);
    command += " 2>&1 </dev/null";
    AppRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 4096> buffer;
    while (size_t n = fread(buffer.data(), 1, buffer.size(), pipe)) run.output.append(buffer.data(), n);
    int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

TempFolder::TempFolder() {
    char pattern[] = "/tmp/app-scenario-XXXXXX";
    if (mkdtemp(pattern)) m_path = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ec;
    if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
}

std::string TempFolder::Write(const std::string& name, const std::string& text) const {
    auto path = m_path / name;
    std::ofstream(path, std::ios::binary) << text;
    return path.string();
}

}  // namespace scenario
