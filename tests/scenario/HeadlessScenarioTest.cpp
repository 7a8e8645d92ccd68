#include <gtest/gtest.h>

#include "scenario/AppProcess.h"

namespace scenario {
namespace {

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

    AppRun usage = RunApp({"--headless", "--seed", "many"});
    EXPECT_EQ(usage.exitCode, 2);
    EXPECT_NE(usage.output.find("usage: app"), std::string::npos) << usage.output;
}

TEST(ScenarioHeadless, ScriptThatEndsOrQuitsExitsZero) {
    TempFolder dir;
    for (std::string text : {"frames 3\n", "wait 0.5\nquit\nexpect-active Nowhere\n"}) {
        std::string script = dir.Write("ok.script", text);
        AppRun run = RunApp({"--headless", "--script", script, "--step", "0.05"});
        EXPECT_EQ(run.exitCode, 0) << text << run.output;
    }
}

}  // namespace
}  // namespace scenario
