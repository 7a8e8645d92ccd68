/*
 * Exercises control over running tweens through handles, targets, ids and the engine as a whole,
 * and what happens when a target is destroyed. Completing moves a tween to its end value and fires
 * its callbacks, while killing leaves the value where it is and stays silent unless completion is
 * asked for. Several tests call back into the engine from inside callbacks, where tweens end while
 * it is still stepping them. As a tick is a quarter second, the moves give predictable positions,
 * and the journal shows which callbacks ran.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenFixture.h"

namespace platform {
namespace {

using testing::Probe;
using Journal = std::vector<std::string>;

class TweenControlTest : public testing::TweenFixture {
protected:
    // A linear one-second move of x from 0 to 100, a quarter of the way along.
    Tween QuarterWayMove() {
        // The caller reuses one node for several cases, so x has to be reset each time.
        SetX(0);
        Tween t = Tweens::LocalMoveX(node, 100, 1)
                      .SetEase(Ease::Linear)
                      .SetId("move")
                      .OnStart(Note("start"))
                      .OnComplete(Note("complete"));
        // The tick brings x to 25 and fires the start note, so start is in every expected journal.
        Tick();
        return t;
    }
};

TEST_F(TweenControlTest, CompleteJumpsToTheEndAndKillStopsWhereItIs) {
    struct Case {
        const char* how;
        std::function<void(Tween&)> act;
        float x;
        Journal journal;
    };
    // Whatever completes ends at 100 with the complete note; whatever kills stays at 25 without
    // it. The calls that go through Tweens also return how many tweens they hit, which is 1 here.
    const Case cases[] = {
        {"handle completes", [](Tween& t) { t.Complete(); }, 100, {"start", "complete"}},
        {"target completes",
         [this](Tween&) { EXPECT_EQ(Tweens::Complete(node), 1); },
         100,
         {"start", "complete"}},
        {"kill with completion", [](Tween& t) { t.Kill(true); }, 100, {"start", "complete"}},
        {"handle kills", [](Tween& t) { t.Kill(); }, 25, {"start"}},
        {"target kills", [this](Tween&) { EXPECT_EQ(Tweens::Kill(node), 1); }, 25, {"start"}},
        {"id kills", [](Tween&) { EXPECT_EQ(Tweens::Kill("move"), 1); }, 25, {"start"}},
        {"all killed", [](Tween&) { EXPECT_EQ(Tweens::KillAll(), 1); }, 25, {"start"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        Tween t = QuarterWayMove();
        EXPECT_TRUE(Tweens::IsTweening(node));
        c.act(t);
        EXPECT_FALSE(t.IsActive());
        EXPECT_FALSE(Tweens::IsTweening(node));
        // A full second more would carry a tween that was still alive to 100 and add its note.
        Ticks(4);
        EXPECT_NEAR(X(), c.x, 1e-3f);
        EXPECT_EQ(Take(), c.journal);
    }
}

TEST_F(TweenControlTest, CompletingAWaitingTweenStartsItFirst) {
    SetX(0);
    // With a five-second delay the tween is still waiting after one tick, so its start has not
    // been noted yet.
    Tween t = Tweens::LocalMoveX(node, 60, 1).SetDelay(5).OnStart(Note("start")).OnComplete(Note("complete"));
    Tick();
    t.Complete();
    EXPECT_EQ(X(), 60);
    // Completion does not skip the start callback, and the order is kept.
    EXPECT_EQ(Take(), (Journal{"start", "complete"}));
}

TEST_F(TweenControlTest, ControlReachesOnlyItsTarget) {
    Node* other = Node::New("Other");
    // A component is a target of its own, separate from the node that carries it.
    auto* probe = node->AddComponent<Probe>();
    Tweens::LocalMoveX(node, 10, 1).SetId("a");
    Tweens::LocalMoveX(other, 10, 1).SetId("b");
    Tweens::Fade(probe, 0, 1).SetId("a");
    EXPECT_EQ(runtime.Service<TweenEngine>().activeCount(), 3);
    EXPECT_EQ(Tweens::Kill(node), 1);  // the node's placement, not its components
    EXPECT_TRUE(Tweens::IsTweening(probe));
    EXPECT_TRUE(Tweens::IsTweening(other));
    // Two tweens had this id, but the one on node was killed above, so only the one on the probe
    // is left to count.
    EXPECT_EQ(Tweens::Kill("a"), 1);
    EXPECT_FALSE(Tweens::IsTweening(probe));
    EXPECT_EQ(Tweens::Kill("nothing"), 0);
    // Its only tween is gone, and finding nothing is answered with 0 rather than an error.
    EXPECT_EQ(Tweens::Complete(probe), 0);
    // What remains is the tween on the other node.
    EXPECT_EQ(runtime.Service<TweenEngine>().activeCount(), 1);
}

TEST_F(TweenControlTest, DestroyedTargetEndsItsTweensSilently) {
    struct Case {
        const char* how;
        std::function<void(Node*, Probe*)> destroy;
        bool nodeGone;
        int lastFrames;  // a deferred destroy still lets the tweens play out the frame
    };
    const Case cases[] = {
        {"node destroyed at the end of the frame", [](Node* n, Probe*) { n->Destroy(); }, true, 1},
        {"node destroyed at once", [](Node* n, Probe*) { n->DestroyImmediate(); }, true, 0},
        {"parent destroyed", [](Node* n, Probe*) { n->parent()->DestroyImmediate(); }, true, 0},
        {"component destroyed", [](Node*, Probe* p) { p->Destroy(); }, false, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        // Each case destroys part of its tree, so each builds a new one.
        Node* parent = Node::New("Parent");
        Node* target = Node::New("Target", parent);
        auto* probe = target->AddComponent<Probe>();
        Tween move =
            Tweens::LocalMoveX(target, 100, 5).OnUpdate(Note("move update")).OnComplete(Note("move done"));
        Tween fade = Tweens::Fade(probe, 0, 5).OnUpdate(Note("fade update")).OnComplete(Note("fade done"));
        Tick();
        c.destroy(target, probe);
        // Zero or one tick: a deferred destroy takes effect only at the end of the frame, until
        // when updates are still allowed.
        Ticks(c.lastFrames);
        // Throws away the notes up to this point, so that only those written after the destruction
        // are checked.
        Take();

        // One and a half seconds is far from the five the tweens last, so neither can have ended
        // by itself.
        Ticks(6);

        EXPECT_FALSE(fade.IsActive());
        // The move targets the node, so losing just the component leaves it running; the fade ends
        // in every case, because the probe goes with its node.
        EXPECT_EQ(move.IsActive(), !c.nodeGone);
        for (const auto& line : Take()) {
            EXPECT_EQ(line.find("fade"), std::string::npos) << line;
            if (c.nodeGone) {
                EXPECT_EQ(line.find("move"), std::string::npos) << line;
            }
        }
        // Ends the move that survived in the component case, without which the final count would
        // not be zero.
        if (!c.nodeGone) parent->DestroyImmediate();
    }
    EXPECT_EQ(runtime.Service<TweenEngine>().activeCount(), 0);
}

TEST_F(TweenControlTest, TargetDestroyedByItsOwnCallback) {
    Node* doomed = Node::New("Doomed");
    int updates = 0;
    // The target disappears while the engine is inside this tween's own update. It must be updated
    // no further and must not report completion.
    Tween t = Tweens::LocalMoveX(doomed, 100, 1)
                  .OnUpdate([&] {
                      ++updates;
                      doomed->DestroyImmediate();
                  })
                  .OnComplete(Note("complete"));
    Ticks(5);
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(t);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TweenControlTest, CallbacksMayCompleteOrKillOtherTweens) {
    Node* other = Node::New("Other");
    other->rectTransform().SetLocalPosition({0, 0, 0});
    SetX(0);
    // Both moves last two seconds, so in the first tick they can end only through the callback
    // below.
    Tween b = Tweens::LocalMoveX(other, 50, 2).OnComplete(Note("b complete"));
    Tween c = Tweens::LocalMoveY(other, 50, 2).SetId("c").OnComplete(Note("c complete"));
    // Lasts exactly one tick. By the time its callback completes the other node's tweens, c has
    // been killed, so b alone is completed and noted.
    Tweens::LocalMoveX(node, 100, 0.25f).OnComplete([&] {
        journal.push_back("a complete");
        Tweens::Kill("c");
        Tweens::Complete(other);
    });
    Tick();
    EXPECT_EQ(Take(), (Journal{"a complete", "b complete"}));
    EXPECT_EQ(other->rectTransform().localPosition().x, 50);
    EXPECT_FALSE(b);
    EXPECT_FALSE(c);
    // Takes the clock past the two seconds at which b and c would have ended on their own, to show
    // that neither fires late or twice.
    Ticks(8);
    EXPECT_TRUE(Take().empty());
}

TEST_F(TweenControlTest, CompletionThatStartsTheNextTweenOnTheSameTarget) {
    SetX(0);
    int completions = 0;
    // The value is already at 100 when this callback runs, so the move started inside it goes from
    // 100 back to 0.
    Tween first = Tweens::LocalMoveX(node, 100, 1).OnComplete([&] {
        ++completions;
        Tweens::Complete(node);  // completing again from inside is harmless
        Tweens::LocalMoveX(node, 0, 1).SetEase(Ease::Linear).OnComplete(Note("back"));
    });
    // Counts the first tween only. Neither the nested call nor the one started in the callback
    // adds to it.
    EXPECT_EQ(Tweens::Complete(node), 1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(X(), 100);
    EXPECT_TRUE(Tweens::IsTweening(node));  // the new tween is not completed with the old one
    Ticks(2);
    // Half of the one-second way back from 100 to 0.
    EXPECT_NEAR(X(), 50, 1e-3f);
    Ticks(2);
    EXPECT_EQ(Take(), (Journal{"back"}));
}

TEST_F(TweenControlTest, TweenKilledFromItsOwnCallbacks) {
    // Declared before the assignment because the callback captures the handle by reference and
    // uses it once the tween runs.
    Tween t;
    t = Tweens::LocalMoveX(node, 100, 1)
            .OnUpdate([&] {
                // The function being replaced is the one executing, so the engine has to keep it
                // alive until it returns.
                t.OnUpdate(nullptr);  // replacing a running callback is safe
                t.Kill();
            })
            .OnComplete(Note("complete"));
    Ticks(5);
    EXPECT_FALSE(t);
    // Killed in its first update, the tween never reaches its completion.
    EXPECT_TRUE(Take().empty());
}

TEST_F(TweenControlTest, HandlesOutliveTheirTweens) {
    // Lasts a single tick, so it has ended by the time the handles are examined.
    Tween t = Tweens::LocalMoveX(node, 1, 0.25f);
    // Copies refer to the same tween, so both see it end.
    Tween copy = t;
    Tick();
    EXPECT_FALSE(t);
    EXPECT_FALSE(copy.IsPlaying());
    // An ended tween answers zero instead of the 0.25 it was made with.
    EXPECT_EQ(copy.duration(), 0.0f);
    // Everything on an ended tween does nothing.
    copy.SetDelay(1).SetLoops(-1).SetEase(Ease::OutBounce).OnComplete(Note("never")).Complete();
    copy.Kill();
    // A handle that never had a tween behaves like one whose tween has ended.
    Tween empty;
    empty.Complete();
    EXPECT_FALSE(empty);
    Ticks(2);
    EXPECT_TRUE(Take().empty());
}

}  // namespace
}  // namespace platform
