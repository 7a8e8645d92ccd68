/*
 * Builds sequences from tweens, intervals and callbacks, steps them by fixed ticks and compares
 * both node values and a journal of callbacks. A tick is a quarter of a second, so each expected
 * position can be worked out from the linear moves. Callbacks made by Note write to the journal
 * and Take returns and empties it, which lets a test check what happened since the last look. Once
 * appended, a part is run, completed and killed through its sequence.
 */
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/tween/TweenEngine.h"
#include "platform/tween/TweenFixture.h"

namespace platform {
namespace {

using Journal = std::vector<std::string>;

class SequenceTest : public testing::TweenFixture {
protected:
    // Notes both its start and its end, so the journal shows the order of parts. Linear easing
    // keeps positions proportional to time: 0 to 100 over one second moves 25 per tick.
    Tween MoveX(float to, float duration, const std::string& name) {
        return Tweens::LocalMoveX(node, to, duration)
            .SetEase(Ease::Linear)
            .OnStart(Note(name + " start"))
            .OnComplete(Note(name + " done"));
    }
    float Y() const { return node->rectTransform().localPosition().y; }
    float ScaleX() const { return node->rectTransform().localScale().x; }
};

TEST_F(SequenceTest, PlaysAppendedJoinedAndIntervalPartsInOrder) {
    SetX(0);
    Sequence seq = Tweens::NewSequence();
    // On the timeline, a runs from 0 to 1, the gap lasts until 1.5, where the callback sits, and b
    // runs from 1.5 to 2. Join places c at the start of b rather than after it.
    seq.Append(MoveX(100, 1, "a"))
        .AppendInterval(0.5f)
        .AppendCallback(Note("callback"))
        .Append(Tweens::LocalMoveY(node, 50, 0.5f).SetEase(Ease::Linear).OnStart(Note("b start")))
        .Join(Tweens::Scale(node, 2, 0.5f).SetEase(Ease::Linear).OnStart(Note("c start")));
    seq.OnComplete(Note("sequence done"));
    // 1 + 0.5 + 0.5; the joined part runs beside b and adds nothing.
    EXPECT_EQ(seq.duration(), 2.0f);
    EXPECT_EQ(runtime.Service<TweenEngine>().activeCount(), 1);  // the parts belong to the sequence

    struct Step {
        float x, y, scale;
        Journal journal;
    };
    // One row per tick. The sixth tick lands exactly on 1.5, so the callback and both starts fire
    // there while all values are still unchanged.
    const Step steps[] = {
        {25, 0, 1, {"a start"}}, {50, 0, 1, {}},
        {75, 0, 1, {}},          {100, 0, 1, {"a done"}},
        {100, 0, 1, {}},         {100, 0, 1, {"callback", "b start", "c start"}},
        {100, 25, 1.5f, {}},     {100, 50, 2, {"sequence done"}},
    };
    int i = 0;
    for (const auto& s : steps) {
        Tick();
        SCOPED_TRACE("step " + std::to_string(++i));
        EXPECT_NEAR(X(), s.x, 1e-3f);
        EXPECT_NEAR(Y(), s.y, 1e-3f);
        EXPECT_NEAR(ScaleX(), s.scale, 1e-3f);
        EXPECT_EQ(Take(), s.journal);
    }
    // The handle turns false once the sequence has finished.
    EXPECT_FALSE(seq);
}

TEST_F(SequenceTest, LaterPartsStartFromWhereEarlierOnesLeft) {
    SetX(0);
    // The second move must read its start when its turn comes: from 100 to 40 it passes 70. Had it
    // taken x = 0 when it was built, the third sample would be 20.
    Tweens::NewSequence().Append(MoveX(100, 0.5f, "out")).Append(MoveX(40, 0.5f, "back"));
    std::vector<float> xs;
    for (int i = 0; i < 4; ++i) {
        Tick();
        xs.push_back(X());
    }
    EXPECT_EQ(xs, (std::vector<float>{50, 100, 70, 40}));
}

TEST_F(SequenceTest, LoopsReplayTheWholeTimeline) {
    struct Case {
        const char* name;
        LoopType type;
        std::vector<float> xs;  // after each half second
        int outDone;
    };
    // Both variants fill four seconds with two passes of two. Restart completes the first part on
    // each forward pass, hence 2; yoyo runs the second pass backwards, which adds no further
    // completion.
    const Case cases[] = {
        // At the turn of a restart the timeline is back at its start.
        {"restart", LoopType::Restart, {50, 100, 150, 0, 50, 100, 150, 200}, 2},
        {"yoyo", LoopType::Yoyo, {50, 100, 150, 200, 150, 100, 50, 0}, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SetX(0);
        Sequence seq = Tweens::NewSequence();
        seq.Append(MoveX(100, 1, "out")).Append(MoveX(200, 1, "on"));
        seq.SetLoops(2, c.type).OnComplete(Note("sequence done"));
        std::vector<float> xs;
        for (size_t i = 0; i < c.xs.size(); ++i) {
            Ticks(2);
            // Rounded so that small float errors do not break the exact comparison below.
            xs.push_back(std::round(X()));
        }
        EXPECT_EQ(xs, c.xs);
        auto journal = Take();
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "out done"), c.outDone);
        // The start callback fires once for the whole run, not once per loop.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "out start"), 1);
        EXPECT_EQ(journal.back(), "sequence done");
        EXPECT_FALSE(seq);
    }
}

TEST_F(SequenceTest, CompleteRunsEveryPartToItsEnd) {
    SetX(0);
    Sequence seq = Tweens::NewSequence(node);
    seq.Append(MoveX(100, 1, "a")).AppendCallback(Note("callback")).Append(MoveX(30, 1, "b"));
    seq.OnComplete(Note("sequence done"));
    Tick();
    // The sequence belongs to node, so it is found by that target and counts as one, whatever
    // number of parts it has.
    EXPECT_EQ(Tweens::Complete(node), 1);
    EXPECT_EQ(X(), 30);
    // Parts not yet reached still start and finish in timeline order, and the callback between
    // them runs as well.
    EXPECT_EQ(Take(), (Journal{"a start", "a done", "callback", "b start", "b done", "sequence done"}));
}

TEST_F(SequenceTest, KillStopsThePartsWithoutCompletions) {
    SetX(0);
    Tween a = MoveX(100, 1, "a");
    Tween b = MoveX(0, 1, "b");
    Sequence seq = Tweens::NewSequence();
    seq.Append(a).Append(b).SetId("intro").OnComplete(Note("sequence done"));
    Tick();
    // A part's own handle stays usable and reports playing while the sequence drives it.
    EXPECT_TRUE(a.IsPlaying());
    EXPECT_FALSE(Tweens::IsTweening(node));  // the parts are the sequence's
    // One sequence is counted, yet both part handles below go dead with it.
    EXPECT_EQ(Tweens::Kill("intro"), 1);
    EXPECT_FALSE(a);
    EXPECT_FALSE(b);
    // Well past the 1.75 seconds that were left, so a part that kept running would have moved x
    // away from 25.
    Ticks(10);
    EXPECT_NEAR(X(), 25, 1e-3f);
    EXPECT_EQ(Take(), (Journal{"a start"}));
}

TEST_F(SequenceTest, PartWhoseTargetDiesIsSkipped) {
    Node* doomed = Node::New("Doomed");
    SetX(0);
    Sequence seq = Tweens::NewSequence();
    seq.Append(Tweens::LocalMoveX(doomed, 100, 0.5f).OnComplete(Note("doomed done")))
        .Append(MoveX(100, 0.5f, "a"));
    seq.OnComplete(Note("sequence done"));
    Tick();
    // Dies halfway through its own part. The timeline carries on, so the second part still runs to
    // its end and only the dead part's completion is missing.
    doomed->DestroyImmediate();
    Ticks(4);
    EXPECT_EQ(X(), 100);
    EXPECT_EQ(Take(), (Journal{"a start", "a done", "sequence done"}));
}

TEST_F(SequenceTest, SequenceDiesWithItsOwner) {
    Node* owner = Node::New("Panel");
    Sequence seq = Tweens::NewSequence(owner);
    seq.AppendInterval(0.5f).AppendCallback(Note("callback"));
    Tick();
    // A quarter second in, before the callback due at 0.5, which must therefore never fire.
    owner->DestroyImmediate();
    Ticks(4);
    EXPECT_FALSE(seq);
    EXPECT_TRUE(Take().empty());
}

TEST_F(SequenceTest, RefusesPartsThatAlreadyPlayOrBelongElsewhere) {
    RecordingLog log;
    Tween started = MoveX(10, 1, "started");
    // Lets the first tween begin, which rules it out as a part.
    Tick();
    Sequence first = Tweens::NewSequence();
    Tween part = MoveX(20, 1, "part");
    first.Append(part);
    Sequence second = Tweens::NewSequence();
    // The first is already playing and the second belongs to another sequence, so both are
    // refused; the sequence itself is accepted as a nested part.
    second.Append(started).Append(part).Append(first);
    EXPECT_EQ(second.duration(), 1.0f);  // only the unused sequence went in
    Tick();
    second.Append(MoveX(30, 1, "late"));  // too late: it has started
    EXPECT_EQ(second.duration(), 1.0f);
    // One warning each for the playing tween, the part owned elsewhere and the late append.
    EXPECT_EQ(log.Count(LogLevel::Warning), 3);
    // Being refused leaves the tween running on its own.
    EXPECT_TRUE(started.IsPlaying());
}

}  // namespace
}  // namespace platform
