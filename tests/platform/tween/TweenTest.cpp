/*
 * Checks tweens by stepping a runtime by hand and reading the tweened value between steps. The
 * fixture's Tick moves time by a quarter second unless told otherwise, so a one-second linear
 * tween is seen at 25, 50, 75 and 100 percent, while the shake tests use finer steps. A tween
 * moves only when the runtime ticks, so several tests also check that making one changes nothing
 * by itself. Callbacks report through the journal or a local counter, which shows their order and
 * how often they ran.
 */
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/tween/TweenFixture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace platform {
namespace {

using testing::Probe;

class TweenTest : public testing::TweenFixture {
protected:
    // A half-second shake of 30 degrees from 40 degrees, sampled every 1/64 s.
    std::vector<float> ShakeAngles(uint64_t seed, int frames) {
        // A run of 20 frames lasts 0.3125 s, so the half-second shake of an earlier call may still
        // be active and would go on writing the same angle. Seeding comes before the new shake so
        // that it draws its random numbers from a known state.
        Tweens::Kill(node);
        Random::InitState(seed);
        // A swing of 30 degrees about 40 stays between 10 and 70, clear of the wrap at 0 and 360,
        // so callers can subtract 40 from a sample to get the offset.
        node->rectTransform().SetLocalEulerAngles({0, 0, 40});
        Tweens::ShakeRotation(node, 0.5f, 30, 15, 90);
        std::vector<float> angles;
        for (int i = 0; i < frames; ++i) {
            // 1/64 has an exact binary value, so 32 steps add up to 0.5 s with no rounding left
            // over.
            Tick(1.0 / 64);
            angles.push_back(node->rectTransform().localEulerAngles().z);
        }
        return angles;
    }
};

// The tolerance absorbs float error in the interpolation. `what` tells which moment of the tween
// failed, and the caller's SCOPED_TRACE tells which kind.
void ExpectNear(Vec3 expected, Vec3 actual, const std::string& what) {
    EXPECT_NEAR(expected.x, actual.x, 1e-3f) << what;
    EXPECT_NEAR(expected.y, actual.y, 1e-3f) << what;
    EXPECT_NEAR(expected.z, actual.z, 1e-3f) << what;
}

TEST_F(TweenTest, EachKindMovesItsValueFromStartToEnd) {
    auto* probe = node->AddComponent<Probe>();
    auto* graphic = node->AddComponent<Graphic>();
    auto* group = node->AddComponent<CanvasGroup>();
    auto* image = Node::New("Image", node)->AddComponent<Image>();
    // Minus one lies outside the 10 to 20 given to the callback tween, so reading it back before
    // the first tick proves that making the tween does not call the callback.
    float stepped = -1;
    Vec2 custom{0, 0};
    auto& rt = node->rectTransform();
    // One loop can compare every kind because each reading is widened to a Vec3. Parts that a
    // tween must leave alone are read too, such as y = 7 in the x move and the red channel in the
    // graphic's fade.
    struct Case {
        const char* kind;
        std::function<void()> setStart;
        std::function<Tween()> make;  // one second long
        std::function<Vec3()> read;
        // Angles are read back within one turn. From 350 to 10 the short way is a rise of 20
        // degrees, giving 355, 0 and 10, while 720 degrees beyond 360 passes 180 at a quarter and
        // reads 0 both at half way (360) and at the end (720).
        Vec3 start, quarter, half, end;
    };
    // clang-format off
    const Case cases[] = {
        { "local move", [&] { rt.SetLocalPosition({ 0, 0, 0 }); },
          [&] { return Tweens::LocalMove(node, { 100, -40, 8 }, 1); },
          [&] { return rt.localPosition(); },
          { 0, 0, 0 }, { 25, -10, 2 }, { 50, -20, 4 }, { 100, -40, 8 } },
        { "local move x", [&] { rt.SetLocalPosition({ 10, 7, 0 }); },
          [&] { return Tweens::LocalMoveX(node, 50, 1); },
          [&] { return rt.localPosition(); },
          { 10, 7, 0 }, { 20, 7, 0 }, { 30, 7, 0 }, { 50, 7, 0 } },
        { "local move y", [&] { rt.SetLocalPosition({ 10, 7, 0 }); },
          [&] { return Tweens::LocalMoveY(node, -93, 1); },
          [&] { return rt.localPosition(); },
          { 10, 7, 0 }, { 10, -18, 0 }, { 10, -43, 0 }, { 10, -93, 0 } },
        { "anchored move", [&] { rt.SetAnchoredPosition({ 0, 100 }); },
          [&] { return Tweens::AnchorMove(node, { 200, 0 }, 1); },
          [&] { return Vec3(rt.anchoredPosition()); },
          { 0, 100 }, { 50, 75 }, { 100, 50 }, { 200, 0 } },
        { "anchored move x", [&] { rt.SetAnchoredPosition({ 100, 3 }); },
          [&] { return Tweens::AnchorMoveX(node, 0, 1); },
          [&] { return Vec3(rt.anchoredPosition()); },
          { 100, 3 }, { 75, 3 }, { 50, 3 }, { 0, 3 } },
        { "anchored move y", [&] { rt.SetAnchoredPosition({ 3, 100 }); },
          [&] { return Tweens::AnchorMoveY(node, 0, 1); },
          [&] { return Vec3(rt.anchoredPosition()); },
          { 3, 100 }, { 3, 75 }, { 3, 50 }, { 3, 0 } },
        { "scale", [&] { rt.SetLocalScale({ 1, 1, 1 }); },
          [&] { return Tweens::Scale(node, { 3, 0, 1 }, 1); },
          [&] { return rt.localScale(); },
          { 1, 1, 1 }, { 1.5f, 0.75f, 1 }, { 2, 0.5f, 1 }, { 3, 0, 1 } },
        { "uniform scale", [&] { rt.SetLocalScale({ 0, 0, 0 }); },
          [&] { return Tweens::Scale(node, 2, 1); },
          [&] { return rt.localScale(); },
          { 0, 0, 0 }, { 0.5f, 0.5f, 0.5f }, { 1, 1, 1 }, { 2, 2, 2 } },
        { "rotate the short way", [&] { rt.SetLocalEulerAngles({ 0, 0, 350 }); },
          [&] { return Tweens::Rotate(node, { 0, 0, 10 }, 1); },
          [&] { return rt.localEulerAngles(); },
          { 0, 0, 350 }, { 0, 0, 355 }, { 0, 0, 0 }, { 0, 0, 10 } },
        { "rotate beyond 360", [&] { rt.SetLocalEulerAngles({ 0, 0, 0 }); },
          [&] { return Tweens::Rotate(node, { 0, 0, 720 }, 1, RotateMode::Beyond360); },
          [&] { return rt.localEulerAngles(); },
          { 0, 0, 0 }, { 0, 0, 180 }, { 0, 0, 0 }, { 0, 0, 0 } },
        { "fade a group", [&] { group->SetAlpha(1); },
          [&] { return Tweens::Fade(group, 0.2f, 1); },
          [&] { return Vec3 { group->alpha(), 0, 0 }; },
          { 1, 0, 0 }, { 0.8f, 0, 0 }, { 0.6f, 0, 0 }, { 0.2f, 0, 0 } },
        { "fade a graphic", [&] { graphic->SetAlpha(0); },
          [&] { return Tweens::Fade(graphic, 1, 1); },
          [&] { return Vec3 { graphic->color().a, graphic->color().r, 0 }; },
          { 0, 1, 0 }, { 0.25f, 1, 0 }, { 0.5f, 1, 0 }, { 1, 1, 0 } },
        { "fill an image", [&] { image->SetFillAmount(0); },
          [&] { return Tweens::FillAmount(image, 1, 1); },
          [&] { return Vec3 { image->fillAmount(), 0, 0 }; },
          { 0, 0, 0 }, { 0.25f, 0, 0 }, { 0.5f, 0, 0 }, { 1, 0, 0 } },
        { "value with a step callback", [&] { stepped = -1; },
          [&] { return Tweens::To(probe, 10, 20, 1, [&](float v) { stepped = v; }); },
          [&] { return Vec3 { stepped, 0, 0 }; },
          { -1, 0, 0 }, { 12.5f, 0, 0 }, { 15, 0, 0 }, { 20, 0, 0 } },
        { "any property", [&] { custom = { 4, 4 }; },
          [&] { return Tweens::To<Vec2>(node, [&] { return custom; }, [&](Vec2 v) { custom = v; }, { 0, 8 }, 1); },
          [&] { return Vec3(custom); },
          { 4, 4 }, { 3, 5 }, { 2, 6 }, { 0, 8 } },
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        c.setStart();
        // With the default ease the quarter reading would be 43.75 percent instead of 25, so the
        // table needs a linear one.
        Tween t = c.make().SetEase(Ease::Linear);
        ExpectNear(c.start, c.read(), "before the first step");
        Tick();
        ExpectNear(c.quarter, c.read(), "a quarter");
        Tick();
        ExpectNear(c.half, c.read(), "half way");
        EXPECT_TRUE(t.IsPlaying());
        Ticks(2);
        ExpectNear(c.end, c.read(), "at the end");
        EXPECT_FALSE(t.IsActive());
        // A step past the end must neither overshoot nor put the start value back.
        Tick();
        ExpectNear(c.end, c.read(), "after the end");
    }
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    SetX(0);
    Tweens::LocalMoveX(node, 100, 1);
    Ticks(2);
    // OutQuad at half time gives 1 - (1 - 0.5)^2 = 0.75 of the way from 0 to 100.
    EXPECT_NEAR(X(), 75, 1e-3f);
    Ticks(2);
    // InQuad at half time has covered only 0.5^2 = 0.25 of the way from 100 down to 0, which is 75
    // again. An ease set on the handle therefore replaces the default.
    Tweens::LocalMoveX(node, 0, 1).SetEase(Ease::InQuad);
    Ticks(2);
    EXPECT_NEAR(X(), 75, 1e-3f);
}

TEST_F(TweenTest, DelayHoldsTheStartAndReadsItLate) {
    SetX(0);
    Tween t = Tweens::LocalMoveX(node, 100, 1).SetDelay(0.5f).SetEase(Ease::Linear).OnStart(Note("start"));
    Tick();
    EXPECT_FALSE(t.IsPlaying());
    SetX(20);  // moved by someone else during the delay: the tween starts from here
    // This step uses up the 0.5 s delay exactly: the start callback runs and the start value is
    // read, but no tween time has passed yet.
    Tick();
    EXPECT_EQ(journal, (std::vector<std::string>{"start"}));
    EXPECT_NEAR(X(), 20, 1e-3f);
    Tick();
    // A quarter of the way from 20 to 100 is 20 + 0.25 * 80 = 40. Had the start been read when the
    // tween was made, this would be 25.
    EXPECT_NEAR(X(), 40, 1e-3f);
    Ticks(3);
    EXPECT_NEAR(X(), 100, 1e-3f);
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(journal.size(), 1u);
}

TEST_F(TweenTest, LoopsRestartOrYoyo) {
    struct Case {
        const char* name;
        int loops;
        LoopType type;
        std::vector<float> xs;  // after each quarter-second step
    };
    // A step that lands on the border between two loops shows the start of the next one, so
    // Restart reads 0 at one second and never 100 there. Only the last loop rests on its end: 100
    // for Restart, 0 after two yoyo passes and 100 after three. Each list has one step more than
    // the loops need, to see that the value stays.
    const Case cases[] = {
        {"restart twice", 2, LoopType::Restart, {25, 50, 75, 0, 25, 50, 75, 100, 100}},
        {"yoyo twice", 2, LoopType::Yoyo, {25, 50, 75, 100, 75, 50, 25, 0, 0}},
        {"yoyo three times", 3, LoopType::Yoyo, {25, 50, 75, 100, 75, 50, 25, 0, 25, 50, 75, 100, 100}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetX(0);
        int completions = 0;
        Tween t =
            Tweens::LocalMoveX(node, 100, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type).OnComplete([&] {
                ++completions;
            });
        std::vector<float> seen;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            Tick();
            // Rounding drops the float error, so the whole list can be compared exactly.
            seen.push_back(std::round(X()));
        }
        EXPECT_EQ(seen, c.xs);
        // Completion is reported once for the whole tween, not once for each loop.
        EXPECT_EQ(completions, 1);
        EXPECT_FALSE(t.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsRunUntilKilled) {
    SetX(0);
    int completions = 0;
    Tween t = Tweens::LocalMoveX(node, 100, 0.5f)
                  .SetEase(Ease::Linear)
                  .SetLoops(-1, LoopType::Yoyo)
                  .OnComplete([&] { ++completions; });
    // 41 quarter-second steps cover 20.5 passes of 0.5 s. After an even 20 passes the yoyo is back
    // at 0, and half a pass more brings it to 50.
    Ticks(41);  // 20.5 s
    EXPECT_TRUE(t.IsActive());
    EXPECT_TRUE(Tweens::IsTweening(node));
    EXPECT_NEAR(X(), 50, 1e-3f);
    t.Kill();
    Ticks(2);
    EXPECT_FALSE(t.IsActive());
    EXPECT_FALSE(Tweens::IsTweening(node));
    // Kill leaves the value where it was and does not count as completion, so neither the end
    // value nor OnComplete follows.
    EXPECT_NEAR(X(), 50, 1e-3f);
    EXPECT_EQ(completions, 0);
}

TEST_F(TweenTest, ScaledOrUnscaledTime) {
    // At scale 0 the scaled tween stands still while the unscaled one covers 0.5 s in two steps.
    // At scale 2 the next step is worth 0.5 s to the scaled tween and still 0.25 s to the other,
    // hence 0.5 and 0.75.
    runtime.SetTimeScale(0);
    Probe* scaled = node->AddComponent<Probe>();
    Probe* unscaled = node->AddComponent<Probe>();
    Tweens::FillAmount(scaled, 1, 1).SetEase(Ease::Linear);
    Tweens::FillAmount(unscaled, 1, 1).SetEase(Ease::Linear).SetUnscaledTime();
    Ticks(2);
    EXPECT_EQ(scaled->fillAmount(), 0);
    EXPECT_NEAR(unscaled->fillAmount(), 0.5f, 1e-4f);
    runtime.SetTimeScale(2);
    Tick();
    EXPECT_NEAR(scaled->fillAmount(), 0.5f, 1e-4f);
    EXPECT_NEAR(unscaled->fillAmount(), 0.75f, 1e-4f);
}

TEST_F(TweenTest, CallbacksRunInOrder) {
    int updates = 0;
    Tweens::LocalMoveX(node, 100, 1)
        .OnStart(Note("start"))
        .OnUpdate([&] {
            if (updates++ == 0) journal.push_back("first update");
        })
        .OnComplete(Note("complete"));
    EXPECT_TRUE(journal.empty());
    Ticks(6);
    EXPECT_EQ(journal, (std::vector<std::string>{"start", "first update", "complete"}));
    // One second takes four steps, and the last one both updates and completes. The two further
    // ticks add nothing.
    EXPECT_EQ(updates, 4);
}

TEST_F(TweenTest, ZeroDurationEndsOnItsFirstStep) {
    SetX(0);
    Tween t = Tweens::LocalMoveX(node, 30, 0).OnComplete(Note("complete"));
    // Even with no duration the value waits for a tick, which leaves the caller time to attach
    // callbacks to the handle.
    EXPECT_EQ(X(), 0);
    Tick();
    EXPECT_EQ(X(), 30);
    EXPECT_EQ(journal, (std::vector<std::string>{"complete"}));
    EXPECT_FALSE(t);
}

TEST_F(TweenTest, NullTargetGivesAnInactiveHandle) {
    RecordingLog log;
    // Chaining on the inactive handle has to work, so callers need no null check before setting
    // callbacks.
    Tween t = Tweens::LocalMove(nullptr, {1, 1, 1}, 1).OnComplete(Note("never"));
    EXPECT_FALSE(t);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    Ticks(5);
    EXPECT_TRUE(journal.empty());
}

// --- rotation shake ------------------------------------------------------------------------------

TEST_F(TweenTest, ShakeSwingsAboutTheStartAndEndsThere) {
    auto angles = ShakeAngles(11, 32);  // exactly 0.5 s
    float widest = 0;
    // The last sample is left out here because it must equal the start exactly, which is checked
    // below.
    for (size_t i = 0; i + 1 < angles.size(); ++i) {
        float offset = angles[i] - 40;
        EXPECT_LE(std::abs(offset), 30.001f) << i;
        widest = std::max(widest, std::abs(offset));
    }
    // Guards against a shake that passes the limit above by hardly moving.
    EXPECT_GT(widest, 5.0f);
    EXPECT_EQ(angles.back(), 40.0f);
    EXPECT_EQ(node->rectTransform().localEulerAngles().x, 0.0f);
    EXPECT_FALSE(Tweens::IsTweening(node));
}

TEST_F(TweenTest, ShakeRepeatsWithTheSameSeed) {
    auto first = ShakeAngles(5, 20);
    // Both calls start from the same angle and use the same steps, so equal lists depend on the
    // seed alone. The third call shows that the seed does matter.
    EXPECT_EQ(ShakeAngles(5, 20), first);
    EXPECT_NE(ShakeAngles(6, 20), first);
}

TEST_F(TweenTest, EndlessShakeStopsAtTheStartWhenCompleted) {
    node->rectTransform().SetLocalEulerAngles({0, 0, 0});
    Tween shake = Tweens::ShakeRotation(node, 0.5f, 30, 15, 90, true).SetLoops(-1);
    // Nine steps of 1/16 s make 0.5625 s, just past the first half-second run, so the shake is
    // known to have gone round again.
    Ticks(9, 1.0 / 16);
    EXPECT_TRUE(shake);
    EXPECT_NE(node->rectTransform().localEulerAngles().z, 0.0f);
    // An endless tween has no last loop to jump to, yet completing a shake must put back the angle
    // it started from and end the handle.
    Tweens::Complete(node);
    EXPECT_FALSE(shake);
    EXPECT_EQ(node->rectTransform().localEulerAngles().z, 0.0f);
}

}  // namespace
}  // namespace platform
