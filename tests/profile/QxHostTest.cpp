/*
 * Checks the host's delayed callbacks, its update event, the scene node it lives on and its URL
 * encoding. Time is moved by Step, at 1/64 s a step, so a wait is a known number of steps. The
 * encoding test needs no runtime and therefore uses no fixture.
 */
#include <gtest/gtest.h>

#include "platform/core/Node.h"
#include "profile/QxHost.h"
#include "profile/QxHostDriver.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

class QxHostTest : public app::test::AppFixture {};

TEST_F(QxHostTest, JustWaitCallsBackAfterItsTimeAndCanGoWithoutACallback) {
    int calls = 0;
    QxHost::Instance().JustWait(0.5f, [&] { ++calls; });
    QxHost::Instance().JustWait(0.25f, nullptr);
    Step(31);  // 31/64 s
    // The 0.5 s wait is 32 steps long, so nothing may fire after 31. Two more steps pass its end,
    // and the 64 after those show that the callback isn't repeated.
    EXPECT_EQ(calls, 0);
    Step(2);
    EXPECT_EQ(calls, 1);
    Step(64);
    EXPECT_EQ(calls, 1);
}

TEST_F(QxHostTest, TheHostLivesOnANodeOfItsOwnInEachRuntime) {
    int updates = 0;
    auto token = QxHost::Instance().OnUpdate.Connect([&] { ++updates; });
    Node* host = runtime->scenes().FindNode("QxHost");
    ASSERT_NE(host, nullptr);
    EXPECT_NE(host->GetComponent<QxHostDriver>(), nullptr);
    Step(3);
    EXPECT_EQ(updates, 3);
    QxHost::Instance().OnUpdate.Disconnect(token);

    // A new runtime gets a new host; the old one's node went with its runtime.
    runtime.reset();
    // The old runtime is gone before the new one is constructed, so the two never overlap.
    runtime = std::make_unique<Runtime>();
    bool waited = false;
    QxHost::Instance().JustWait(0, [&] { waited = true; });
    Step();
    EXPECT_TRUE(waited);
    EXPECT_NE(runtime->scenes().FindNode("QxHost"), nullptr);
}

TEST(QxHostUrlEncode, EveryByteBecomesTwoLowerCaseHexDigits) {
    struct Case {
        const char* text;
        const char* encoded;
    } cases[] = {
        {"a b", "%61%20%62"},
        {"\n", "%0a"},
        {"日", "%e6%97%a5"},  // bytes above 0x7f stay unsigned
        {"", ""},
        {"\xff", "%ff"},
    };
    for (const auto& c : cases) EXPECT_EQ(QxHost::UrlEncode(c.text), c.encoded) << c.text;
}

}  // namespace
