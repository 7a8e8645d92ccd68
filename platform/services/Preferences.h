#pragma once

#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace platform {

class Runtime;

// Small typed key-value settings kept in one JSON file in the data folder. Changes stay in memory
// until Save(), which also runs when the store is destroyed (the runtime's end). A value read with
// the wrong type answers the default, as if the key were missing.
class Preferences {
public:
    static constexpr std::string_view kFileName{"prefs.json"};

    // The current runtime's store, over `Application::DataFile(kFileName)`.
    static Preferences& Get();

    explicit Preferences(Runtime&);
    explicit Preferences(std::string filePath);
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0);
    void SetInt(std::string_view key, int value);
    float GetFloat(std::string_view key, float defaultValue = 0);
    void SetFloat(std::string_view key, float value);
    std::string GetString(std::string_view key, std::string_view defaultValue = "");
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file atomically when something changed; false when the write failed.
    bool Save();
    // From now on changes stay in memory: nothing is written again, not even when the store ends
    // (after the user's data was wiped).
    void StopSaving() { m_stopped = true; }

    const std::string& filePath();

private:
    using Value = std::variant<int, float, std::string>;

    void Load();
    template <class T>
    T Read(std::string_view key, T defaultValue);
    void Store(std::string_view key, Value value);

    std::string m_path;
    std::map<std::string, Value, std::less<>> m_values;
    bool m_loaded{false};
    bool m_dirty{false};
    bool m_blocked{false};
    bool m_stopped{false};
};

}  // namespace platform
