/*
 * Keeps typed settings in a map that is filled from a JSON file on first access and written back
 * as a whole. Every getter, setter and key operation calls Load first, directly or through Read
 * and Store; changes set m_dirty, and Save writes only then. A damaged file is moved aside, and if
 * that fails saving is blocked.
 */
#include "platform/services/Preferences.h"

#include <limits>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"
#include "platform/services/AtomicFile.h"

namespace platform {

Preferences& Preferences::Get() {
    return Runtime::Current().Service<Preferences>();
}

// The data folder may still change after the runtime exists (command line, test fixtures), so the
// path is settled on first use.
Preferences::Preferences(Runtime&) {}

Preferences::Preferences(std::string filePath) : m_path(std::move(filePath)) {}

// Writes nothing when nothing changed, so a store that was only read leaves the file alone.
Preferences::~Preferences() {
    Save();
}

const std::string& Preferences::filePath() {
    if (m_path.empty()) m_path = Application::DataFile(kFileName);
    return m_path;
}

void Preferences::Load() {
    if (m_loaded) return;
    // Set before reading, so a missing or damaged file is not tried again on each access.
    m_loaded = true;
    const std::string& path = filePath();
    auto text = AtomicFile::Read(path);
    if (!text) return;
    auto root = nlohmann::json::parse(*text, nullptr, false);
    if (!root.is_object()) {
        // Saving over a damaged file that could not be moved would destroy what is left of it.
        m_blocked = !AtomicFile::MoveAside(path);
        return;
    }
    for (auto& [key, value] : root.items()) {
        // Integers outside int's range are skipped, not truncated: 3000000000 matches no branch
        // and ends in the warning, as do booleans, null, arrays and objects.
        if (value.is_number_integer() && value >= std::numeric_limits<int>::min() &&
            value <= std::numeric_limits<int>::max())
            m_values[key] = value.get<int>();
        else if (value.is_number_float())
            m_values[key] = value.get<float>();
        else if (value.is_string())
            m_values[key] = value.get<std::string>();
        else
            Log::Warning("Preferences: ignoring the unreadable value of \"" + key + "\"");
    }
}

template <class T>
T Preferences::Read(std::string_view key, T defaultValue) {
    Load();
    auto it = m_values.find(key);
    if (it == m_values.end()) return defaultValue;
    // The type must match exactly, with no conversion: GetFloat on a stored int 3 answers the
    // default.
    const T* value = std::get_if<T>(&it->second);
    return value ? *value : defaultValue;
}

void Preferences::Store(std::string_view key, Value value) {
    Load();
    auto it = m_values.find(key);
    // Variants compare type as well as value, so storing 1.0f over the int 1 is a change, while
    // storing 1 again is not.
    if (it != m_values.end() && it->second == value) return;
    m_values.insert_or_assign(std::string(key), std::move(value));
    m_dirty = true;
}

int Preferences::GetInt(std::string_view key, int defaultValue) {
    return Read<int>(key, defaultValue);
}
void Preferences::SetInt(std::string_view key, int value) {
    Store(key, value);
}
float Preferences::GetFloat(std::string_view key, float defaultValue) {
    return Read<float>(key, defaultValue);
}
void Preferences::SetFloat(std::string_view key, float value) {
    Store(key, value);
}
std::string Preferences::GetString(std::string_view key, std::string_view defaultValue) {
    return Read<std::string>(key, std::string(defaultValue));
}
void Preferences::SetString(std::string_view key, std::string_view value) {
    Store(key, std::string(value));
}

bool Preferences::HasKey(std::string_view key) {
    Load();
    return m_values.find(key) != m_values.end();
}

void Preferences::DeleteKey(std::string_view key) {
    Load();
    auto it = m_values.find(key);
    if (it == m_values.end()) return;
    m_values.erase(it);
    m_dirty = true;
}

void Preferences::DeleteAll() {
    // Without this, the next access would load the old values back from the file.
    Load();
    m_values.clear();
    m_dirty = true;
}

bool Preferences::Save() {
    // Tested first, so an unchanged store reports success even when saving is stopped or blocked.
    if (!m_dirty) return true;
    if (m_stopped) return false;
    if (m_blocked) {
        Log::Error("Preferences: not saving over the damaged " + filePath());
        return false;
    }
    nlohmann::json root = nlohmann::json::object();
    for (auto& entry : m_values) std::visit([&](auto& v) { root[entry.first] = v; }, entry.second);
    // Invalid UTF-8 in a string is replaced instead of making dump throw, which would end the
    // program when Save runs in the destructor. After a failed write m_dirty stays set, so the
    // next Save tries again.
    if (!AtomicFile::Write(filePath(),
                           root.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n"))
        return false;
    m_dirty = false;
    return true;
}

}  // namespace platform
