#include <gtest/gtest.h>

#include "scenario/AppProcess.h"

namespace scenario {
namespace {

// The window host in a real X server: events, frames in real time, presenting, and quitting.
TEST(ScenarioWindow, RunsFramesInAWindowUnderXvfb) {
    TempFolder dir;
    std::string script = dir.Write("window.script", "frames 5\nwait 0.1\nquit\n");
    AppRun run = RunApp({"--script", script, "--data-dir", (dir.path() / "data").string(), "--shots",
                         (dir.path() / "shots").string()},
                        "xvfb-run -a -s '-screen 0 800x1000x24'");
    EXPECT_EQ(run.exitCode, 0) << run.output;
}

}  // namespace
}  // namespace scenario
