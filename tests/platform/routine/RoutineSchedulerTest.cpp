/*
 * Runs coroutines and delayed calls on a component through a real Runtime, one Tick at a time, and
 * compares what they wrote with the exact order and frame expected. Host supplies most of the
 * coroutine bodies and writes into a journal owned by the fixture, which also owns the runtime and
 * points at a node carrying one Host. A routine runs inside StartRoutine up to its first wait and
 * continues inside later Ticks, so the tests alternate between ticking and checking. Take hands
 * over the entries so far and empties the journal, so each comparison covers the stretch since the
 * last one.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/core/HookRecorder.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/routine/RoutineScheduler.h"

namespace platform {
namespace {

using testing::HookRecorder;
using testing::Take;
using Journal = std::vector<std::string>;

// A component whose routines write into the test's journal.
class Host : public Component {
public:
    explicit Host(Journal* journal) : m_journal(journal) {}

    void Note(const std::string& what) { m_journal->push_back(what); }
    void NoteFrame(const std::string& what) { Note(what + "@" + std::to_string(Time::frameCount())); }

    // Notes "<name> begins", waits on `wait`, then notes "<name>@<frame>".
    template <class Wait>
    Routine WaitThenNote(std::string name, Wait wait) {
        Note(name + " begins");
        // The wait is a by-value parameter kept in the coroutine frame, so it stays valid after
        // the caller's temporary is gone.
        co_await std::move(wait);
        NoteFrame(name);
    }

    // Waits after the last note too, so the routine outlives its final entry by one frame: a count
    // of 3 started in frame 0 notes in frames 0, 1 and 2 and ends in frame 3.
    Routine Steps(std::string name, int count) {
        for (int i = 1; i <= count; ++i) {
            NoteFrame(name + std::to_string(i));
            co_await NextFrame{};
        }
    }

    Routine Parent() {
        Note("parent begins");
        co_await Steps("child", 2);
        NoteFrame("parent ends");
    }

    // Waits first so that the exception comes out of a Tick and not out of StartRoutine.
    Routine Throws() {
        co_await NextFrame{};
        throw std::runtime_error("boom");
    }

    Routine DestroysItsNode() {
        co_await NextFrame{};
        node()->DestroyImmediate();
        Note(m_name + " still reachable");  // the component lives until this step ends
        co_await NextFrame{};
        Note("never");
    }

private:
    // Not owned, and it has to outlive the component.
    Journal* m_journal{nullptr};
    std::string m_name{"host"};
};

class RoutineSchedulerTest : public ::testing::Test {
public:  // the tables' actions reach the fixture
    // The members are built before this body runs, so the runtime already exists when the node is
    // made, and frame 0 is still current when a test begins.
    RoutineSchedulerTest() {
        node = Node::New("Host");
        host = node->AddComponent<Host>(&journal);
    }

    // The default step of 0.25 is exact in binary, so sums such as 0.25 + 0.25 reach a delay of
    // 0.5 without rounding and the expected frames are firm.
    void Tick(double dt = 0.25) { runtime.Tick(dt); }
    void Ticks(int n, double dt = 0.25) {
        for (int i = 0; i < n; ++i) Tick(dt);
    }
    bool Running(RoutineHandle h) { return runtime.Service<RoutineScheduler>().IsRunning(h); }

    Journal journal;  // outlives the runtime, whose teardown still records
    Runtime runtime;
    // The table tests point node and host at a fresh pair for each case.
    Node* node{nullptr};
    Host* host{nullptr};
};

// The first step is noted inside StartRoutine, ticks 1 and 2 note the others, and tick 3 resumes
// past the last wait and ends the routine.
TEST_F(RoutineSchedulerTest, StartingRunsAtOnceUpToTheFirstWait) {
    auto h = host->StartRoutine(host->Steps("s", 3));
    EXPECT_EQ(Take(journal), (Journal{"s1@0"}));
    EXPECT_TRUE(Running(h));
    Ticks(3);
    EXPECT_EQ(Take(journal), (Journal{"s2@1", "s3@2"}));
    EXPECT_FALSE(Running(h));
}

// Half a second takes two ticks of 0.25 at full speed and four at half speed, where each tick adds
// 0.125. Real seconds ignore the scale, even a scale of 0, and a wait of zero seconds still costs
// one frame.
TEST_F(RoutineSchedulerTest, WaitsResumeOnTheRightFrame) {
    struct Case {
        const char* name;
        std::function<Routine(Host&)> routine;
        float timeScale;
        int resumeFrame;
    };
    const Case cases[] = {
        {"next frame", [](Host& h) { return h.WaitThenNote("w", NextFrame{}); }, 1, 1},
        {"seconds", [](Host& h) { return h.WaitThenNote("w", Seconds{0.5f}); }, 1, 2},
        {"seconds, half speed", [](Host& h) { return h.WaitThenNote("w", Seconds{0.5f}); }, 0.5f, 4},
        {"real seconds, half speed", [](Host& h) { return h.WaitThenNote("w", RealSeconds{0.5f}); }, 0.5f, 2},
        {"real seconds, paused", [](Host& h) { return h.WaitThenNote("w", RealSeconds{0.5f}); }, 0, 2},
        {"zero seconds", [](Host& h) { return h.WaitThenNote("w", Seconds{0}); }, 1, 1},
    };
    for (const auto& c : cases) {
        runtime.SetTimeScale(c.timeScale);
        // The cases share one runtime whose frame count keeps rising, so the resume frame is
        // counted from here.
        long start = Time::frameCount();
        host->StartRoutine(c.routine(*host));
        // Six ticks outlast the longest wait, four frames, so a second resume would show up as an
        // extra entry.
        Ticks(6);
        EXPECT_EQ(Take(journal), (Journal{"w begins", "w@" + std::to_string(start + c.resumeFrame)}))
            << c.name;
    }
}

// Ten ticks at scale 0 add nothing to the wait. Once the scale is 1, a single tick adds 0.25,
// which is past the 0.1 asked for.
TEST_F(RoutineSchedulerTest, SecondsPausedByTimeScaleNeverEnd) {
    runtime.SetTimeScale(0);
    auto h = host->StartRoutine(host->WaitThenNote("w", Seconds{0.1f}));
    Ticks(10);
    EXPECT_TRUE(Running(h));
    runtime.SetTimeScale(1);
    Tick();
    EXPECT_FALSE(Running(h));
}

// The routine is started from within frame 1, before that frame renders, so both later entries
// carry frame 1 and their order alone shows that the wait ends after the render phase.
TEST_F(RoutineSchedulerTest, EndOfFrameResumesAfterRenderingTheSameFrame) {
    runtime.SetRenderWanted(true);
    runtime.OnPhase(FramePhase::Render, [&] { host->NoteFrame("render"); });
    auto* starter = node->AddComponent<HookRecorder>(nullptr, "starter");
    starter->onLateUpdate = [&] {
        starter->onLateUpdate = nullptr;
        host->StartRoutine(host->WaitThenNote("end", EndOfFrame{}));
    };
    Tick();
    EXPECT_EQ(Take(journal), (Journal{"end begins", "render@1", "end@1"}));
}

TEST_F(RoutineSchedulerTest, AwaitsAnAsyncOperation) {
    auto op = std::make_shared<AsyncOperation>();
    host->StartRoutine(host->WaitThenNote("op", op));
    Ticks(2);
    EXPECT_EQ(Take(journal), (Journal{"op begins"}));
    // Completing does not resume the routine on the spot: the frame is still 2 here, and the entry
    // is written in frame 3 by the next tick.
    op->Complete();
    Tick();
    EXPECT_EQ(Take(journal), (Journal{"op@3"}));

    host->StartRoutine(host->WaitThenNote("done", op));  // already complete: no wait
    EXPECT_EQ(Take(journal), (Journal{"done begins", "done@3"}));
}

// The child's first step runs within the parent's start. The child ends in frame 2 and the parent
// goes on in that same tick, with no extra frame between them.
TEST_F(RoutineSchedulerTest, NestedRoutineResumesItsParentWhenItEnds) {
    host->StartRoutine(host->Parent());
    EXPECT_EQ(Take(journal), (Journal{"parent begins", "child1@0"}));
    Tick();
    EXPECT_EQ(Take(journal), (Journal{"child2@1"}));
    Tick();
    EXPECT_EQ(Take(journal), (Journal{"parent ends@2"}));
    EXPECT_EQ(runtime.Service<RoutineScheduler>().RunningCount(), 0);
}

TEST_F(RoutineSchedulerTest, StoppedRoutinesDoNotResume) {
    using Stop = std::function<void(RoutineSchedulerTest&, RoutineHandle)>;
    struct Case {
        const char* how;
        Stop stop;
        // False where the whole node is affected at once, true where the stop concerns one routine
        // or one component.
        bool bystanderRuns;  // another component's routine on the same node
        int lastSteps;       // steps the stopped routine may still take
    };
    const Case cases[] = {
        {"by handle", [](auto& t, RoutineHandle h) { t.host->StopRoutine(h); }, true, 0},
        {"by name", [](auto& t, RoutineHandle) { t.host->StopRoutine("loop"); }, true, 0},
        {"all of the owner", [](auto& t, RoutineHandle) { t.host->StopAllRoutines(); }, true, 0},
        {"owner disabled", [](auto& t, RoutineHandle) { t.host->SetEnabled(false); }, true, 0},
        {"node deactivated", [](auto& t, RoutineHandle) { t.node->SetActive(false); }, false, 0},
        {"node destroyed at once", [](auto& t, RoutineHandle) { t.node->DestroyImmediate(); }, false, 0},
        // Destruction waits for the end of the frame; both routines still run in that frame.
        {"node destroyed", [](auto& t, RoutineHandle) { t.node->Destroy(); }, true, 1},
    };
    // Matches part of an entry, because the frame number after the @ differs from case to case.
    auto count = [&](const char* fragment) {
        return std::count_if(journal.begin(), journal.end(), [&](const std::string& line) {
            return line.find(fragment) != std::string::npos;
        });
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        node = Node::New("Host");
        // Turns empty when the node is destroyed, which the raw pointer cannot show, and so tells
        // below whether the node can still be used.
        Ref<Node> alive(node);
        host = node->AddComponent<Host>(&journal);
        auto loop = host->StartRoutine(host->Steps("loop", 100), "loop");
        auto* bystander = node->AddComponent<Host>(&journal);
        bystander->StartRoutine(bystander->Steps("other", 3), "other");
        // After this tick both routines have taken two steps, so the bystander's third and last
        // note falls in the first tick after the stop.
        Tick();
        Take(journal);

        c.stop(*this, loop);
        // The first tick lets the bystander finish, and gives a node awaiting destruction its one
        // remaining loop step. The second shows that nothing follows.
        Ticks(2);

        EXPECT_FALSE(Running(loop));
        EXPECT_EQ(count("loop"), c.lastSteps);
        EXPECT_EQ(count("other3"), c.bystanderRuns ? 1 : 0);
        if (alive) {
            // Switching the owner back on does not bring a stopped routine back.
            host->SetEnabled(true);
            alive->SetActive(true);
            Take(journal);
            Tick();
            EXPECT_EQ(count("loop"), 0);
            // Ends this case's node so that its routines cannot write into the next case's
            // journal.
            alive->DestroyImmediate();
        }
        Take(journal);
    }
}

TEST_F(RoutineSchedulerTest, RoutineThatStopsItselfOrItsOwner) {
    RoutineHandle self;
    // The captures live in this lambda object and not in the coroutine frame, so the lambda must
    // stay in scope while its routine can still run. The handle is captured by reference because
    // it is assigned only when StartRoutine returns; the first wait puts off reading it until
    // then.
    auto stopper = [&]() -> Routine {
        co_await NextFrame{};
        host->StopRoutine(self);
        host->Note("after stop");  // the current step still finishes
        co_await NextFrame{};
        host->Note("never");
    };
    self = host->StartRoutine(stopper());
    // Started second because it destroys the node that owns both routines; the one above has to
    // take its step first.
    host->StartRoutine(host->DestroysItsNode());
    Ticks(3);
    EXPECT_EQ(Take(journal), (Journal{"after stop", "host still reachable"}));
    EXPECT_EQ(runtime.Service<RoutineScheduler>().RunningCount(), 0);
}

// The throw happens in tick 1 while both routines are due, and the steady one still takes its
// steps in frames 1 and 2. It counts as running at the end because it sits in the wait after its
// third note.
TEST_F(RoutineSchedulerTest, ExceptionEndsOnlyItsRoutine) {
    RecordingLog log;
    auto failing = host->StartRoutine(host->Throws());
    auto steady = host->StartRoutine(host->Steps("steady", 3));
    Ticks(2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "boom"));
    EXPECT_FALSE(Running(failing));
    EXPECT_EQ(Take(journal), (Journal{"steady1@0", "steady2@1", "steady3@2"}));
    EXPECT_TRUE(Running(steady));
}

// The body is not entered at all, otherwise its first step would be noted at once. The caller gets
// a handle that tests false, and one warning is logged.
TEST_F(RoutineSchedulerTest, RoutineOnAnInactiveOwnerDoesNotStart) {
    RecordingLog log;
    node->SetActive(false);
    auto h = host->StartRoutine(host->Steps("s", 2));
    EXPECT_FALSE(h);
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

// --- delayed calls -------------------------------------------------------------------------------

TEST_F(RoutineSchedulerTest, DelayedCallsFireInScaledTime) {
    runtime.SetTimeScale(0.5f);
    host->Invoke("a", 0.5f, [&] { host->NoteFrame("a"); });
    host->Invoke("a", 0.25f, [&] { host->NoteFrame("a again"); });  // same name: both kept
    host->Invoke("b", 0.25f, [&] { host->NoteFrame("b"); });
    EXPECT_TRUE(host->IsInvoking("a"));
    Ticks(3);
    EXPECT_EQ(Take(journal), (Journal{"a again@2", "b@2"}));
    EXPECT_TRUE(host->IsInvoking("a"));
    Tick();
    EXPECT_EQ(Take(journal), (Journal{"a@4"}));
    EXPECT_FALSE(host->IsInvoking("a"));
}

// Unlike routines, delayed calls survive disabling the owner or deactivating its node. Destroying
// the node takes effect at the end of frame 1, before the calls fall due in frame 2.
TEST_F(RoutineSchedulerTest, CancelledOrOrphanedCallsNeverFire) {
    struct Case {
        const char* how;
        std::function<void(RoutineSchedulerTest&)> act;
        Journal fired;
    };
    const Case cases[] = {
        {"cancel by name", [](RoutineSchedulerTest& t) { t.host->CancelInvoke("a"); }, {"b"}},
        {"cancel all", [](RoutineSchedulerTest& t) { t.host->CancelInvoke(); }, {}},
        {"owner destroyed", [](RoutineSchedulerTest& t) { t.node->Destroy(); }, {}},
        {"owner disabled", [](RoutineSchedulerTest& t) { t.host->SetEnabled(false); }, {"a", "a", "b"}},
        {"node deactivated", [](RoutineSchedulerTest& t) { t.node->SetActive(false); }, {"a", "a", "b"}},
    };
    for (const auto& c : cases) {
        node = Node::New("Host");
        host = node->AddComponent<Host>(&journal);
        // Both captures are by value: the loop variable is gone by the time the call fires.
        for (const char* name : {"a", "a", "b"})
            host->Invoke(name, 0.5f, [h = host, name] { h->Note(name); });
        c.act(*this);
        Ticks(3);
        EXPECT_EQ(Take(journal), c.fired) << c.how;
        EXPECT_FALSE(runtime.Service<RoutineScheduler>().IsInvoking(host, "")) << c.how;
    }
}

// Both calls are due in frame 1, yet the earlier one can still cancel the later. A call added with
// no delay while others are firing waits for the next frame, hence frame 2.
TEST_F(RoutineSchedulerTest, CallCancellingAnotherDueInTheSameFrame) {
    host->Invoke("first", 0.25f, [&] {
        host->Note("first");
        host->CancelInvoke("second");
        host->Invoke("third", 0, [&] { host->NoteFrame("third"); });
    });
    host->Invoke("second", 0.25f, [&] { host->Note("second"); });
    Ticks(2);
    EXPECT_EQ(Take(journal), (Journal{"first", "third@2"}));
}

}  // namespace
}  // namespace platform
