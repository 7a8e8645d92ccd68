/*
 * Checks the key-value store by writing through one Preferences object and reading through a
 * second one on the same path, so the assertions see what reached the file and not just memory.
 * The fixture supplies a fresh folder, a path inside it and a log recorder. Where a test uses
 * nested scopes, the first object has to be gone before the next opens the file, because closing
 * it is what the test relies on for writing.
 */
#include "platform/services/Preferences.h"

#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"
#include "platform/services/TempFolder.h"

namespace platform {
namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // Clock::Set is a static call, so a pinned time would carry over into later tests unless the
    // system clock is put back here.
    void TearDown() override { Clock::UseSystem(); }

    // Must stay declared before path, whose initializer calls dir.File.
    test::TempFolder dir;
    std::string path{dir.File("prefs.json")};
    RecordingLog log;
};

TEST_F(PreferencesTest, ValuesSurviveSaveAndReloadWithTheirTypes) {
    {
        Preferences prefs(path);
        prefs.SetInt("coins", 1250);
        prefs.SetInt("negative", -7);
        prefs.SetFloat("volume", 0.35f);
        // Non-ASCII text and embedded quotes must come through encoding and escaping unchanged.
        prefs.SetString("name", "小明 \"quoted\"");
        EXPECT_TRUE(prefs.Save());
    }
    Preferences again(path);
    EXPECT_EQ(again.GetInt("coins"), 1250);
    EXPECT_EQ(again.GetInt("negative"), -7);
    // Compared exactly: the float's text form has to parse back to the same value.
    EXPECT_EQ(again.GetFloat("volume"), 0.35f);
    EXPECT_EQ(again.GetString("name"), "小明 \"quoted\"");
    // A missing key or one of another type answers the caller's default.
    EXPECT_EQ(again.GetInt("absent", 42), 42);
    // No conversion between number types: 0.35 read as an int answers 9, not a truncated 0.
    EXPECT_EQ(again.GetInt("volume", 9), 9);
    EXPECT_EQ(again.GetFloat("coins", 2.5f), 2.5f);
    EXPECT_EQ(again.GetString("coins", "none"), "none");
}

TEST_F(PreferencesTest, DeletionsArePersisted) {
    {
        // Save is not called in this test; changes must be on disk once the object leaves its
        // scope.
        Preferences prefs(path);
        for (const char* key : {"a", "b", "c"}) prefs.SetInt(key, 1);
        prefs.DeleteKey("b");
        EXPECT_TRUE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("b"));
    }
    {
        Preferences prefs(path);
        EXPECT_TRUE(prefs.HasKey("a"));
        EXPECT_FALSE(prefs.HasKey("b"));
        EXPECT_TRUE(prefs.HasKey("c"));
        prefs.DeleteAll();
        EXPECT_FALSE(prefs.HasKey("a"));
    }
    Preferences prefs(path);
    EXPECT_FALSE(prefs.HasKey("a"));
    EXPECT_FALSE(prefs.HasKey("c"));
}

TEST_F(PreferencesTest, DamagedFileIsMovedAsideAndTheStoreStartsEmpty) {
    // Fixes the suffix of the moved file: 2025-01-02 03:04:05 becomes 20250102030405.
    Clock::Set(DateTime::Make(2025, 1, 2, 3, 4, 5));
    // A truncated object, valid JSON whose root is not an object, and a file with no content.
    const char* damaged[] = {"{\"coins\": 12", "[1, 2]", ""};
    for (const char* bytes : damaged) {
        SCOPED_TRACE(bytes);
        // One folder per case, since the pinned clock gives all three the same name for the moved
        // file.
        test::TempFolder folder;
        folder.Put("prefs.json", bytes);
        RecordingLog lines;
        Preferences prefs(folder.File("prefs.json"));
        EXPECT_FALSE(prefs.HasKey("coins"));
        EXPECT_EQ(folder.Get("prefs.json.bad-20250102030405"), bytes);
        EXPECT_TRUE(lines.Contains(LogLevel::Error, "damaged"));

        prefs.SetInt("coins", 3);
        EXPECT_TRUE(prefs.Save());
        EXPECT_EQ(Preferences(folder.File("prefs.json")).GetInt("coins"), 3);
    }
}

TEST_F(PreferencesTest, UnreadableValuesAreSkippedOthersKept) {
    // A list, a number above the 2147483647 that fits a 32-bit int, and a boolean are each dropped
    // on their own.
    dir.Put("prefs.json", R"({"ok": 5, "list": [1], "big": 99999999999, "flag": true})");
    Preferences prefs(path);
    EXPECT_EQ(prefs.GetInt("ok"), 5);
    EXPECT_FALSE(prefs.HasKey("list"));
    EXPECT_FALSE(prefs.HasKey("big"));
    EXPECT_FALSE(prefs.HasKey("flag"));
    // Dropping single values does not count as damage to the file.
    EXPECT_FALSE(log.Contains(LogLevel::Error, "damaged"));
}

TEST_F(PreferencesTest, FailedSaveReportsAndKeepsTheChangesForTheNextTry) {
    // A regular file named like the parent folder makes creating that folder impossible.
    dir.Put("blocked", "a file where the folder should be");
    Preferences prefs(dir.File("blocked/prefs.json"));
    prefs.SetInt("coins", 1);
    EXPECT_FALSE(prefs.Save());
    EXPECT_EQ(prefs.GetInt("coins"), 1);
}

TEST_F(PreferencesTest, RuntimeStoreLivesInTheDataFolderAndSavesAtTheEnd) {
    Application::SetDataPath(dir.path());
    {
        Runtime runtime;
        // Not saved explicitly; the end of the Runtime's scope has to write it.
        Preferences::Get().SetInt("launches", 3);
        EXPECT_EQ(&Preferences::Get(), &Preferences::Get());
    }
    {
        // A new Runtime must read the value back from the file.
        Runtime runtime;
        EXPECT_EQ(Preferences::Get().GetInt("launches"), 3);
        EXPECT_EQ(Preferences::Get().filePath(), dir.File("prefs.json"));
    }
    Application::SetDataPath("");
}

}  // namespace
}  // namespace platform
