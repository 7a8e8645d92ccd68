/*
 * Applies a filled HostOptions through HostEnvironment::Install and reads the effects back from
 * Random, Clock and Application, then checks the script settings derived from the same options.
 */
#include "platform/host/HostEnvironment.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/services/Application.h"

namespace platform {
namespace {

class HostEnvironmentTest : public ::testing::Test {
protected:
    // Clock and Application are reached through static calls and are not members of the fixture,
    // so these settings would otherwise carry into later tests in the same process.
    void TearDown() override {
        Clock::UseSystem();
        Application::SetDataPath("");
        Application::SetIdentity("", "");
        Application::SetSystemLanguage(std::nullopt);
        std::filesystem::remove_all(m_dataDir);
    }

    Runtime m_runtime;
    std::string m_dataDir{(std::filesystem::temp_directory_path() / "host-env-data").string()};
};

TEST_F(HostEnvironmentTest, CommandLineFixesSeedClockFolderAndLanguage) {
    HostOptions options;
    options.seed = 7;
    options.clock = DateTime::Make(2024, 6, 30, 23, 59, 59);
    options.dataDir = m_dataDir;
    options.language = "zh-TW";
    options.shotsDir = "shots";
    options.identifier = "org.example.viewer";
    options.deviceModel = "iPhone10,3";

    EXPECT_EQ(Application::deviceModel(), "") << "a desktop names no phone model";
    HostEnvironment::Install(options, m_runtime);
    std::vector<int> first;
    for (int i = 0; i < 8; ++i) first.push_back(Random::Range(0, 1000));
    // Installing again with the same seed must restart the sequence, so the next eight draws
    // repeat the first eight.
    HostEnvironment::Install(options, m_runtime);
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(Random::Range(0, 1000), first[static_cast<size_t>(i)]) << "draw " << i;

    // One second on from 30 June 23:59:59 carries through the minute, hour, day and month to 1
    // July 00:00:00.
    m_runtime.Tick(1.0);
    EXPECT_EQ(Clock::Now(), DateTime::Make(2024, 7, 1)) << "the set clock runs on with the frames";
    EXPECT_EQ(Application::systemLanguage(), SystemLanguage::ChineseTraditional);
    EXPECT_EQ(Application::persistentDataPath(), m_dataDir);
    EXPECT_EQ(Application::identifier(), "org.example.viewer");
    EXPECT_EQ(Application::deviceModel(), "iPhone10,3");

    ScriptSettings settings = HostEnvironment::Settings(options);
    EXPECT_EQ(settings.dataDir, m_dataDir);
    EXPECT_EQ(settings.shotsDir, "shots");
}

}  // namespace
}  // namespace platform
