/*
 * Answers questions about the running process from one mutex-guarded State and the environment.
 * Values set by the host win: SetDataPath over the XDG and HOME folders, SetSystemLanguage over
 * the locale variables. The default data path is worked out anew at each request, so a folder name
 * given to SetIdentity counts from the next call on, and paths handed out earlier do not follow
 * it.
 */
#include "platform/services/Application.h"

#include <pwd.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <utility>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

// The mutex guards every field. An empty dataPath or language means "work it out from the
// environment".
struct State {
    std::mutex mutex;
    std::string identifier;
    std::string folderName;
    std::string dataPath;
    // The last folder that was created successfully; persistentDataPath skips the disk while its
    // path still equals this one.
    std::string createdPath;
    std::optional<SystemLanguage> language;
    std::string deviceModel;
};

// A function-local static is built on first use, so code running during static initialisation can
// call in at any time.
State& GetState() {
    static State state;
    return state;
}

// Only the device model is cleared here; identity, data path and pinned language outlive the
// runtime.
[[maybe_unused]] const bool kDeviceModelReset = Runtime::AddReset([] { Application::SetDeviceModel({}); });

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// Called with the state locked.
std::string DefaultDataPath(const State& s) {
    // With the folder name "notes" and HOME=/home/me the result is /home/me/.local/share/notes; an
    // absolute XDG_DATA_HOME=/data gives /data/notes instead.
    std::string folder = s.folderName.empty() ? std::string(Application::kDefaultFolderName) : s.folderName;
    std::string xdg = Environment("XDG_DATA_HOME");
    // The base directory rules ignore relative values.
    if (!xdg.empty() && xdg.front() == '/') return xdg + "/" + folder;
    std::string home = Environment("HOME");
    // An unset HOME is looked up in the password database. getpwuid returns shared static storage,
    // and the state lock keeps calls from here from overlapping.
    if (home.empty())
        if (const passwd* pw = ::getpwuid(::getuid()); pw && pw->pw_dir) home = pw->pw_dir;
    // Without any home folder the path stays relative, and so depends on the working directory.
    if (home.empty()) return folder;
    return home + "/.local/share/" + folder;
}

// Changes ASCII letters only, so the result does not depend on the C locale as tolower would.
std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

// Expects the part after "zh_" already lower-cased and with underscores. An empty rest, from a
// bare "zh", ends as simplified.
SystemLanguage ChineseVariant(std::string_view rest) {
    // Script subtags win over regions ("zh_Hant_CN" is still traditional).
    if (rest.find("hant") != std::string_view::npos) return SystemLanguage::ChineseTraditional;
    if (rest.find("hans") != std::string_view::npos) return SystemLanguage::ChineseSimplified;
    // The region must be a whole subtag: "hk" and "hk_x" match, "hkx" does not.
    for (std::string_view region : {"tw", "hk", "mo"})
        if (rest == region || rest.starts_with(std::string(region) + "_"))
            return SystemLanguage::ChineseTraditional;
    return SystemLanguage::ChineseSimplified;
}

}  // namespace

void Application::SetIdentity(std::string identifier, std::string folderName) {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.identifier = std::move(identifier);
    s.folderName = std::move(folderName);
}

std::string Application::identifier() {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.identifier;
}

std::string Application::persistentDataPath() {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    std::string path = s.dataPath.empty() ? DefaultDataPath(s) : s.dataPath;
    // A failed creation leaves createdPath as it was, so the next call tries again. The path is
    // returned either way, and the caller's own file access then shows the failure.
    if (s.createdPath != path) {
        std::error_code ec;
        std::filesystem::create_directories(path, ec);
        if (ec)
            Log::Error("Application: cannot create the data folder " + path + ": " + ec.message());
        else
            s.createdPath = path;
    }
    return path;
}

std::string Application::DataFile(std::string_view name) {
    return persistentDataPath() + "/" + std::string(name);
}

void Application::SetDataPath(std::string path) {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    // Absolute, so that nothing that later works on the folder depends on the working directory.
    if (!path.empty()) {
        std::error_code ec;
        // From the working directory /srv, "data/./x/" becomes "/srv/data/x/" and the loop below
        // drops the last slash; a lone "/" stays. If no absolute path can be formed, the given one
        // is kept.
        auto absolute = std::filesystem::absolute(path, ec);
        if (!ec) path = absolute.lexically_normal().string();
    }
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    s.dataPath = std::move(path);
    // Forces the next persistentDataPath to create the folder, even when the same path was set
    // again.
    s.createdPath.clear();
}

void Application::Quit() {
    // Does nothing when no runtime exists, for example before start-up.
    if (Runtime::HasCurrent()) Runtime::Current().RequestQuit();
}

bool Application::isDebugBuild() {
#ifdef APP_DEBUG_BUILD
    return true;
#else
    return false;
#endif
}

SystemLanguage Application::systemLanguage() {
    {
        // The inner block releases the lock before the environment is read.
        auto& s = GetState();
        std::lock_guard lock(s.mutex);
        if (s.language) return *s.language;
    }
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        // The first value that is not empty decides, even if its language is unknown: LANG=C gives
        // English. A LANGUAGE of ":en" is cut to nothing, and the next variable is tried.
        std::string value = Environment(name);
        // LANGUAGE is a priority list: "zh_TW:en".
        if (auto colon = value.find(':'); colon != std::string::npos) value.resize(colon);
        if (!value.empty()) return LanguageFromLocale(value);
    }
    return SystemLanguage::English;
}

std::string Application::deviceModel() {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    return s.deviceModel;
}

void Application::SetDeviceModel(std::string model) {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.deviceModel = std::move(model);
}

void Application::SetSystemLanguage(std::optional<SystemLanguage> language) {
    auto& s = GetState();
    std::lock_guard lock(s.mutex);
    s.language = language;
}

// "pt_BR.UTF-8" is cut to "pt_BR", lowered to "pt_br" and split into code "pt" and rest "br"; the
// table then gives Portuguese.
SystemLanguage Application::LanguageFromLocale(std::string_view locale) {
    std::string tag = Lower(locale.substr(0, locale.find_first_of(".@")));
    for (char& c : tag)
        if (c == '-') c = '_';
    // Both views point into tag, which must not change from here on.
    std::string_view code(tag);
    std::string_view rest;
    if (auto sep = code.find('_'); sep != std::string_view::npos) {
        rest = code.substr(sep + 1);
        code = code.substr(0, sep);
    }
    // Chinese alone needs the rest of the tag, so it is settled before the table, which has no
    // "zh" entry.
    if (code == "zh") return ChineseVariant(rest);

    using L = SystemLanguage;
    // The size must equal the number of entries. A larger one would add entries with an empty
    // code, and an empty locale would match them as the enum's first value instead of falling
    // through to English. Older codes such as "iw" and "in" sit beside "he" and "id".
    static constexpr std::array<std::pair<std::string_view, L>, 46> kCodes{{
        {"af", L::Afrikaans},     {"ar", L::Arabic},        {"eu", L::Basque},     {"be", L::Belarusian},
        {"bg", L::Bulgarian},     {"ca", L::Catalan},       {"cs", L::Czech},      {"da", L::Danish},
        {"nl", L::Dutch},         {"en", L::English},       {"et", L::Estonian},   {"fo", L::Faroese},
        {"fi", L::Finnish},       {"fr", L::French},        {"de", L::German},     {"el", L::Greek},
        {"he", L::Hebrew},        {"iw", L::Hebrew},        {"hi", L::Hindi},      {"hu", L::Hungarian},
        {"is", L::Icelandic},     {"id", L::Indonesian},    {"in", L::Indonesian}, {"it", L::Italian},
        {"ja", L::Japanese},      {"ko", L::Korean},        {"lv", L::Latvian},    {"lt", L::Lithuanian},
        {"no", L::Norwegian},     {"nb", L::Norwegian},     {"nn", L::Norwegian},  {"pl", L::Polish},
        {"pt", L::Portuguese},    {"ro", L::Romanian},      {"ru", L::Russian},    {"sh", L::SerboCroatian},
        {"sr", L::SerboCroatian}, {"hr", L::SerboCroatian}, {"sk", L::Slovak},     {"sl", L::Slovenian},
        {"es", L::Spanish},       {"sv", L::Swedish},       {"th", L::Thai},       {"tr", L::Turkish},
        {"uk", L::Ukrainian},     {"vi", L::Vietnamese},
    }};
    for (auto& [iso, language] : kCodes)
        if (code == iso) return language;
    return L::English;
}

}  // namespace platform
