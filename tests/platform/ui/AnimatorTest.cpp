/*
 * Drives an Animator through its states and triggers, and a ParticleBurst through one full life,
 * by ticking the UI fixture. One tick here is 1/64 s, so 8 ticks make an eighth of a second. The
 * animator tests share a small state graph built in the constructor and a list of completed
 * states, which tells a state that ran out from one that was replaced.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "platform/core/Random.h"
#include "platform/ui/Animator.h"
#include "platform/ui/ParticleBurst.h"

namespace platform::testing {
namespace {

class AnimatorTest : public UiFixture {
protected:
    AnimatorTest() {
        image = Panel("Pet", {}, {100, 100});
        animator = image->node()->AddComponent<Animator>();
        // The fields are name, length in seconds, whether it loops, the state to follow and the
        // tracks. Pop therefore runs once for 0.25 s and hands over to Idle, while an empty
        // follower, as in Jump, means staying put.
        AnimatorState pop{"Pop", 0.25f, false, "Idle", {}};
        pop.tracks.push_back({AnimatorTrack::Property::Scale, {0, 0, 1}, {1, 1, 1}});
        pop.tracks.push_back({AnimatorTrack::Property::Alpha, {0, 0, 0}, {1, 1, 1}});
        animator->AddState(pop);
        animator->AddState({"Idle", 0.5f, true, "", {}});
        animator->AddState({"Jump", 0.125f, false, "", {}});
        animator->AddTransition({"Idle", "jump", "Jump"});
        // The star matches any current state.
        animator->AddTransition({"*", "reset", "Pop"});
        animator->onStateComplete = [this](const std::string& s) { completed.push_back(s); };
    }
    Image* image{nullptr};
    Animator* animator{nullptr};
    std::vector<std::string> completed;
};

TEST_F(AnimatorTest, StatesPlayTheirTracksAndMoveOnWhenComplete) {
    animator->Play("Pop");
    // Play applies the first frame at once, so the pet is not seen at full size until the next
    // tick.
    EXPECT_EQ(image->rectTransform().localScale().x, 0);
    Tick(8);  // half of 0.25 s
    EXPECT_NEAR(image->rectTransform().localScale().x, 0.5f, 1e-4f);
    EXPECT_NEAR(image->alpha(), 0.5f, 1e-4f);
    Tick(8);
    EXPECT_EQ(image->rectTransform().localScale().x, 1);
    EXPECT_EQ(animator->currentState(), "Idle");
    Tick(64);  // two cycles of the looping idle
    // A looping state reports completion at the end of every cycle.
    EXPECT_EQ(completed, (std::vector<std::string>{"Pop", "Idle", "Idle"}));
}

TEST_F(AnimatorTest, TriggersWaitForAStateThatTakesThem) {
    animator->Play("Jump");
    animator->SetTrigger("jump");  // no transition from Jump: kept
    EXPECT_EQ(animator->currentState(), "Jump");
    animator->Play("Idle");
    // The trigger kept since Jump is taken once Idle, which has a transition for it, is current.
    Tick();
    EXPECT_EQ(animator->currentState(), "Jump");
    Tick(8);
    // Jump appears once: its first run was cut short by Play, and neither that nor leaving Idle
    // early counts as completion.
    EXPECT_EQ(completed, (std::vector<std::string>{"Jump"}));
    EXPECT_EQ(animator->currentState(), "Jump");  // no next state: it stays at its end

    animator->SetTrigger("reset");  // from any state, at once
    EXPECT_EQ(animator->currentState(), "Pop");
    animator->SetTrigger("jump");
    // Without the reset the waiting trigger would send Idle to Jump in the tick below.
    animator->ResetTrigger("jump");
    animator->Play("Idle");
    Tick();
    EXPECT_EQ(animator->currentState(), "Idle");
    // An unknown name is ignored and the current state goes on.
    animator->Play("Missing");
    EXPECT_EQ(animator->currentState(), "Idle");
}

TEST_F(AnimatorTest, BurstFliesOutFadesAndEnds) {
    Random::InitState(7);
    Node* spot = Box("Spot", {}, {10, 10});
    auto* burst = spot->AddComponent<ParticleBurst>();
    burst->SetCount(8);
    burst->SetLifetime(0.5f);
    EXPECT_FALSE(burst->isPlaying());
    burst->Play();
    EXPECT_TRUE(burst->isPlaying());
    EXPECT_EQ(spot->childCount(), 8);
    // 16 ticks are 0.25 s, half of the lifetime.
    Tick(16);
    float far = 0;
    for (auto& child : spot->children()) {
        far = std::max(far, child->rectTransform().anchoredPosition().Length());
        EXPECT_LT(child->GetComponent<Image>()->alpha(), 1);
        // Particles must not catch the pointer from what lies under them.
        EXPECT_FALSE(child->GetComponent<Image>()->raycastTarget());
    }
    EXPECT_GT(far, 50);
    // 40 ticks in all make 0.625 s, past the 0.5 s lifetime, and the burst has removed its
    // particle nodes.
    Tick(24);
    EXPECT_FALSE(burst->isPlaying());
    EXPECT_EQ(spot->childCount(), 0);
}

}  // namespace
}  // namespace platform::testing
