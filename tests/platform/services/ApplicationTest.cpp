/*
 * Checks the process-wide state behind Application: identity, data folder, quit request and
 * language. That state and the environment variables it is derived from outlast a single test, so
 * tests change variables through SetEnv, which records the earlier values, and TearDown puts them
 * back and clears the overrides. Folders are made under a temporary directory.
 */
#include "platform/services/Application.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>

#include "platform/core/Runtime.h"
#include "platform/services/TempFolder.h"

namespace platform {
namespace {

// Saves and restores the variables a test changes, and the language and data folder overrides.
class ApplicationTest : public ::testing::Test {
protected:
    void SetEnv(const char* name, const char* value) {
        // Only the first change saves the old value; a second change of the same variable would
        // otherwise record the test's own value as the one to restore.
        if (!m_saved.contains(name)) {
            const char* old = std::getenv(name);
            // Copied into a string because the pointer from getenv may stop being valid once the
            // variable is changed. An empty optional means the variable was not set, which differs
            // from being set to nothing.
            m_saved[name] = old ? std::optional<std::string>(old) : std::nullopt;
        }
        if (value)
            ::setenv(name, value, 1);
        else
            ::unsetenv(name);
    }
    // Removes the four variables the language is read from, so the locale of the machine running
    // the test has no say.
    void ClearLocale() {
        for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) SetEnv(name, nullptr);
    }
    void TearDown() override {
        for (auto& [name, value] : m_saved)
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        Application::SetSystemLanguage(std::nullopt);
        Application::SetDataPath("");
        Application::SetIdentity("", "");
    }

    test::TempFolder dir;

private:
    std::map<std::string, std::optional<std::string>> m_saved;
};

TEST_F(ApplicationTest, IdentityAndBuild) {
    EXPECT_EQ(Application::identifier(), "");
    Application::SetIdentity("org.example.viewer", "viewer");
    EXPECT_EQ(Application::identifier(), "org.example.viewer");
    EXPECT_EQ(Application::platform(), PlatformKind::Desktop);
#ifdef APP_DEBUG_BUILD
    EXPECT_TRUE(Application::isDebugBuild());
#else
    EXPECT_FALSE(Application::isDebugBuild());
#endif
}

TEST_F(ApplicationTest, DataFolderFollowsTheBaseDirectoriesAndIsCreated) {
    SetEnv("XDG_DATA_HOME", dir.File("xdg").c_str());
    EXPECT_EQ(Application::persistentDataPath(), dir.File("xdg/app")) << "before the application names it";
    Application::SetIdentity("org.example.viewer", "viewer");
    EXPECT_EQ(Application::persistentDataPath(), dir.File("xdg/viewer"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("xdg/viewer")));

    // A relative XDG_DATA_HOME is invalid and ignored.
    SetEnv("XDG_DATA_HOME", "relative/path");
    // Points the fallback at the temporary folder, so the test does not create anything in the
    // real home directory.
    SetEnv("HOME", dir.File("home").c_str());
    EXPECT_EQ(Application::persistentDataPath(), dir.File("home/.local/share/viewer"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("home/.local/share/viewer")));

    // The trailing slash is dropped from the path that is reported.
    Application::SetDataPath(dir.File("chosen/"));
    EXPECT_EQ(Application::persistentDataPath(), dir.File("chosen"));
    EXPECT_EQ(Application::DataFile("prefs.json"), dir.File("chosen/prefs.json"));
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("chosen")));

    // The relative path is resolved when it is set, not when it is read: the working folder is
    // switched back before the check, and the result still lies under the temporary one. The dot
    // segment is removed as well, giving out/data.
    auto working = std::filesystem::current_path();
    std::filesystem::current_path(dir.path());
    Application::SetDataPath("out/./data");
    std::filesystem::current_path(working);
    EXPECT_EQ(Application::persistentDataPath(), dir.File("out/data"))
        << "absolute, whatever the working folder";
}

TEST_F(ApplicationTest, DataFolderIsRecreatedWhenRemovedBetweenRuns) {
    Application::SetDataPath(dir.File("data"));
    Application::persistentDataPath();
    std::filesystem::remove_all(dir.File("data"));
    // Setting the same folder again must lead to a new check of the disk, although the path itself
    // has not changed.
    Application::SetDataPath(dir.File("data"));
    Application::persistentDataPath();
    EXPECT_TRUE(std::filesystem::is_directory(dir.File("data")));
}

// The fixture has no runtime, so the one made here is the current one. Quitting leaves a request
// on it that can be read afterwards.
TEST_F(ApplicationTest, QuitAsksTheCurrentRuntimeToStop) {
    Runtime runtime;
    EXPECT_FALSE(runtime.quitRequested());
    Application::Quit();
    EXPECT_TRUE(runtime.quitRequested());
}

// A script tag outweighs the region: zh_HK is traditional, but zh_Hans_HK is simplified. Bare zh
// counts as simplified, hyphens work like underscores, endings after a dot or an @ are ignored,
// and unknown languages fall back to English.
TEST_F(ApplicationTest, LanguageFromLocaleValues) {
    using L = SystemLanguage;
    const std::pair<const char*, L> cases[] = {
        {"zh_CN.UTF-8", L::ChineseSimplified},
        {"zh_SG", L::ChineseSimplified},
        {"zh", L::ChineseSimplified},
        {"zh_TW.UTF-8", L::ChineseTraditional},
        {"zh_HK", L::ChineseTraditional},
        {"zh-Hant", L::ChineseTraditional},
        {"zh_Hans_HK", L::ChineseSimplified},
        {"ja_JP.UTF-8", L::Japanese},
        {"en_GB", L::English},
        {"ko_KR", L::Korean},
        {"fr_CA.ISO-8859-1", L::French},
        {"de_DE@euro", L::German},
        {"pt_BR", L::Portuguese},
        {"nb_NO", L::Norwegian},
        {"C", L::English},
        {"POSIX", L::English},
        {"", L::English},
        {"xx_YY", L::English},
    };
    for (auto& [locale, expected] : cases)
        EXPECT_EQ(Application::LanguageFromLocale(locale), expected) << locale;
}

// The variables are added from weakest to strongest while the earlier ones stay set, so each step
// shows the new one taking precedence.
TEST_F(ApplicationTest, SystemLanguageReadsTheFirstSetVariable) {
    ClearLocale();
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::English);
    SetEnv("LANG", "ja_JP.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Japanese);
    SetEnv("LC_MESSAGES", "ko_KR.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::Korean);
    SetEnv("LC_ALL", "fr_FR.UTF-8");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::French);
    // This variable may hold a list separated by colons, and its first entry decides.
    SetEnv("LANGUAGE", "zh_TW:en");
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);

    // An explicit choice beats all the variables, and clearing it makes them count again.
    Application::SetSystemLanguage(SystemLanguage::German);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::German);
    Application::SetSystemLanguage(std::nullopt);
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
}

}  // namespace
}  // namespace platform
