/*
 * Creates a uniquely named directory on construction and deletes the whole tree on destruction.
 * The helpers in between take names relative to it and turn them into full paths through File.
 */
#pragma once

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace platform::test {

// A fresh folder under the system temp directory, removed with everything in it.
class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "svc-XXXXXX").string();
        // mkdtemp replaces the X characters in the buffer itself. If it fails, m_path stays empty
        // and the destructor removes nothing.
        if (char* made = ::mkdtemp(pattern.data())) m_path = made;
    }
    ~TempFolder() {
        // The error-code overload reports a failed removal without throwing out of the destructor.
        std::error_code ec;
        if (!m_path.empty()) std::filesystem::remove_all(m_path, ec);
    }
    // A copy would delete the same folder a second time, while the other owner may still use it.
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return m_path; }
    std::string File(const std::string& name) const { return m_path + "/" + name; }

    void Put(const std::string& name, const std::string& bytes) const {
        std::filesystem::create_directories(std::filesystem::path(File(name)).parent_path());
        // The temporary stream closes at the end of the statement, so the bytes can be read once
        // Put returns.
        std::ofstream(File(name), std::ios::binary) << bytes;
    }
    std::string Get(const std::string& name) const {
        // A file that cannot be opened reads as an empty string.
        std::ifstream in(File(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    // Names of the entries directly in the folder, sorted.
    std::vector<std::string> List(const std::string& sub = "") const {
        std::vector<std::string> names;
        std::error_code ec;
        for (auto& e : std::filesystem::directory_iterator(sub.empty() ? m_path : File(sub), ec))
            names.push_back(e.path().filename().string());
        // Directory iteration order is unspecified; sorting lets tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }

private:
    std::string m_path;
};

}  // namespace platform::test
