/*
 * Checks the order in which a Runtime calls component hooks while nodes are activated, ticked,
 * changed and destroyed. Tests attach HookRecorder components that append label:Hook strings to a
 * journal, act on the tree from outside or from within a hook, and compare the journal with an
 * exact sequence. Taking the journal also empties it, so a comparison covers only what happened
 * since the last one. The closing tests follow component watchers and the shutdown of a runtime,
 * where scenes, process-wide resets and services end in a fixed order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/ComponentWatcher.h"
#include "platform/core/HookRecorder.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

using testing::HookRecorder;
using testing::Take;
using Journal = std::vector<std::string>;

class ComponentLifecycleTest : public ::testing::Test {
protected:
    void Tick() { runtime.Tick(1.0 / 64); }

    Journal journal;  // outlives the runtime, whose teardown still records
    Runtime runtime;
};

TEST_F(ComponentLifecycleTest, HooksRunInTheDocumentedOrder) {
    Node* node = Node::New("N");
    struct Step {
        const char* what;
        std::function<void()> act;
        Journal expected;
    };
    // The steps share one node, and each starts from the state the one before it left, so their
    // order matters.
    const Step steps[] = {
        {"added to an active node",
         [&] { node->AddComponent<HookRecorder>(&journal, "c"); },
         {"c:Awake", "c:OnEnable"}},
        {"first frame", [&] { Tick(); }, {"c:Start", "c:Update", "c:LateUpdate"}},
        {"second frame", [&] { Tick(); }, {"c:Update", "c:LateUpdate"}},
        {"node deactivated", [&] { node->SetActive(false); }, {"c:OnDisable"}},
        {"frame while inactive", [&] { Tick(); }, {}},
        {"node reactivated", [&] { node->SetActive(true); }, {"c:OnEnable"}},
        {"destroyed this frame",
         [&] {
             // Destroy waits for the end of the frame: the component still gets Update and
             // LateUpdate before OnDisable and OnDestroy.
             node->Destroy();
             Tick();
         },
         {"c:Update", "c:LateUpdate", "c:OnDisable", "c:OnDestroy"}},
        {"after destruction", [&] { Tick(); }, {}},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(Take(journal), s.expected) << s.what;
    }
}

TEST_F(ComponentLifecycleTest, ComponentAddedDuringUpdateStartsNextFrame) {
    Node* node = Node::New("N");
    auto* adder = node->AddComponent<HookRecorder>(nullptr, "adder");
    adder->onUpdate = [&] {
        // Clearing the action makes it act only once. It may do so while running because
        // HookRecorder calls a copy, which outlives this assignment.
        adder->onUpdate = nullptr;
        Node::New("Late", node)->AddComponent<HookRecorder>(&journal, "late");
    };
    Tick();
    EXPECT_EQ(Take(journal), (Journal{"late:Awake", "late:OnEnable"}));
    Tick();
    EXPECT_EQ(Take(journal), (Journal{"late:Start", "late:Update", "late:LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, InactiveNodeDefersAwakeUntilActivated) {
    Node* parent = Node::New("P");
    parent->SetActive(false);
    Node* child = Node::New("C", parent);
    child->AddComponent<HookRecorder>(&journal, "on");
    child->AddComponent<HookRecorder>(&journal, "off")->SetEnabled(false);
    Tick();
    EXPECT_TRUE(journal.empty());

    parent->SetActive(true);
    // A disabled component still wakes; it is neither enabled nor started.
    EXPECT_EQ(Take(journal), (Journal{"on:Awake", "on:OnEnable", "off:Awake"}));
    Tick();
    EXPECT_EQ(Take(journal), (Journal{"on:Start", "on:Update", "on:LateUpdate"}));

    child->GetComponents<HookRecorder>()[1]->SetEnabled(true);
    EXPECT_EQ(Take(journal), (Journal{"off:OnEnable"}));
    Tick();
    // The Start of the newly enabled component comes before either Update, and both Updates come
    // before either LateUpdate: a frame runs phase by phase, not component by component.
    EXPECT_EQ(Take(journal),
              (Journal{"off:Start", "on:Update", "off:Update", "on:LateUpdate", "off:LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, NeverActiveComponentGetsNoDestroyHook) {
    Node* node = Node::New("N");
    node->SetActive(false);
    node->AddComponent<HookRecorder>(&journal, "c");
    node->DestroyImmediate();
    EXPECT_TRUE(journal.empty());
}

TEST_F(ComponentLifecycleTest, SetEnabledSwitchesUpdatesAndHooks) {
    Node* node = Node::New("N");
    auto* c = node->AddComponent<HookRecorder>(&journal, "c");
    // Start has not run yet and stays owed: it appears in the first frame after enabling, not in
    // the enabling itself.
    c->SetEnabled(false);  // before its first frame
    Take(journal);
    struct Step {
        const char* what;
        std::function<void()> act;
        Journal expected;
    };
    const Step steps[] = {
        {"frame while disabled", [&] { Tick(); }, {}},
        {"enabled", [&] { c->SetEnabled(true); }, {"c:OnEnable"}},
        {"enabled twice", [&] { c->SetEnabled(true); }, {}},
        {"frame", [&] { Tick(); }, {"c:Start", "c:Update", "c:LateUpdate"}},
        {"disabled", [&] { c->SetEnabled(false); }, {"c:OnDisable"}},
        {"disabled on an inactive node",
         [&] {
             // Deactivating the node already runs OnDisable, so disabling the component after that
             // adds no second call.
             c->SetEnabled(true);
             node->SetActive(false);
             c->SetEnabled(false);
         },
         {"c:OnEnable", "c:OnDisable"}},
        {"node back on while disabled",
         [&] {
             node->SetActive(true);
             Tick();
         },
         {}},
    };
    for (const auto& s : steps) {
        s.act();
        EXPECT_EQ(Take(journal), s.expected) << s.what;
        // Holds after every step: a component counts as active only while both its own switch and
        // its node's place in the tree are on.
        EXPECT_EQ(c->isActiveAndEnabled(), c->enabled() && node->activeInHierarchy()) << s.what;
    }
}

// Counts its frames.
class FrameCounter : public Component {
public:
    int updates{0};
    void Update() override { ++updates; }
};

// The indices form three groups by i % 3. Over four frames, group 0 misses the second, group 1
// misses the third and group 2 misses none, so the counts end at 3, 3 and 4. If the runtime mixed
// up its entries while closing gaps, some component would miss a frame or get one too many.
TEST_F(ComponentLifecycleTest, ComponentsSwitchedOffAndOnInAnyOrderKeepTheirOwnFrames) {
    std::vector<FrameCounter*> counters;
    for (int i = 0; i < 60; ++i)
        counters.push_back(Node::New("N" + std::to_string(i))->AddComponent<FrameCounter>());
    auto updates = [&] {
        std::vector<int> out;
        for (auto* c : counters) out.push_back(c ? c->updates : -1);
        return out;
    };
    auto expect = [&](std::function<int(int)> frames, const char* what) {
        std::vector<int> expected;
        for (int i = 0; i < 60; ++i) expected.push_back(frames(i));
        EXPECT_EQ(updates(), expected) << what;
    };
    Tick();
    // Every third off, in reverse order; a frame lets the runtime close the gaps they leave.
    for (int i = 59; i >= 0; --i)
        if (i % 3 == 0) counters[i]->SetEnabled(false);
    Tick();
    expect([](int i) { return i % 3 == 0 ? 1 : 2; }, "a third off");
    // Off and on again within one frame, others off after the gaps closed.
    for (int i = 0; i < 60; i += 3) counters[i]->SetEnabled(true);
    for (int i = 1; i < 60; i += 3) counters[i]->node()->SetActive(false);
    Tick();
    expect([](int i) { return i % 3 == 0 ? 2 : i % 3 == 1 ? 2 : 3; }, "swapped");
    for (int i = 1; i < 60; i += 3) counters[i]->node()->SetActive(true);
    counters[2]->node()->DestroyImmediate();
    // The destroyed component must not be read again; the null makes the final loop skip it.
    counters[2] = nullptr;
    Tick();
    for (int i = 0; i < 60; ++i) {
        if (!counters[i]) continue;
        EXPECT_EQ(counters[i]->updates, i % 3 == 2 ? 4 : 3) << i;
    }
}

TEST_F(ComponentLifecycleTest, UpdateThatDestroysALaterComponentNowSkipsIt) {
    Node* first = Node::New("First");
    Node* second = Node::New("Second");
    auto* killer = first->AddComponent<HookRecorder>(&journal, "killer");
    second->AddComponent<HookRecorder>(&journal, "victim");
    Tick();
    // Drops the entries of the first frame, so the next comparison holds no waking or Start calls.
    Take(journal);
    killer->onUpdate = [&] {
        killer->onUpdate = nullptr;
        // This runs in the middle of the Update phase. The victim, whose turn would come later,
        // gets OnDisable and OnDestroy at once, and then neither Update nor LateUpdate.
        second->DestroyImmediate();
    };
    Tick();
    EXPECT_EQ(Take(journal),
              (Journal{"killer:Update", "victim:OnDisable", "victim:OnDestroy", "killer:LateUpdate"}));
}

TEST_F(ComponentLifecycleTest, HooksMayChangeTheTreeWhileItIsWalked) {
    Node* root = Node::New("Root");
    root->SetActive(false);
    Node* a = Node::New("A", root);
    Node* b = Node::New("B", root);
    auto* ra = a->AddComponent<HookRecorder>(&journal, "a");
    b->AddComponent<HookRecorder>(&journal, "b");
    // Activation: A's OnEnable destroys its sibling and adds a new child to the root.
    ra->onEnable = [&] {
        // B has not been woken when it is destroyed, so it leaves no entry at all.
        b->DestroyImmediate();
        Node::New("Added", root)->AddComponent<HookRecorder>(&journal, "added");
    };
    root->SetActive(true);
    EXPECT_EQ(Take(journal), (Journal{"a:Awake", "a:OnEnable", "added:Awake", "added:OnEnable"}));
    EXPECT_EQ(root->childCount(), 2);

    // Deactivation: A's OnDisable destroys its own node; the walk goes on over the rest.
    ra->onEnable = nullptr;
    // The recorder is destroyed inside its own hook. HookRecorder calls a local copy of the
    // action, so the running lambda does not depend on the member that goes away with the
    // component.
    ra->onDisable = [&] { a->DestroyImmediate(); };
    root->SetActive(false);
    EXPECT_EQ(Take(journal), (Journal{"a:OnDisable", "a:OnDestroy", "added:OnDisable"}));
    EXPECT_EQ(root->childCount(), 1);

    // Destruction: a destroy hook that creates a node elsewhere.
    auto* added = root->FindChild("Added")->GetComponent<HookRecorder>();
    // Orphan is created without a parent, so it is still found in the scenes once the root is
    // gone.
    added->onDestroy = [&] { Node::New("Orphan"); };
    root->DestroyImmediate();
    EXPECT_NE(runtime.scenes().FindNode("Orphan"), nullptr);
}

TEST_F(ComponentLifecycleTest, RuntimeShutdownLetsDestroyHooksUseTheScenes) {
    Journal seen;
    {
        Runtime inner;
        Node* keeper = Node::New("Keeper");
        // Nodes marked this way outlast the others at shutdown, which is why Panel's destroy hook
        // can still find Keeper.
        keeper->DontDestroyOnLoad();
        auto* c = Node::New("Panel")->AddComponent<HookRecorder>(&seen, "panel");
        c->onDestroy = [&] {
            Node* found = Runtime::Current().scenes().FindNode("Keeper");
            seen.push_back(found ? "keeper alive" : "keeper gone");
        };
    }
    EXPECT_EQ(seen, (Journal{"panel:Awake", "panel:OnEnable", "panel:OnDisable", "panel:OnDestroy",
                             "keeper alive"}));
}

// Work kept above core (routines, delayed calls) ends before the owner's own hook runs.
TEST_F(ComponentLifecycleTest, WatchersHearOfDisablingAndDestructionBeforeTheHooks) {
    struct Watcher : ComponentWatcher {
        explicit Watcher(Journal& j) : journal(j) {}
        // The cast is valid only because every component in this test is a HookRecorder.
        void OnComponentDisabled(const Component& c) override {
            journal.push_back("disabled " + static_cast<const HookRecorder&>(c).label());
        }
        void OnComponentDestroyed(const Component& c) override {
            journal.push_back("destroyed " + static_cast<const HookRecorder&>(c).label());
        }
        Journal& journal;
    } watcher{journal};
    runtime.AddComponentWatcher(watcher);
    Node* node = Node::New("N");
    auto* c = node->AddComponent<HookRecorder>(&journal, "c");
    Take(journal);

    c->SetEnabled(false);
    EXPECT_EQ(Take(journal), (Journal{"disabled c", "c:OnDisable"}));
    c->SetEnabled(true);
    node->DestroyImmediate();
    EXPECT_EQ(Take(journal),
              (Journal{"c:OnEnable", "disabled c", "c:OnDisable", "destroyed c", "c:OnDestroy"}));

    // The watcher is a local of this test, while the runtime belongs to the fixture and ends
    // later. Left registered, it could be called after its lifetime, when the teardown destroys
    // the remaining node.
    runtime.RemoveComponentWatcher(watcher);
    Node::New("M")->AddComponent<HookRecorder>(&journal, "d")->SetEnabled(false);
    EXPECT_EQ(Take(journal), (Journal{"d:Awake", "d:OnEnable", "d:OnDisable"}));
}

// Process-wide resets are registered once and run by every runtime's end; they write here while
// a test watches.
Journal* g_resetJournal = nullptr;
// Initialising this constant registers the reset before any test runs; the bool serves no other
// purpose. Both constants sit in one source file and so initialise in the order written, which
// puts the first reset before the second.
[[maybe_unused]] const bool kFirstReset = Runtime::AddReset([] {
    if (g_resetJournal) g_resetJournal->push_back("first reset");
});
[[maybe_unused]] const bool kSecondReset = Runtime::AddReset([] {
    if (g_resetJournal) g_resetJournal->push_back("second reset");
});

struct WatchedService {
    explicit WatchedService(Runtime&) {}
    ~WatchedService() {
        if (g_resetJournal) g_resetJournal->push_back("service gone");
    }
};

TEST_F(ComponentLifecycleTest, RuntimeShutdownResetsAfterTheScenesAndBeforeTheServices) {
    Journal seen;
    g_resetJournal = &seen;
    {
        Runtime inner;
        inner.Service<WatchedService>();
        Node* keeper = Node::New("Keeper");
        keeper->DontDestroyOnLoad();
        keeper->AddComponent<HookRecorder>(&seen, "manager");
        Node::New("Panel")->AddComponent<HookRecorder>(&seen, "panel");
        // Drops the waking entries, so seen holds only what the shutdown writes.
        seen.clear();
    }
    { Runtime next; }
    // Must be cleared before the test returns: the fixture's own runtime ends later and runs the
    // same resets, and by then seen is gone.
    g_resetJournal = nullptr;
    // Keeper was created first but outlasts Panel because of DontDestroyOnLoad. The last two
    // entries come from the second runtime, which runs the resets again but never asked for the
    // service, so its end appears once.
    EXPECT_EQ(seen, (Journal{"panel:OnDisable", "panel:OnDestroy", "manager:OnDisable", "manager:OnDestroy",
                             "first reset", "second reset", "service gone", "first reset", "second reset"}));
}

}  // namespace
}  // namespace platform
