#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

enum class PlatformKind { Android, IPhone, Desktop };

// Languages as phone systems report them. Chinese is reported only when the variant is unknown.
enum class SystemLanguage {
    Afrikaans,
    Arabic,
    Basque,
    Belarusian,
    Bulgarian,
    Catalan,
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Czech,
    Danish,
    Dutch,
    English,
    Estonian,
    Faroese,
    Finnish,
    French,
    German,
    Greek,
    Hebrew,
    Hindi,
    Hungarian,
    Icelandic,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Latvian,
    Lithuanian,
    Norwegian,
    Polish,
    Portuguese,
    Romanian,
    Russian,
    SerboCroatian,
    Slovak,
    Slovenian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
    Unknown,
};

// The process as the phone sees it: identity, data folder, build kind, platform and language.
class Application {
public:
    // The data folder's name until the application names its own.
    static constexpr std::string_view kDefaultFolderName{"app"};

    // Who the application is; its start-up hands this over through the host's options.
    static void SetIdentity(std::string identifier, std::string folderName);
    static std::string identifier();

    // Where the application keeps its files; created when missing. `$XDG_DATA_HOME/<folder name>`,
    // else `~/.local/share/<folder name>`, unless SetDataPath chose another folder.
    static std::string persistentDataPath();
    // `persistentDataPath()/name`.
    static std::string DataFile(std::string_view name);
    // An empty path returns to the default; a relative one is taken from the working directory.
    static void SetDataPath(std::string path);

    // Asks the current runtime to stop after this frame.
    static void Quit();

    static bool isDebugBuild();
    static PlatformKind platform() { return PlatformKind::Desktop; }
    // The phone model ("iPhone11,8"); empty on a desktop unless `--device-model` names one. A
    // runtime's end forgets it.
    static std::string deviceModel();
    static void SetDeviceModel(std::string model);

    // From LANGUAGE, LC_ALL, LC_MESSAGES, LANG (first one set); English when none is known.
    static SystemLanguage systemLanguage();
    // Tests and `--lang` pin the answer; std::nullopt reads the locale again.
    static void SetSystemLanguage(std::optional<SystemLanguage> language);
    // "zh_TW.UTF-8", "ja", "pt_BR@euro"...; English for an empty or unknown value.
    static SystemLanguage LanguageFromLocale(std::string_view locale);
};

}  // namespace platform
