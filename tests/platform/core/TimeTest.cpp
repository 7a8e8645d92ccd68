/*
 * Checks how a frame's length turns into game time and how the static Time values follow the
 * current runtime. Tick is given the frame's seconds, so the results do not depend on the real
 * clock. The frame is first limited to the maximum delta and then multiplied by the time scale,
 * while unscaled time takes the full length.
 */
#include <gtest/gtest.h>

#include "platform/core/Runtime.h"

namespace platform {
namespace {

TEST(TimeTest, FramesAdvanceScaledAndUnscaledTime) {
    Runtime runtime;
    struct Step {
        float timeScale;
        float maximumDelta;
        double frame;  // unscaled seconds of this frame
        float delta, unscaledDelta;
        double time, unscaledTime;
    };
    // Time adds up over the steps. The last one shows the order of operations: 0.25 is capped to
    // 0.125 and then doubled to 0.25, whereas scaling first would give 0.125.
    const Step steps[] = {
        {1, 1 / 3.0f, 0.25, 0.25f, 0.25f, 0.25, 0.25},
        {0.5f, 1 / 3.0f, 0.25, 0.125f, 0.25f, 0.375, 0.5},
        {0, 1 / 3.0f, 0.25, 0, 0.25f, 0.375, 0.75},
        {1, 1 / 3.0f, 1.0, 1 / 3.0f, 1, 0.375 + 1 / 3.0, 1.75},  // a stall advances game time by the cap
        {2, 0.125f, 0.25, 0.25f, 0.25f, 0.625 + 1 / 3.0, 2.0},
    };
    long frame = 0;
    for (const auto& s : steps) {
        runtime.SetTimeScale(s.timeScale);
        runtime.SetMaximumDeltaTime(s.maximumDelta);
        runtime.Tick(s.frame);
        ++frame;
        SCOPED_TRACE(frame);
        EXPECT_FLOAT_EQ(Time::deltaTime(), s.delta);
        EXPECT_FLOAT_EQ(Time::unscaledDeltaTime(), s.unscaledDelta);
        // The cap of a third is inexact, so game time needs a tolerance; the unscaled sums are
        // quarters, which binary floating point holds exactly.
        EXPECT_NEAR(Time::time(), s.time, 1e-6);
        EXPECT_DOUBLE_EQ(Time::unscaledTime(), s.unscaledTime);
        EXPECT_DOUBLE_EQ(Time::realtimeSinceStartup(), s.unscaledTime);
        EXPECT_EQ(Time::frameCount(), frame);
        EXPECT_EQ(Time::timeScale(), s.timeScale);
    }
}

TEST(TimeTest, EachRuntimeKeepsItsOwnTime) {
    Runtime outer;
    outer.Tick(0.5);
    {
        Runtime inner;
        inner.Tick(0.25);
        EXPECT_EQ(Time::frameCount(), 1);
        EXPECT_DOUBLE_EQ(Time::time(), 0.25);
        outer.Tick(0.5);  // ticking another runtime leaves the current one current
        EXPECT_DOUBLE_EQ(Time::time(), 0.25);
    }
    // Once the inner runtime is gone the outer one is current again, including the frame it ran
    // meanwhile. Each 0.5 second frame was capped at a third by default, giving 2/3.
    EXPECT_EQ(Time::frameCount(), 2);
    EXPECT_NEAR(Time::time(), 2 / 3.0, 1e-6);
}

}  // namespace
}  // namespace platform
