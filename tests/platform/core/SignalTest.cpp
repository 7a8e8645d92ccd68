/*
 * Checks the signal's connection and raise rules and the lifetime guards of Bind. Listeners write
 * into a log that Take returns and empties, so each comparison covers the raises since the last
 * one. A connection can end through its token, through DisconnectAll or through the end of the
 * receiver or owner it was made with. The parameterized part runs a table of listeners that change
 * the signal while it is raising, and raises twice to separate effects on the current raise from
 * those on the next.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Bind.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/core/Signal.h"

namespace platform {
namespace {

using Log = std::vector<std::string>;

// A receiver that writes what it hears into a log the test keeps.
struct Receiver : Component {
    Log* log{nullptr};
    std::string name{};

    void Heard(int v) { log->push_back(name + std::to_string(v)); }
    void Poked() { log->push_back(name); }
};

class SignalTest : public ::testing::Test {
protected:
    // The node owns the receiver, so the returned pointer is good only until that node or the
    // component is destroyed.
    Receiver* NewReceiver(const std::string& name) {
        auto* receiver = Node::New(name)->AddComponent<Receiver>();
        receiver->log = &log;
        receiver->name = name;
        return receiver;
    }
    // A free listener that logs its name and the value.
    Signal<int>::Listener Logs(const std::string& name) {
        return [this, name](int v) { log.push_back(name + std::to_string(v)); };
    }
    // Leaves an empty log behind, so a Take that expects nothing proves that nothing was heard
    // since the previous one.
    Log Take() { return std::exchange(log, {}); }

    Log log;  // outlives the runtime, whose teardown destroys the receivers
    Runtime runtime;
    // Declared last and therefore destroyed first, before the runtime takes down the receivers
    // connected to it.
    Signal<int> signal;
};

TEST_F(SignalTest, RaisesInConnectionOrderUntilDisconnected) {
    signal.Raise(1);  // nobody listens: nothing happens
    EXPECT_EQ(signal.ConnectionCount(), 0);

    SignalToken a = signal.Connect(Logs("a"));
    SignalToken b = signal.Connect(Logs("b"));
    SignalToken again = signal.Connect(Logs("a"));  // connected twice, called twice
    signal.Raise(1);
    EXPECT_EQ(Take(), (Log{"a1", "b1", "a1"}));
    EXPECT_EQ(signal.ConnectionCount(), 3);

    signal.Disconnect(b);
    EXPECT_FALSE(b);       // the token is emptied
    signal.Disconnect(b);  // a second disconnect does nothing
    Signal<int> other;
    other.Disconnect(a);  // another signal's token disconnects nothing here
    signal.Raise(2);
    // Both connections of the same listener are still there, which shows that handing token a to
    // the other signal did not end it.
    EXPECT_EQ(Take(), (Log{"a2", "a2"}));

    signal.DisconnectAll();
    signal.Raise(3);
    EXPECT_EQ(Take(), Log{});
    EXPECT_TRUE(again);  // DisconnectAll leaves tokens be; disconnecting them later is harmless
    signal.Disconnect(again);
}

// A listener removed after its turn has already been heard, while one whose owner dies before its
// turn is skipped; the listeners behind it are still called.
TEST_F(SignalTest, SkipsSubscribersRemovedOrDestroyedDuringARaise) {
    std::vector<std::string> calls;
    auto* node = Node::New("listener");
    auto* listener = node->AddComponent<Receiver>();
    SignalToken first = signal.Connect([&](int v) { calls.push_back("first" + std::to_string(v)); });
    SignalToken second;
    second = signal.Connect([&](int) {
        calls.push_back("second");
        signal.Disconnect(first);  // it has had its turn in this raise
        node->DestroyImmediate();
    });
    signal.Connect(listener, [&](int) { calls.push_back("owned"); });
    signal.Connect([&](int) { calls.push_back("twice"); });

    signal.Raise(7);
    EXPECT_EQ(calls, (std::vector<std::string>{"first7", "second", "twice"}));
    calls.clear();
    // The listener must be gone before the next raise: it would call DestroyImmediate again
    // through `node`, a raw pointer whose target no longer exists.
    signal.Disconnect(second);
    signal.Raise(8);
    EXPECT_EQ(calls, (std::vector<std::string>{"twice"}));
}

// A connection made with a component lasts as long as that component, whether the callable is one
// of its methods or a free function it merely owns. The free listener has no owner and outlasts
// them all.
TEST_F(SignalTest, ReceiversAndOwnersEndTheirConnections) {
    Receiver* withArgs = NewReceiver("m");
    Receiver* noArgs = NewReceiver("n");
    Receiver* owner = NewReceiver("o");
    signal.Connect(withArgs, &Receiver::Heard);
    signal.Connect(noArgs, &Receiver::Poked);  // a method may take none of the arguments
    signal.Connect(owner, [this](int v) { log.push_back("owned" + std::to_string(v)); });
    signal.Connect(Logs("free"));
    signal.Raise(1);
    EXPECT_EQ(Take(), (Log{"m1", "n", "owned1", "free1"}));

    withArgs->node()->DestroyImmediate();
    owner->Destroy();  // deferred: it still hears until the frame ends
    signal.Raise(2);
    EXPECT_EQ(Take(), (Log{"n", "owned2", "free2"}));
    runtime.Tick(1.0 / 60);
    noArgs->node()->DestroyImmediate();
    signal.Raise(3);
    EXPECT_EQ(Take(), (Log{"free3"}));
    // Connections whose component is gone no longer count, although nobody disconnected them.
    EXPECT_EQ(signal.ConnectionCount(), 1);

    // No receiver or owner connects nothing.
    EXPECT_FALSE(signal.Connect(static_cast<Receiver*>(nullptr), &Receiver::Heard));
    EXPECT_FALSE(signal.Connect(static_cast<Component*>(nullptr), Logs("none")));
    signal.Raise(4);
    EXPECT_EQ(Take(), (Log{"free4"}));
}

// The raise rule, case by case: `connect` sets up the listeners (they may act on the signal while
// it raises), then the signal is raised twice with 1.
class SignalRaiseRule;
// The setup takes the fixture as an argument because the table is built before any fixture exists.
struct RaiseCase {
    const char* name;
    std::function<void(SignalRaiseRule&)> connect;
    Log firstRaise;
    Log secondRaise;
};

// The table's lambdas are not members of the fixture, so the protected names they use are made
// public here.
class SignalRaiseRule : public SignalTest, public ::testing::WithParamInterface<RaiseCase> {
public:
    using SignalTest::log;
    using SignalTest::Logs;
    using SignalTest::NewReceiver;
    using SignalTest::signal;

    // The tokens live in the fixture because listeners use them during a raise, after the setup
    // function and its locals are gone.
    SignalToken a{};
    SignalToken b{};
    // Lets a listener act on its first call alone: std::exchange returns the old true once and
    // false from then on.
    bool once{true};
};

const RaiseCase kRaiseCases[] = {
    {"ConnectedDuringARaiseWaitsForTheNext",
     [](SignalRaiseRule& f) {
         // The first raise logs a1, connects c and goes on to b1; c is left out because it was not
         // connected when the raise began, and is heard in the second.
         f.signal.Connect([&f](int v) {
             f.log.push_back("a" + std::to_string(v));
             if (std::exchange(f.once, false)) f.signal.Connect(f.Logs("c"));
         });
         f.signal.Connect(f.Logs("b"));
     },
     {"a1", "b1"},
     {"a1", "b1", "c1"}},
    {"ADisconnectedListenerFinishesItsOwnCall",
     [](SignalRaiseRule& f) {
         std::string name = "a";
         // The lambda reads the token from the fixture, since Connect returns it only after the
         // lambda has been made. Disconnecting comes before the name is used, so the captured
         // string would be gone if the signal dropped the callable at once.
         f.a = f.signal.Connect([&f, name](int v) {
             f.signal.Disconnect(f.a);
             f.log.push_back(name + std::to_string(v));  // its captures live through the call
         });
         f.signal.Connect(f.Logs("b"));
     },
     {"a1", "b1"},
     {"b1"}},
    {"ALaterListenerDisconnectedBeforeItsTurnIsSkipped",
     [](SignalRaiseRule& f) {
         f.signal.Connect([&f](int v) {
             f.log.push_back("a" + std::to_string(v));
             // On the second raise the token is already empty, so this does nothing.
             f.signal.Disconnect(f.b);
         });
         f.b = f.signal.Connect(f.Logs("b"));
     },
     {"a1"},
     {"a1"}},
    {"AnEarlierListenerDisconnectedHasHadItsTurn",
     [](SignalRaiseRule& f) {
         f.a = f.signal.Connect(f.Logs("a"));
         f.signal.Connect([&f](int v) {
             f.log.push_back("b" + std::to_string(v));
             f.signal.Disconnect(f.a);
         });
     },
     {"a1", "b1"},
     {"b1"}},
    {"AnOwnerDestroyedBeforeItsTurnIsSkipped",
     [](SignalRaiseRule& f) {
         Receiver* receiver = f.NewReceiver("r");
         // Holds a Ref because the listener runs again in the second raise, when the receiver is
         // gone and must not be touched.
         f.signal.Connect([&f, receiver = Ref<Receiver>(receiver)](int v) {
             f.log.push_back("a" + std::to_string(v));
             if (receiver) receiver->node()->DestroyImmediate();
         });
         f.signal.Connect(receiver, &Receiver::Heard);
         f.signal.Connect(f.Logs("b"));
     },
     {"a1", "b1"},
     {"a1", "b1"}},
    {"ANestedRaiseCallsWhatWasConnectedWhenItBegan",
     [](SignalRaiseRule& f) {
         // The outer raise logs a1, connects c and raises 2. The inner one began after that, so it
         // reaches all three: a2, b2, c2. The outer one then resumes with b1 and skips c, which
         // joined after it had started. Without the `once` check, a would raise again without end.
         f.signal.Connect([&f](int v) {
             f.log.push_back("a" + std::to_string(v));
             if (!std::exchange(f.once, false)) return;
             f.signal.Connect(f.Logs("c"));
             f.signal.Raise(v + 1);
         });
         f.signal.Connect(f.Logs("b"));
     },
     {"a1", "a2", "b2", "c2", "b1"},
     {"a1", "b1", "c1"}},
    {"DisconnectAllDuringARaiseStopsTheRest",
     [](SignalRaiseRule& f) {
         f.signal.Connect([&f](int v) {
             f.log.push_back("a" + std::to_string(v));
             // Removes the running listener as well, so b is skipped now and the second raise
             // reaches nobody.
             f.signal.DisconnectAll();
         });
         f.signal.Connect(f.Logs("b"));
     },
     {"a1"},
     {}},
};

// Both raises pass the same value, so a difference between the two logs comes from what the
// listeners did to the signal.
TEST_P(SignalRaiseRule, Case) {
    GetParam().connect(*this);
    signal.Raise(1);
    EXPECT_EQ(Take(), GetParam().firstRaise) << "first raise";
    signal.Raise(1);
    EXPECT_EQ(Take(), GetParam().secondRaise) << "second raise";
}

// Names each test after its case. GoogleTest requires such names to be unique and free of spaces
// and punctuation, so new cases need names of that form.
INSTANTIATE_TEST_SUITE_P(Signal, SignalRaiseRule, ::testing::ValuesIn(kRaiseCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The callable has to outlive the signal that stores it, since it reads its captured name after
// the signal is gone. The raise must then stop without touching the destroyed connection list, so
// b is not called.
TEST_F(SignalTest, AListenerMayDestroyTheSignalItIsCalledBy) {
    auto owned = std::make_unique<Signal<int>>();
    std::string name = "a";
    owned->Connect([&, name](int v) {
        owned.reset();
        log.push_back(name + std::to_string(v));  // still alive through its own call
    });
    owned->Connect(Logs("b"));
    owned->Raise(1);
    EXPECT_EQ(owned, nullptr);
    EXPECT_EQ(Take(), (Log{"a1"}));
}

TEST_F(SignalTest, BoundCallablesDoNothingOnceTheirReceiverIsGone) {
    Receiver* receiver = NewReceiver("r");
    // The bound functions are plain std::function values that outlive the receiver; after its
    // destruction each call must return without running its target.
    std::function<void(int)> heard = Bind(receiver, &Receiver::Heard);
    std::function<void()> poked = Bind(receiver, &Receiver::Poked);
    std::function<void(int)> owned =
        Bind(receiver, [this](int v) { log.push_back("o" + std::to_string(v)); });
    heard(1);
    poked();
    owned(2);
    EXPECT_EQ(Take(), (Log{"r1", "r", "o2"}));

    receiver->node()->DestroyImmediate();
    heard(3);
    poked();
    owned(4);
    EXPECT_EQ(Take(), Log{});
}

}  // namespace
}  // namespace platform
