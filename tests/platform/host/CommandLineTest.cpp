/*
 * Feeds argument lists to CommandLine::Parse and checks either the options it fills in or the
 * error text it leaves. A successful parse returns a value and a refused one returns nothing, so
 * tests look at the result before dereferencing it. Arguments are layered over a starting
 * HostOptions: the plain defaults through ParseArgs, or the application's own values when those
 * are passed in.
 */
#include "platform/host/CommandLine.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform {
namespace {

std::optional<HostOptions> ParseArgs(std::vector<std::string_view> args, std::string& error) {
    return CommandLine::Parse(args, error);
}

TEST(HostCommandLine, DefaultsWithoutArguments) {
    std::string error;
    auto options = ParseArgs({}, error);
    ASSERT_TRUE(options);
    EXPECT_FALSE(options->headless);
    EXPECT_TRUE(options->scriptPath.empty());
    EXPECT_FALSE(options->seed);
    EXPECT_FALSE(options->clock);
    // A sixty-fourth of a second is exact in binary, so 64 steps add up to exactly 1 with no
    // rounding drift.
    EXPECT_DOUBLE_EQ(options->step, 1.0 / 64.0);
}

TEST(HostCommandLine, ReadsEveryOptionInBothForms) {
    std::string error;
    // The list mixes --name=value with a name followed by its value as the next argument. The
    // clock's date and time form one argument, space included, and the comma in the device model
    // does not split it.
    auto options = ParseArgs(
        {"--headless", "--script", "demo/tour.script", "--data-dir=out/data", "--shots", "out/shots",
         "--lang", "zh-TW", "--gallery=photos", "--seed=42", "--clock", "2024-02-29 23:59:30", "--step",
         "0.02", "--size", "1440x1080", "--device-model=iPhone11,8"},
        error);
    ASSERT_TRUE(options) << error;
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->scriptPath, "demo/tour.script");
    EXPECT_EQ(options->dataDir, "out/data");
    EXPECT_EQ(options->shotsDir, "out/shots");
    EXPECT_EQ(options->language, "zh-TW");
    EXPECT_EQ(options->galleryDir, "photos");
    EXPECT_EQ(options->seed, 42u);
    ASSERT_TRUE(options->clock);
    EXPECT_EQ(*options->clock, DateTime::Make(2024, 2, 29, 23, 59, 30));
    EXPECT_DOUBLE_EQ(options->step, 0.02);
    EXPECT_EQ(options->width, 1440);
    EXPECT_EQ(options->height, 1080);
    EXPECT_EQ(options->deviceModel, "iPhone11,8");
}

TEST(HostCommandLine, ArgumentsAddToTheApplicationsOwnOptions) {
    HostOptions application;
    application.identifier = "org.example.viewer";
    application.dataFolderName = "viewer";
    application.windowTitle = "Viewer";
    // Differs from the default of 1/64, so the check below shows that a missing --step leaves this
    // value alone.
    application.step = 0.5;
    std::string error;
    std::vector<std::string_view> args{"--headless", "--data-dir", "out/data"};
    auto options = CommandLine::Parse(args, error, application);
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->identifier, "org.example.viewer");
    EXPECT_EQ(options->dataFolderName, "viewer");
    EXPECT_EQ(options->windowTitle, "Viewer");
    EXPECT_DOUBLE_EQ(options->step, 0.5);
    EXPECT_TRUE(options->headless);
    EXPECT_EQ(options->dataDir, "out/data");
}

TEST(HostCommandLine, RejectsBadArgumentsNamingThem) {
    struct Case {
        std::vector<std::string_view> args;
        std::string fragment;
    };
    // Many of these are near misses: 29 February exists in 2024 but not in 2023, a date needs a
    // time beside it, and a size needs both sides, above zero and within a limit that 99999
    // exceeds.
    const Case cases[] = {
        {{"--window"}, "--window"},
        {{"--script"}, "--script needs a value"},
        {{"--seed", "-3"}, "-3"},
        {{"--seed", "12x"}, "12x"},
        {{"--clock", "2023-02-29 10:00"}, "2023-02-29 10:00"},
        {{"--clock", "2024-01-01"}, "2024-01-01"},
        {{"--step", "0"}, "--step"},
        {{"--step", "fast"}, "fast"},
        {{"--data-dir="}, "--data-dir"},
        {{"--size", "1080"}, "1080"},
        {{"--size", "0x1920"}, "0x1920"},
        {{"--size", "1080x-5"}, "1080x-5"},
        {{"--size", "99999x1"}, "99999x1"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseArgs(c.args, error)) << c.fragment;
        EXPECT_NE(error.find(c.fragment), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace platform
