/*
 * Runs the app without a window on small scripts and checks it from outside, through exit codes,
 * printed messages, screenshots and dumped node rectangles. A run that goes well ends with 0, a
 * script that fails or cannot be read with 1, and a malformed command line with 2. The files a run
 * leaves are read after its process has ended.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/render/ImageCodec.h"
#include "scenario/AppProcess.h"

namespace scenario {
namespace {

// How many pixels of two same-sized pictures differ.
int DifferingPixels(const platform::Texture2D& a, const platform::Texture2D& b) {
    // The loops take their bounds from `a` alone, so both sizes must match; the caller asserts
    // that first.
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (!(a.GetPixel(x, y) == b.GetPixel(x, y))) ++count;
    return count;
}

TEST(ScenarioHeadless, StartUpShootsTheMainSceneBeforeAndAfterTheQuitQuestion) {
    TempFolder dir;
    std::string script = dir.Write("tour.script",
                                   "waitfor Canvas/Always/FunctionButtonPanel 15\n"
                                   "wait 0.5\n"
                                   "shot before\n"
                                   "key Escape\n"
                                   "wait 0.5\n"
                                   "expect-file prefs.json\n"
                                   "shot after\n"
                                   "quit\n");
    auto shots = dir.path() / "shots";
    AppRun run = RunApp({"--headless", "--script", script, "--data-dir", (dir.path() / "data").string(),
                         "--shots", shots.string(), "--seed", "1", "--clock", "2024-05-01 09:00"});
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto before = platform::ImageCodec::LoadFile((shots / "before.png").string());
    auto after = platform::ImageCodec::LoadFile((shots / "after.png").string());
    ASSERT_TRUE(before && after);
    EXPECT_EQ(before->width(), 1080);
    EXPECT_EQ(before->height(), 1920);
    ASSERT_EQ(after->width(), before->width());
    ASSERT_EQ(after->height(), before->height());
    int changed = DifferingPixels(*before, *after);
    // 1000 is a small part of the 1080 x 1920 = 2,073,600 pixels, yet more than a few stray ones
    // would give.
    EXPECT_GT(changed, 1000) << "the question box came up";
    EXPECT_TRUE(std::filesystem::is_regular_file(dir.path() / "data" / "prefs.json"));
}

TEST(ScenarioHeadless, TheScreenSizeAndPhoneModelComeFromTheCommandLine) {
    struct Case {
        const char* size;
        const char* model;
        int width, height;
        // Each rectangle is x, y, width, height. At 1440x1080 the height 1080 becomes 1920 units,
        // a factor of 16/9, so the width is 1440 * 16/9 = 2560. At 1080x2340 the width already is
        // 1080 units, so the height stays 2340. The phone model takes 50 units off Main at both
        // ends, 2340 - 2 * 50 = 2240, while the canvas keeps its full size.
        std::vector<float> canvas, main;  // in canvas units
    } cases[] = {
        {"1440x1080", "", 1440, 1080, {0, 0, 2560, 1920}, {0, 0, 2560, 1920}},  // fitted by height
        {"1080x2340", "", 1080, 2340, {0, 0, 1080, 2340}, {0, 0, 1080, 2340}},  // by width
        {"1080x2340", "iPhone11,8", 1080, 2340, {0, 0, 1080, 2340}, {0, 50, 1080, 2240}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.size) + " " + c.model);
        // A new folder per case keeps one case's saved data and shots out of the next.
        TempFolder dir;
        std::string script = dir.Write("size.script",
                                       "waitfor Canvas/Always/FunctionButtonPanel 15\n"
                                       "frames 31\n"
                                       "dump tree.json\n"
                                       "shot screen\n"
                                       "quit\n");
        auto shots = dir.path() / "shots";
        std::vector<std::string> args{"--headless",
                                      "--size",
                                      c.size,
                                      "--script",
                                      script,
                                      "--data-dir",
                                      (dir.path() / "data").string(),
                                      "--shots",
                                      shots.string()};
        // An empty model leaves the option out altogether.
        if (*c.model) args.insert(args.end(), {"--device-model", c.model});
        AppRun run = RunApp(args);
        ASSERT_EQ(run.exitCode, 0) << run.output;
        auto shot = platform::ImageCodec::LoadFile((shots / "screen.png").string());
        ASSERT_TRUE(shot);
        EXPECT_EQ(shot->width(), c.width);
        EXPECT_EQ(shot->height(), c.height);
        // The script's dump lands in the shots folder, beside the screenshot.
        EXPECT_EQ(DumpedRect(shots / "tree.json", "Canvas"), c.canvas);
        EXPECT_EQ(DumpedRect(shots / "tree.json", "Canvas/Main"), c.main);
    }
}

TEST(ScenarioHeadless, FailingLineExitsOneNamingTheLine) {
    TempFolder dir;
    std::string script = dir.Write("broken.script",
                                   "# waits, then looks for a node that is not there\n"
                                   "frames 2\n"
                                   "expect-active Canvas/NoSuchPanel\n"
                                   "quit\n");
    AppRun run = RunApp({"--headless", "--script", script, "--data-dir", (dir.path() / "data").string()});
    EXPECT_EQ(run.exitCode, 1) << run.output;
    EXPECT_NE(
        run.output.find(script + ":3: expect-active Canvas/NoSuchPanel: no node at 'Canvas/NoSuchPanel'"),
        std::string::npos)
        << run.output;
}

TEST(ScenarioHeadless, BadScriptOrCommandLineFailsBeforeRunning) {
    TempFolder dir;
    std::string script = dir.Write("typo.script", "frames 1\nwiat 2\n");
    AppRun typo = RunApp({"--headless", "--script", script});
    EXPECT_EQ(typo.exitCode, 1);
    EXPECT_NE(typo.output.find(script + ":2: unknown command 'wiat'"), std::string::npos) << typo.output;

    AppRun missing = RunApp({"--headless", "--script", (dir.path() / "none.script").string()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_NE(missing.output.find("none.script: cannot read the script"), std::string::npos)
        << missing.output;

    // "many" is no number, so the command line itself is refused, with an exit code of its own.
    AppRun usage = RunApp({"--headless", "--seed", "many"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.output.find("usage: app"), std::string::npos) << usage.output;
}

TEST(ScenarioHeadless, ScriptThatEndsOrQuitsExitsZero) {
    TempFolder dir;
    // The second text has a line after quit that would fail if it ran, so a zero exit shows that
    // quit stops the script; the first simply runs out of lines.
    for (std::string text : {"frames 3\n", "wait 0.5\nquit\nexpect-active Nowhere\n"}) {
        std::string script = dir.Write("ok.script", text);
        AppRun run = RunApp({"--headless", "--script", script, "--step", "0.05"});
        EXPECT_EQ(run.exitCode, 0) << text << run.output;
    }
}

}  // namespace
}  // namespace scenario
