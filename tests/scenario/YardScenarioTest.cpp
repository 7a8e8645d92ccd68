/*
 * Plays two days in the yard within one headless run and checks the counts twice: with yard-expect
 * lines while the app is running, and in the JSON stores once it has ended. The script moves the
 * app's clock, so the day changes without waiting. The fixed seed and start time keep the run
 * repeatable.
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
    // Unreadable or missing files give a discarded value rather than an exception, which the
    // is_object() checks below catch.
    return nlohmann::json::parse(text.str(), nullptr, false);
}

// Ten plays a day: the eleventh tap is refused, and a start on the next day counts afresh. The
// night's minutes, replayed at that start, took the cat on its 20:00 walk: it plays again once its
// gift is taken.
TEST(ScenarioHeadless, TheYardAllowsTenPlaysADayAndCountsAgainTheNextDay) {
    TempFolder dir;
    // Eleven yard-play lines leave plays and love at 10, so the refused one adds to neither. On
    // the second day a play before yard-gift leaves the count at 0, and the one after it makes it
    // 1.
    std::string script = dir.Write("yard.script",
                                   "waitfor Canvas/Always/FunctionButtonPanel 15\n"
                                   "yard\n"
                                   "award 1401\n"
                                   "yard-wash 1\n"
                                   "yard-play 1\nyard-play 1\nyard-play 1\nyard-play 1\nyard-play 1\n"
                                   "yard-play 1\nyard-play 1\nyard-play 1\nyard-play 1\nyard-play 1\n"
                                   "yard-play 1\n"
                                   "yard-expect 1 plays 10\n"
                                   "yard-expect 1 love 10\n"
                                   "clock 2024-05-02 09:00\n"
                                   "language zh\n"
                                   "waitfor Canvas/Always/FunctionButtonPanel 15\n"
                                   "yard\n"
                                   "yard-expect 1 plays 0\n"
                                   "yard-expect 1 back 1\n"
                                   "yard-play 1\n"
                                   "yard-expect 1 plays 0\n"
                                   "yard-gift 1\n"
                                   "yard-play 1\n"
                                   "yard-expect 1 plays 1\n"
                                   "quit\n");
    auto data = dir.path() / "data";
    AppRun run = RunApp({"--headless", "--script", script, "--data-dir", data.string(), "--seed", "1",
                         "--clock", "2024-05-01 09:00"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto yard = ReadJson(data / "Data" / "YardData.json");
    ASSERT_TRUE(yard.is_object());
    EXPECT_EQ(yard["currentScene"], 1);
    // The first ten characters are the date part, so the time of day does not matter.
    EXPECT_EQ(yard["animalPlayTime"].get<std::string>().substr(0, 10), "2024-05-02");
    auto profile = ReadJson(data / "Data" / "UserInfo.json");
    ASSERT_TRUE(profile.is_object());
    EXPECT_EQ(profile["unlockAnimals"][0]["playCount"], 1);
    // Love carries over while the play count starts again: 10 from the first day plus 1 from the
    // second.
    EXPECT_EQ(profile["unlockAnimals"][0]["love"], 11);
}

}  // namespace
}  // namespace scenario
