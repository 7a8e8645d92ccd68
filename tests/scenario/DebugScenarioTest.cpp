/*
 * Drives the app's debug console from outside: a script is written to a temporary folder, the app
 * runs it as a headless process, and the test judges the exit code, the output and the JSON stores
 * left on disk. Some checks happen inside the script while the app is alive. The stores are read
 * after it has ended, so they show what was really saved.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "scenario/AppProcess.h"

namespace scenario {
namespace {

nlohmann::json ReadJson(const std::filesystem::path& path) {
    std::ifstream file(path);
    std::stringstream text;
    text << file.rdbuf();
    // With exceptions off, bad text gives a discarded value instead of a throw. A missing file
    // reads as empty text and ends the same way, so callers check is_object() before they look up
    // keys.
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// The debug build's console, opened from the settings tab once the first run's tour is paged through: coins
// +1000 and the animals sent out, both in the stores the run leaves.
TEST(ScenarioHeadless, TheDebugConsoleGrantsCoinsAndSendsTheAnimalsOut) {
    TempFolder dir;
    // Coins go from 0 to 1000 with DebugAddCoin, then to 1500: AwardId 3 is set first and
    // DebugGetReward adds 500 for it.
    std::string script =
        dir.Write("debug.script",
                  "waitfor Canvas/Always/FunctionButtonPanel 15\n"
                  "tap Canvas/Tutorial/TutorialAccountPanel/Step1/GuideNode/Guide/NextButton\n"
                  "wait 0.3\n"
                  "tap Canvas/Tutorial/TutorialAccountPanel/Step2/GuideNode/Guide/NextButton\n"
                  "wait 0.3\n"
                  "tap Canvas/Tutorial/TutorialAccountPanel/Step3/GuideNode/Guide/NextButton\n"
                  "wait 0.3\n"
                  "tap Canvas/Tutorial/TutorialAccountPanel/Step4/GuideNode/Guide/NextButton\n"
                  "wait 0.3\n"
                  "tap Canvas/Tutorial/TutorialAccountPanel/Step5/GuideNode/Guide/NextButton\n"
                  "wait 0.3\n"
                  "tap Canvas/Always/FunctionButtonPanel/Buttons/SettingButton\n"
                  "wait 0.5\n"
                  "tap Canvas/Main/SettingsPanel/Body/List/Content/Debug\n"
                  "expect-active DebugConsole/Options/DebugAddCoin\n"
                  "expect-coins 0\n"
                  "debug DebugAddCoin\n"
                  "expect-coins 1000\n"
                  "debug DebugAnimalOut\n"
                  "yard-expect 1 out 1\n"
                  "debug AwardId 3\n"
                  "debug DebugGetReward\n"
                  "expect-coins 1500\n"
                  "quit\n");
    auto data = dir.path() / "data";
    AppRun run = RunApp({"--headless", "--script", script, "--data-dir", data.string(), "--seed", "1",
                         "--clock", "2024-05-01 09:00"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto profile = ReadJson(data / "Data" / "UserInfo.json");
    ASSERT_TRUE(profile.is_object());
    EXPECT_EQ(profile["coin"], 1500);
    auto yard = ReadJson(data / "Data" / "YardData.json");
    ASSERT_TRUE(yard.is_object());
    // The size is asserted first because the next line indexes element 0.
    ASSERT_EQ(yard["outAnimals"].size(), 1u);
    EXPECT_EQ(yard["outAnimals"][0]["id"], 1);
}

// A name the console does not list, or a value that is no number, ends the run with a failure.
TEST(ScenarioHeadless, AnUnknownDebugOptionFailsTheScript) {
    TempFolder dir;
    // The third line passes a value to an option that the test above uses without one. The quit
    // after it would end the run with zero had the line been accepted.
    for (const char* line : {"debug NoSuchOption\n", "debug AwardId many\n", "debug DebugAddCoin 3\n"}) {
        std::string script = dir.Write(
            "bad.script", std::string("waitfor Canvas/Always/FunctionButtonPanel 15\n") + line + "quit\n");
        AppRun run = RunApp({"--headless", "--script", script, "--data-dir", (dir.path() / "data").string()});
        EXPECT_EQ(run.exitCode, 1) << line << run.output;
        EXPECT_NE(run.output.find("debug: "), std::string::npos) << line << run.output;
    }
}

}  // namespace
}  // namespace scenario
