#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace scenario {

// Runs the real `app` executable and collects its exit code and everything it printed.
struct AppRun {
    int exitCode{-1};
    std::string output;
};

AppRun RunApp(const std::vector<std::string>& args, const std::string& prefix = {});

// The rectangle (x, y, width, height in canvas units) of the node at `path` in a `dump` file;
// empty when the file or the node is missing.
std::vector<float> DumpedRect(const std::filesystem::path& dump, const std::string& path);

// A fresh folder under /tmp, removed with the object.
class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // Writes `text` to `name` in the folder and returns its path.
    std::string Write(const std::string& name, const std::string& text) const;

private:
    std::filesystem::path m_path;
};

}  // namespace scenario
