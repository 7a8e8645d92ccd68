/*
 * Checks two small building blocks: an event slot that calls subscribers in the order they were
 * added, even when one of them changes the list during a raise, and a singleton that keeps one
 * component per class on a node outliving scene loads.
 */
#include <gtest/gtest.h>

#include "framework/EventSlot.h"
#include "framework/Singleton.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"

namespace {

struct Listener : platform::Component {
    int calls{0};
};

struct ManagerA : Singleton<ManagerA> {
    PLATFORM_COMPONENT(ManagerA)
};
struct ManagerB : Singleton<ManagerB> {
    PLATFORM_COMPONENT(ManagerB)
};

}  // namespace

TEST(EventSlot, RaisesInOrderAndSkipsRemovedOrDestroyedSubscribers) {
    // Nodes need a live runtime, so it is declared first and destroyed last.
    platform::Runtime runtime;
    EventSlot<int> slot;
    std::vector<std::string> calls;
    slot.Raise(1);  // nobody listens: nothing happens

    auto* node = platform::Node::New("listener");
    auto* listener = node->AddComponent<Listener>();
    EventSlot<int>::Token first = slot.Add([&](int v) { calls.push_back("first" + std::to_string(v)); });
    EventSlot<int>::Token second;
    second = slot.Add([&](int) {
        calls.push_back("second");
        slot.Remove(first);  // removing during a raise affects later raises only
        node->DestroyImmediate();
    });
    // Passing the listener ties this subscription to its life. The second callback destroys the
    // node during the same raise, so this one must be skipped although its turn hadn't come yet.
    slot.Add([&](int) { calls.push_back("owned"); }, listener);
    slot.Add([&](int) { calls.push_back("twice"); });

    slot.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first7", "second", "twice"}));
    calls.clear();
    slot.Remove(second);
    slot.Raise(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"twice"}));
}

TEST(SingletonInstance, OnePerClassOnAPersistentNode) {
    platform::Runtime runtime;
    // Asking whether the manager exists must not create it; only Instance() does that.
    EXPECT_FALSE(ManagerA::IsInstantiated());
    ManagerA* a = ManagerA::Instance();
    EXPECT_EQ(a, ManagerA::Instance());
    // The two classes are unrelated types, so their addresses can be compared only as void
    // pointers.
    EXPECT_NE(static_cast<void*>(a), static_cast<void*>(ManagerB::Instance()));
    EXPECT_EQ(a->node()->name(), "(singleton) ManagerA");
    EXPECT_EQ(a->node()->scene(), &runtime.scenes().persistentScene());
    runtime.scenes().LoadScene("Other");  // unknown scene: the load fails but the manager stays
    EXPECT_EQ(a, ManagerA::Instance());
}
