#include <gtest/gtest.h>
#include <unistd.h>

#include <string>

#include "platform/render/ImageCodec.h"
#include "scenario/AppProcess.h"

namespace scenario {
namespace {

// Other test runs on the machine may start X servers at the same moment: begin the search for a
// free display at a number of this process's own.
// SDL presents through its software renderer: the X server has no GPU, and Mesa's software GL
// driver, which SDL would load instead, is unloaded at exit with caches the leak checker can then
// no longer attribute to any library.
std::string XvfbRun() {
    return "env SDL_RENDER_DRIVER=software SDL_FRAMEBUFFER_ACCELERATION=0 xvfb-run -a -n " +
           std::to_string(100 + getpid() % 5000) + " -s '-screen 0 800x1000x24'";
}

// The window host in a real X server: events, frames in real time, presenting, a tap, a
// screenshot of the window's frame, and quitting.
TEST(ScenarioWindow, RunsAndShootsAWindowUnderXvfb) {
    TempFolder dir;
    std::string script = dir.Write("window.script",
                                   "waitfor Canvas/Always/FunctionButtonPanel 30\n"
                                   "key Escape\n"
                                   "waitfor Canvas/Pop/MessageBox 5\n"
                                   "wait 1\n"
                                   "tap Canvas/Pop/MessageBox/Body/ButtonStyle/Panel/Buttons/CancelButton\n"
                                   "expect-file prefs.json\n"
                                   "shot window\n"
                                   "quit\n");
    AppRun run = RunApp({"--script", script, "--data-dir", (dir.path() / "data").string(), "--shots",
                         (dir.path() / "shots").string()},
                        XvfbRun());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto shot = platform::ImageCodec::LoadFile((dir.path() / "shots" / "window.png").string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 540) << "the window's default size";
    EXPECT_EQ(shot->height(), 960);
}

// A wide window: the canvas fits by height, as it does on a 4:3 tablet.
TEST(ScenarioWindow, AWindowOfAGivenSizeFitsTheCanvasToIt) {
    TempFolder dir;
    std::string script = dir.Write("wide.script",
                                   "waitfor Canvas/Always/FunctionButtonPanel 30\n"
                                   "wait 1\n"
                                   "dump tree.json\n"
                                   "shot wide\n"
                                   "quit\n");
    AppRun run = RunApp({"--size", "720x540", "--script", script, "--data-dir",
                         (dir.path() / "data").string(), "--shots", (dir.path() / "shots").string()},
                        XvfbRun());
    ASSERT_EQ(run.exitCode, 0) << run.output;
    auto shot = platform::ImageCodec::LoadFile((dir.path() / "shots" / "wide.png").string());
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 720);
    EXPECT_EQ(shot->height(), 540);
    EXPECT_EQ(DumpedRect(dir.path() / "shots" / "tree.json", "Canvas"),
              (std::vector<float>{0, 0, 2560, 1920}));
}

}  // namespace
}  // namespace scenario
