/*
 * Looks up display text by key in one JSON table per language and remembers the chosen language
 * code in a small file. Both are read late, the code at its first use and a table at its first
 * lookup, and are then kept in memory. A lookup goes from the code through TableFor to a table
 * name and on to the cached table. Setting the folder or the store path drops what was read from
 * the old one.
 */
#include "data/Localization.h"

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/AtomicFile.h"

Localization& Localization::Get() {
    // The reset assigns over this same object, so a reference from Get stays valid while its
    // contents start afresh.
    static Localization instance;
    // The folder, the store and the code read from it belong to the runtime whose start named them.
    static const bool resetRegistered = platform::Runtime::AddReset([] { instance = Localization{}; });
    (void)resetRegistered;
    return instance;
}

void Localization::SetTableFolder(std::string folder) {
    m_folder = std::move(folder);
    m_tables.clear();
}

void Localization::SetStoreFile(std::string path) {
    m_storeFile = std::move(path);
    m_storeRead = false;
    m_code.clear();
}

void Localization::LoadStoredCode() {
    if (m_storeRead) return;
    // Marked before the attempt, so a missing or empty file is not tried again until SetStoreFile
    // names one.
    m_storeRead = true;
    if (m_storeFile.empty()) return;
    std::ifstream in(m_storeFile);
    std::string code;
    if (in && std::getline(in, code)) m_code = code;
}

const std::string& Localization::currentCode() {
    LoadStoredCode();
    return m_code;
}

void Localization::SetCurrentCode(const std::string& code) {
    // Keeps a later LoadStoredCode from replacing the new code with the one still in the file.
    m_storeRead = true;
    m_code = code;
    if (m_storeFile.empty()) return;
    if (!platform::AtomicFile::Write(m_storeFile, code + "\n"))
        platform::Log::Error("could not store the language code in " + m_storeFile);
}

bool Localization::ForgetStoredCode() {
    // Brings the code into memory before its file goes, in case nothing has asked for it yet in
    // this run.
    LoadStoredCode();
    if (m_storeFile.empty()) return true;
    std::error_code ec;
    // A file that does not exist sets no error, so forgetting twice succeeds both times.
    std::filesystem::remove(m_storeFile, ec);
    if (ec)
        platform::Log::Error("could not delete the stored language code " + m_storeFile + ": " +
                             ec.message());
    return !ec;
}

std::string Localization::TableFor(std::string_view code) {
    if (code == "zh-TW" || code == "en") return std::string(code);
    if (code == "ja" || code == "jp") return "ja";
    return "zh";
}

const std::map<std::string, std::string, std::less<>>& Localization::Table(const std::string& tableCode) {
    auto it = m_tables.find(tableCode);
    if (it != m_tables.end()) return it->second;
    // The entry is made before the file is opened: a table that fails to load stays as an empty
    // one, is logged once, and its keys translate to themselves.
    auto& table = m_tables[tableCode];
    std::string path = m_folder + "/" + tableCode + ".json";
    std::ifstream in(path);
    if (!in) {
        platform::Log::Error("missing translation table " + path);
        return table;
    }
    // With exceptions turned off, broken JSON comes back as a discarded value, which the is_object
    // test below rejects.
    auto doc = nlohmann::json::parse(in, nullptr, false);
    if (!doc.is_object()) {
        platform::Log::Error("unreadable translation table " + path);
        return table;
    }
    for (auto& [key, value] : doc.items())
        if (value.is_string()) table[key] = value.get<std::string>();
    return table;
}

std::string Localization::Translate(std::string_view key) {
    const auto& table = Table(TableFor(currentCode()));
    auto it = table.find(key);
    return it == table.end() ? std::string(key) : it->second;
}

bool Localization::HasKey(std::string_view code, std::string_view key) {
    const auto& table = Table(TableFor(code));
    return table.find(key) != table.end();
}
