/*
 * Registers one action, one toggle and one number with a debug console, drives them by name and
 * checks both the bound variables and the text lines. A console built with false must ignore the
 * same calls, so that a game can register its options without asking which build it is. The last
 * test checks that the runtime's own console is enabled to match the build.
 */
#include "platform/services/DebugConsole.h"

#include <gtest/gtest.h>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

// The options a game registers, bound to plain variables.
struct Options {
    int coins{0};
    bool freeShop{false};
    float speed{1};

    // The closures keep `this`, so the console must not run or list an option once this object is
    // gone.
    void Register(DebugConsole& console) {
        console.AddAction("Add coins", [this] { coins += 100; });
        console.AddToggle(
            "Free shop", [this] { return freeShop; }, [this](bool on) { freeShop = on; });
        console.AddNumber(
            "Speed", [this] { return speed; }, [this](float v) { speed = v; }, 0, 3);
    }
};

TEST(DebugConsoleTest, RegisteredOptionsAreListedAndDriven) {
    DebugConsole console(true);
    Options o;
    o.Register(console);

    EXPECT_TRUE(console.Run("Add coins"));
    EXPECT_TRUE(console.SetToggle("Free shop", true));
    EXPECT_TRUE(console.SetNumber("Speed", 1.5f));
    EXPECT_EQ(o.coins, 100);
    EXPECT_TRUE(o.freeShop);
    EXPECT_EQ(console.Lines(), (std::vector<std::string>{"Add coins", "Free shop: on", "Speed: 1.5 (0..3)"}));

    // A value outside 0..3 is clamped, not refused: the call succeeds and the speed becomes 3.
    EXPECT_TRUE(console.SetNumber("Speed", 9));
    EXPECT_EQ(o.speed, 3);
    // Unknown names and the wrong kind do nothing.
    EXPECT_FALSE(console.Run("Speed"));
    EXPECT_FALSE(console.SetToggle("Add coins", true));
    EXPECT_FALSE(console.Run("Missing"));
    EXPECT_EQ(o.coins, 100);

    // Adding under a name already in use replaces the old action. The coins go from 100 to 101;
    // running both would give 201.
    console.AddAction("Add coins", [&] { o.coins += 1; });
    console.Remove("Speed");
    EXPECT_TRUE(console.Run("Add coins"));
    EXPECT_EQ(o.coins, 101);
    EXPECT_EQ(console.options().size(), 2u);
}

TEST(DebugConsoleTest, OpenListsTheOptionsAndTellsTheOverlay) {
    RecordingLog log;
    DebugConsole console(true);
    Options o;
    o.Register(console);
    std::vector<bool> seen;
    console.onOpenChanged = [&](bool open) { seen.push_back(open); };

    // Only a real change is reported: two opens and two closes leave just one true and one false
    // in `seen`.
    console.Open();
    console.Open();
    EXPECT_TRUE(console.isOpen());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "Free shop: off"));
    console.Close();
    console.Close();
    EXPECT_FALSE(console.isOpen());
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
}

TEST(DebugConsoleTest, ReleaseBuildsHaveNoConsole) {
    RecordingLog log;
    DebugConsole console(false);
    Options o;
    // Registering is allowed here but keeps nothing, so the option list below is empty.
    o.Register(console);
    console.Open();
    EXPECT_FALSE(console.isOpen());
    EXPECT_FALSE(console.Run("Add coins"));
    EXPECT_TRUE(console.options().empty());
    EXPECT_TRUE(console.Lines().empty());
    EXPECT_EQ(o.coins, 0);
    EXPECT_FALSE(log.Contains("Debug console"));
}

TEST(DebugConsoleTest, RuntimeConsoleFollowsTheBuild) {
    Runtime runtime;
#ifdef APP_DEBUG_BUILD
    EXPECT_TRUE(DebugConsole::Get().enabled());
#else
    EXPECT_FALSE(DebugConsole::Get().enabled());
#endif
}

}  // namespace
}  // namespace platform
