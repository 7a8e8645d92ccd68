/*
 * Checks when an AnimationState reports completions and in which order, using a small skeleton
 * with three animations. Most cases are scripts: Play sets up the state, advances it step by step
 * and returns the completions as text with the script's time. The remaining tests drive the state
 * directly to examine entry callbacks, animations set from within a callback, and unknown names.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/anim/AnimationState.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

// The durations, like the steps in the tests, are binary fractions, so the added times are exact
// and can be compared as text.
const char* kDog = R"({ "name": "dog", "animations": [
    { "name": "idle", "duration": 1.0, "loop": true },
    { "name": "jump", "duration": 0.5 },
    { "name": "land", "duration": 0.25 } ] })";

// Plays a script against one state and writes every completion as "name@time".
class AnimationStateTest : public ::testing::Test {
protected:
    struct Step {
        // Not explicit, so that a case can write {0.5} or {1.25, action} as a step. The action
        // runs after the update of its step.
        Step(double d, std::function<void(AnimationState&)> t = {}) : delta(d), then(std::move(t)) {}
        double delta{0};
        std::function<void(AnimationState&)> then;
    };

    std::vector<std::string> Play(const std::function<void(AnimationState&)>& setup,
                                  const std::vector<Step>& steps) {
        events.clear();
        // A fresh state for each script, so nothing still playing leaks from one case into the
        // next.
        state = AnimationState(data);
        state.onComplete = [this](const std::string& name) { events.push_back(name + "@" + Format(now)); };
        now = 0;
        setup(state);
        for (const Step& s : steps) {
            // Time moves before the update, so a completion is stamped with the end of its step,
            // not the moment inside it: one step of 2.5 reports two idle cycles, both at 2.5.
            now += s.delta;
            state.Update(s.delta);
            if (s.then) s.then(state);
        }
        return events;
    }
    // Cuts the six decimals of to_string: 0.500000 becomes 0.5, and 1.000000 becomes "1." and then
    // 1.
    static std::string Format(double t) {
        std::string s = std::to_string(t);
        s.erase(s.find_last_not_of('0') + 1);
        if (s.back() == '.') s.pop_back();
        return s;
    }
    static std::vector<Step> Every(double delta, int count) { return std::vector<Step>(count, Step(delta)); }

    SkeletonDataPtr data{SkeletonData::Parse("dog", kDog, nullptr)};
    // Has no skeleton until it is assigned, so tests that do not use Play assign
    // AnimationState(data) first.
    AnimationState state;
    std::vector<std::string> events;
    double now{0};
};

TEST_F(AnimationStateTest, CompletionTimesAndOrderOnATrack) {
    struct Case {
        const char* what;
        std::function<void(AnimationState&)> setup;
        std::vector<Step> steps;
        std::vector<std::string> expected;
    };
    // Two cases worked through: a jump added to idle at 1.25 waits for the cycle's end at 2 and
    // completes at 2.5; on an empty track a delay of 0.5 plus the jump's 0.5 gives 1.
    const Case cases[] = {
        {"queued entries follow each other at their ends",
         [](auto& s) {
             // A delay of 0 means the end of the entry before: jump ends at 0.5, land at 0.75, and
             // idle then completes each second, at 1.75 and 2.75. The script stops at 3.
             s.SetAnimation(0, "jump", false);
             s.AddAnimation(0, "land", false, 0);
             s.AddAnimation(0, "idle", true, 0);
         },
         Every(1.0 / 64, 192),
         {"jump@0.5", "land@0.75", "idle@1.75", "idle@2.75"}},
        {"a loop completes every cycle, several in one long step",
         [](auto& s) { s.SetAnimation(0, "idle", true); },
         {{2.5}, {0.5}},
         {"idle@2.5", "idle@2.5", "idle@3"}},
        {"an entry added to a loop waits for the end of the cycle it is in",
         [](auto& s) { s.SetAnimation(0, "idle", true); },
         {{1.25, [](auto& s) { s.AddAnimation(0, "jump", false, 0); }}, {0.5}, {0.25}, {0.5}},
         {"idle@1.25", "idle@2", "jump@2.5"}},
        {"a positive delay counts from the previous start and cuts it short",
         [](auto& s) {
             // Land starts 0.25 after jump started and ends at 0.5. Jump is cut off halfway and
             // reports no completion.
             s.SetAnimation(0, "jump", false);
             s.AddAnimation(0, "land", false, 0.25f);
         },
         Every(0.125, 8),
         {"land@0.5"}},
        {"a negative delay starts the next entry before the end",
         [](auto& s) {
             // Counted back from jump's end: 0.5 - 0.125 = 0.375, and land's 0.25 brings it to
             // 0.625. Jump is again replaced before it can complete.
             s.SetAnimation(0, "jump", false);
             s.AddAnimation(0, "land", false, -0.125f);
         },
         Every(0.125, 8),
         {"land@0.625"}},
        {"on an empty track the delay runs first",
         [](auto& s) { s.AddAnimation(0, "jump", false, 0.5f); },
         Every(0.25, 8),
         {"jump@1"}},
        {"an entry that does not loop completes once",
         [](auto& s) { s.SetAnimation(0, "jump", false); },
         Every(0.5, 4),
         {"jump@0.5"}},
        {"setting an animation drops what was playing and queued",
         [](auto& s) {
             // Replaced at 0.25 by idle, whose first cycle ends at 1.25; neither jump nor the
             // queued land reports anything.
             s.SetAnimation(0, "jump", false);
             s.AddAnimation(0, "land", false, 0);
         },
         {{0.25, [](auto& s) { s.SetAnimation(0, "idle", true); }}, {1.0}},
         {"idle@1.25"}},
        {"tracks complete in track order within one step",
         [](auto& s) {
             // Track 2 is set first, and its land runs out at 0.25, before jump on track 1; still
             // track 1 reports first, as one step goes through the tracks by number. The second
             // call on track 1 replaces its land.
             s.SetAnimation(2, "land", false);
             s.SetAnimation(1, "land", false);
             s.SetAnimation(1, "jump", false);
         },
         {{0.5}},
         {"jump@0.5", "land@0.5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Play(c.setup, c.steps), c.expected);
    }
}

TEST_F(AnimationStateTest, EntryCallbackRunsBeforeTheStateCallback) {
    std::vector<std::string> order;
    state = AnimationState(data);
    state.onComplete = [&](const std::string& name) { order.push_back("state:" + name); };
    auto jump = state.SetAnimation(0, "jump", false);
    auto land = state.AddAnimation(0, "land", false, 0);
    ASSERT_TRUE(jump && land);
    // The returned entries are shared with the state, so handlers can be attached after queueing,
    // as long as no update has completed them.
    jump->onComplete = [&](const std::string& name) { order.push_back("entry:" + name); };
    land->onComplete = [&](const std::string& name) { order.push_back("entry:" + name); };
    state.Update(0.25);
    EXPECT_FALSE(jump->isComplete());
    // Goes from 0.25 to 0.75 and so finishes both entries in one step; each entry's pair of
    // callbacks must come before the next entry's.
    state.Update(0.5);
    EXPECT_TRUE(jump->isComplete());
    EXPECT_TRUE(land->isComplete());
    EXPECT_EQ(order, (std::vector<std::string>{"entry:jump", "state:jump", "entry:land", "state:land"}));
    // A finished entry with nothing queued behind it remains the current one.
    EXPECT_EQ(state.GetCurrent(0), land);
}

TEST_F(AnimationStateTest, CallbacksMaySetTheNextAnimation) {
    auto events = Play(
        [](auto& s) {
            // Replaces the entry while its own completion is being reported. The state callback
            // must still receive jump afterwards, and land then runs from 0.5 to 0.75.
            s.SetAnimation(0, "jump", false)->onComplete = [&s](const std::string&) {
                s.SetAnimation(0, "land", false);
            };
        },
        Every(0.125, 8));
    EXPECT_EQ(events, (std::vector<std::string>{"jump@0.5", "land@0.75"}));
    EXPECT_EQ(state.GetCurrent(0)->animationName(), "land");
}

TEST_F(AnimationStateTest, UnknownAnimationIsLoggedAndChangesNothing) {
    // Created before the failing calls so that it captures their errors.
    RecordingLog log;
    state = AnimationState(data);
    auto idle = state.SetAnimation(0, "idle", true);
    EXPECT_EQ(state.SetAnimation(0, "fly", true), nullptr);
    EXPECT_EQ(state.AddAnimation(0, "swim", false, 0), nullptr);
    // A failed add on an unused track must not leave that track active, hence just track 0 below.
    EXPECT_EQ(state.AddAnimation(3, "swim", false, 0), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "skeleton dog has no animation fly"));
    EXPECT_TRUE(log.Contains(LogLevel::Error, "skeleton dog has no animation swim"));
    EXPECT_EQ(state.GetCurrent(0), idle);
    EXPECT_EQ(state.ActiveTracks(), (std::vector<int>{0}));
    // One full idle cycle: had the unknown entry been queued, it would take over here.
    state.Update(1.0);
    EXPECT_EQ(state.GetCurrent(0), idle);
}

}  // namespace
}  // namespace platform
