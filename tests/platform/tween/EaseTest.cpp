/*
 * Checks EaseValue against fixed properties and hand-computed points. Endpoints and clamping are
 * tested by walking the enum, curve shapes by a table of values, and the In, Out and InOut
 * variants against each other by symmetry. The optional arguments of Back, Elastic and Flash get
 * tests of their own, as they change the shape of the curve.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/tween/Ease.h"

namespace platform {
namespace {

// Curves are reported by their number in the enum, so a failure inside a loop can be traced to one
// of them.
std::string Name(Ease e) {
    return "ease #" + std::to_string(static_cast<int>(e));
}

TEST(EaseTest, EveryCurveRunsFromZeroToOne) {
    // Relies on enum order: every value from Linear up to, but not including, Flash is tested.
    // Flash stays out because it need not end at 1; with two legs it ends at 0.
    for (int i = static_cast<int>(Ease::Linear); i < static_cast<int>(Ease::Flash); ++i) {
        Ease e = static_cast<Ease>(i);
        EXPECT_EQ(EaseValue(e, 0), 0.0f) << Name(e);
        EXPECT_EQ(EaseValue(e, 1), 1.0f) << Name(e);
        // Times outside 0 to 1 are clamped, even for curves that overshoot inside that range.
        EXPECT_EQ(EaseValue(e, -0.5f), 0.0f) << Name(e);
        EXPECT_EQ(EaseValue(e, 1.5f), 1.0f) << Name(e);
    }
}

TEST(EaseTest, MiddleValues) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Values follow from the formulas: OutQuint at 0.5 is 1 - 0.5^5 = 0.96875, and InOutQuad at
    // 0.25 is 2 * 0.25^2 = 0.125. InBack is negative at 0.5 because it first pulls back below its
    // start.
    const Case cases[] = {
        {Ease::Linear, 0.3f, 0.3f},         {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},       {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},      {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InQuart, 0.5f, 0.0625f},     {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InSine, 0.5f, 0.29289f},     {Ease::OutSine, 0.5f, 0.70711f},
        {Ease::InOutSine, 0.25f, 0.14645f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},    {Ease::InCirc, 0.5f, 0.13397f},
        {Ease::OutCirc, 0.5f, 0.86603f},    {Ease::InBack, 0.5f, -0.08770f},
        {Ease::OutBack, 0.5f, 1.08770f},    {Ease::OutBounce, 0.5f, 0.765625f},
        {Ease::OutBounce, 0.9f, 0.988125f}, {Ease::InBounce, 0.5f, 0.234375f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-4f) << Name(c.ease) << " at " << c.t;
}

// With unit amplitude (elastic curves mirror only then).
TEST(EaseTest, OutIsInMirroredAndInOutMeetsInTheMiddle) {
    // Each row must be ordered In, Out, InOut, since the checks below pick curves by index.
    const Ease families[][3] = {
        {Ease::InSine, Ease::OutSine, Ease::InOutSine},
        {Ease::InQuad, Ease::OutQuad, Ease::InOutQuad},
        {Ease::InCubic, Ease::OutCubic, Ease::InOutCubic},
        {Ease::InQuart, Ease::OutQuart, Ease::InOutQuart},
        {Ease::InQuint, Ease::OutQuint, Ease::InOutQuint},
        {Ease::InExpo, Ease::OutExpo, Ease::InOutExpo},
        {Ease::InCirc, Ease::OutCirc, Ease::InOutCirc},
        {Ease::InBack, Ease::OutBack, Ease::InOutBack},
        {Ease::InElastic, Ease::OutElastic, Ease::InOutElastic},
        {Ease::InBounce, Ease::OutBounce, Ease::InOutBounce},
    };
    for (const auto& f : families) {
        for (float t : {0.1f, 0.3f, 0.75f}) {
            // Out is In turned by half a circle. For Quad at 0.3, 1 - 0.7^2 = 0.51, which is also
            // what OutQuad gives.
            EXPECT_NEAR(EaseValue(f[1], t, 1), 1 - EaseValue(f[0], 1 - t, 1), 1e-4f)
                << Name(f[1]) << " at " << t;
            // InOut mirrors itself around its middle: the values at t and 1 - t add up to 1.
            EXPECT_NEAR(EaseValue(f[2], t, 1), 1 - EaseValue(f[2], 1 - t, 1), 1e-4f)
                << Name(f[2]) << " at " << t;
        }
        EXPECT_NEAR(EaseValue(f[2], 0.5f, 1), 0.5f, 1e-4f) << Name(f[2]);
    }
}

TEST(EaseTest, ParametersShapeBackAndElastic) {
    // No overshoot leaves a plain cubic; a larger one overshoots further.
    EXPECT_NEAR(EaseValue(Ease::OutBack, 0.4f, 0), EaseValue(Ease::OutCubic, 0.4f), 1e-5f);
    // The call without a third argument uses the default overshoot, which is below 3.
    EXPECT_GT(EaseValue(Ease::OutBack, 0.7f, 3), EaseValue(Ease::OutBack, 0.7f));
    // Unit amplitude, usual period: the first swing peaks a quarter over at a tenth of the way.
    EXPECT_NEAR(EaseValue(Ease::OutElastic, 0.1f, 1), 1.25f, 1e-4f);
    // Mirror image of the check above: 1 - 1.25 = -0.25.
    EXPECT_NEAR(EaseValue(Ease::InElastic, 0.9f, 1), -0.25f, 1e-4f);
    // A longer period swings more slowly: still short of the peak at that point.
    EXPECT_LT(EaseValue(Ease::OutElastic, 0.1f, 1, 0.6f), 1.25f);
    // Twice the amplitude swings further past the target at the same moment.
    EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f, 2), 1.25f);
}

TEST(EaseTest, FlashRisesAndFallsByItsLegs) {
    struct Case {
        float legs;
        float t;
        float expected;
    };
    // The value climbs from 0 to 1 over one leg and falls back over the next, so t times legs
    // gives the position. With 4 legs, 0.375 is 1.5 legs in: halfway down, 0.5. An odd whole count
    // ends at 1 and an even one at 0. A fractional count stops mid-leg: the default overshoot ends
    // 0.70158 into the second leg, at 0.29842.
    const Case cases[] = {
        {kDefaultOvershoot, 0, 0},
        {kDefaultOvershoot, 1 / kDefaultOvershoot, 1},
        {kDefaultOvershoot, 1, 0.29842f},
        {1, 0.4f, 0.4f},
        {1, 1, 1},
        {2, 0.5f, 1},
        {2, 0.75f, 0.5f},
        {2, 1, 0},
        {3, 1, 1},
        {4, 0.375f, 0.5f},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(EaseValue(Ease::Flash, c.t, c.legs), c.expected, 1e-4f) << c.legs << " legs at " << c.t;
}

}  // namespace
}  // namespace platform
