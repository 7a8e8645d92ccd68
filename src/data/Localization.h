#pragma once

#include <map>
#include <string>
#include <string_view>

// The translation tables and the remembered language: one JSON object of key → text per language
// in a folder ("zh.json", "zh-TW.json", "en.json", "ja.json"), and the current code kept in a small
// file in the data folder so it survives restarts.
class Localization {
public:
    static Localization& Get();

    void SetTableFolder(std::string folder);
    // Where the current code is remembered; empty keeps it in memory only.
    void SetStoreFile(std::string path);

    // Empty until a code is set or read from the store.
    const std::string& currentCode();
    void SetCurrentCode(const std::string& code);
    // Deletes the remembered code, as clearing the user's data does: this run keeps its language,
    // the next start chooses one as on a first run. False (logged) when the file stays.
    bool ForgetStoredCode();
    // The text of `key` in the current language; the key itself when it has no translation.
    std::string Translate(std::string_view key);
    bool HasKey(std::string_view code, std::string_view key);
    // The table file a code reads ("jp" is Japanese; unknown codes read Simplified Chinese).
    static std::string TableFor(std::string_view code);

private:
    const std::map<std::string, std::string, std::less<>>& Table(const std::string& tableCode);
    void LoadStoredCode();

    std::string m_folder;
    std::string m_storeFile;
    std::string m_code;
    bool m_storeRead{false};
    std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> m_tables;
};
