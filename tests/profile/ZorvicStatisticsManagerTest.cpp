/*
 * Checks how game events travel through the front to two analytics links, each of which becomes
 * ready in its own way. The platform link needs Init, then its services and its consent, each
 * followed by a frame; the hosted link waits for a dependency check that completes on a worker
 * thread. Recording doubles shared with the fixture let the tests finish these steps by hand and
 * read what was sent. The last tests take a hosted link and a bare handler chain on their own.
 */
#include <gtest/gtest.h>

#include <thread>

#include "profile/ManualHostedAnalytics.h"
#include "profile/RecordingPlatformAnalytics.h"
#include "profile/ZorvicConst.h"
#include "profile/ZorvicStatisticsManager.h"
#include "support/AppFixture.h"

using namespace platform;
using app::test::ManualHostedAnalytics;
using app::test::RecordingPlatformAnalytics;
using Status = HostedAnalyticsSdk::DependencyStatus;

namespace {

class ZorvicStatisticsManagerTest : public app::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // The front owns the handlers, while the test keeps shared pointers to the recording state
        // and the hosted double, so it can steer and inspect them afterwards.
        ZorvicStatisticsManager::SetInstance(std::make_unique<ZorvicStatisticsManager>(
            std::make_unique<RecordingPlatformAnalytics>(platform), hosted));
    }

    ZorvicStatisticsManager& Front() { return ZorvicStatisticsManager::Instance(); }

    // Both steps of the platform link pass, one frame apart.
    void PlatformReady() {
        // The order is fixed: the consent request exists only after the services have succeeded
        // and a frame has passed, so completing it earlier would go through a null pointer.
        Front().Init();
        platform->services->Complete(true);
        Step();
        platform->consents->Complete(true);
        Step();
        ASSERT_TRUE(Front().platformHandler().isReady);
    }
    void HostedReady() {
        hosted->CompleteOnWorker(Status::Available);
        Step();  // the ready line reaches the log on the main thread
        ASSERT_TRUE(Front().hostedHandler().isReady());
    }
    // Counts matching log lines, not matches: a line that holds the fragment twice still adds one.
    int Lines(std::string_view fragment) const {
        int n = 0;
        for (const auto& line : log.lines()) n += line.text.find(fragment) != std::string::npos;
        return n;
    }

    std::shared_ptr<RecordingPlatformAnalytics::State> platform{
        std::make_shared<RecordingPlatformAnalytics::State>()};
    std::shared_ptr<ManualHostedAnalytics> hosted{std::make_shared<ManualHostedAnalytics>()};
};

TEST_F(ZorvicStatisticsManagerTest, BeforeEitherLinkIsReadyEventsAreDroppedByBoth) {
    // Logged before Init is called, so the hosted link starts its check when it is constructed.
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[ZORVIC_SDK]HostedAnalytics开始初始化"));
    Front().Init();
    log.Clear();
    Front().GameAnalytics(ZorvicConst::Event::GACHA_ONE);
    EXPECT_EQ(Lines("[ZORVIC_SDK]PlatformAnalytics尚未准备好，不发送事件"), 1);
    EXPECT_EQ(Lines("[ZORVIC_SDK]HostedAnalytics尚未准备好，不发送事件"), 1);
    // Each link ends a chain of its own, so two end lines appear even though neither link sent
    // anything.
    EXPECT_EQ(Lines("责任链已经执行完毕："), 2);
    EXPECT_TRUE(platform->events.empty());
    EXPECT_TRUE(hosted->sink.events().empty());
}

TEST_F(ZorvicStatisticsManagerTest, TheHostedLinkBecomesReadyOnAWorkerThread) {
    PlatformReady();
    // Sent while only the platform link is ready, so the counts at the end differ: two events
    // there, one for the hosted link.
    Front().GameAnalytics("before");
    hosted->CompleteOnWorker(Status::Available);
    EXPECT_NE(hosted->handleThread, std::this_thread::get_id());
    EXPECT_TRUE(hosted->collecting.load());
    // Readiness is visible as soon as the worker finishes; only the log line needs the following
    // step.
    EXPECT_TRUE(Front().hostedHandler().isReady());
    EXPECT_EQ(Front().hostedHandler().app(), hosted);
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Info, "[ZORVIC_SDK]HostedAnalytics已经准备好，可以发送事件"));

    log.Clear();
    Front().GameAnalytics(ZorvicConst::Event::GACHA_TEN);
    EXPECT_EQ(Lines("已经准备好，开始发送事件【gacha_ten】"), 2);
    EXPECT_EQ(Lines("[ZORVIC_SDK]责任链已经执行完毕：PlatformAnalytics"), 1);
    EXPECT_EQ(Lines("[ZORVIC_SDK]责任链已经执行完毕：HostedAnalytics"), 1);
    ASSERT_EQ(hosted->sink.events().size(), 1u);  // "before" was lost, not queued
    EXPECT_EQ(hosted->sink.events()[0].name, "gacha_ten");
    EXPECT_TRUE(hosted->sink.events()[0].params.empty());
    ASSERT_EQ(platform->events.size(), 2u);
    EXPECT_EQ(platform->events[1].name, "gacha_ten");
}

TEST_F(ZorvicStatisticsManagerTest, ParametersKeepTheirTypesForThePlatformAndBecomeTextsForTheHosted) {
    PlatformReady();
    HostedReady();
    Front().GameAnalytics(ZorvicConst::Event::TUTORIAL,
                          AnalyticsDictionary{{ZorvicConst::Param::NAME, "tutorial_yard"},
                                              {ZorvicConst::Param::STEP, 3},
                                              {ZorvicConst::Param::FINISH, true}});
    ASSERT_EQ(platform->events.size(), 1u);
    // The number and the boolean keep their types here; the hosted link below gets the texts 3 and
    // True, with a capital T.
    EXPECT_EQ(platform->events[0].params,
              (AnalyticsDictionary{{"name", "tutorial_yard"}, {"step", 3}, {"finish", true}}));
    ASSERT_EQ(hosted->sink.events().size(), 1u);
    EXPECT_EQ(hosted->sink.events()[0].params,
              (AnalyticsParams{{"name", "tutorial_yard"}, {"step", "3"}, {"finish", "True"}}));
    EXPECT_TRUE(
        log.Contains("HostedAnalytics已经准备好，发送事件【name=tutorial_yard, step=3, finish=True】"));
}

TEST_F(ZorvicStatisticsManagerTest, ATextValueReachesOnlyTheHostedLinkAsDefault) {
    PlatformReady();
    HostedReady();
    log.Clear();
    Front().GameAnalytics("share", "from_settings");
    // The platform link has nothing to record for a plain text, yet its chain still runs to the
    // end, hence the two end lines below.
    EXPECT_TRUE(platform->events.empty());
    ASSERT_EQ(hosted->sink.events().size(), 1u);
    EXPECT_EQ(hosted->sink.events()[0].params, (AnalyticsParams{{"default", "from_settings"}}));
    EXPECT_TRUE(log.Contains("开始发送事件【share】，值为【from_settings】"));
    EXPECT_EQ(Lines("责任链已经执行完毕："), 2);
}

TEST_F(ZorvicStatisticsManagerTest, AFailedCheckLeavesThatLinkOffForTheRun) {
    Front().Init();
    platform->services->Complete(true);
    Step();
    // The services have passed by now, so this refusal alone keeps the platform link from becoming
    // ready.
    platform->consents->Complete(false);  // consent declined
    hosted->CompleteOnWorker(Status::Missing);
    Step(2);
    EXPECT_FALSE(Front().platformHandler().isReady);
    EXPECT_FALSE(Front().hostedHandler().isReady());
    EXPECT_EQ(Front().hostedHandler().app(), nullptr);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Missing"));
    // The single error comes from the hosted link's missing dependency.
    EXPECT_EQ(log.Count(LogLevel::Error), 1);  // the declined consent is no fault

    // A restart starts the platform link again: it is not asked a second time.
    auto asked = platform->consents;
    Front().Init();
    Step(2);
    EXPECT_EQ(platform->consents, asked);
    log.Clear();
    Front().GameAnalytics("pet_clean", AnalyticsDictionary{{"pet", 20}});
    EXPECT_EQ(Lines("尚未准备好，不发送事件"), 2);
    EXPECT_TRUE(platform->events.empty());
}

TEST_F(ZorvicStatisticsManagerTest, EngineServicesThatFailToStartEndThePlatformLinksStart) {
    Front().Init();
    platform->services->Complete(false);
    Step(2);
    // Failed services stop the sequence before the second step, so consent is never requested.
    EXPECT_EQ(platform->consents, nullptr);
    EXPECT_FALSE(Front().platformHandler().isReady);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[ZORVIC_SDK]PlatformAnalytics"));
}

// The library keeps the check's callback while the check is open: the callback must not keep the
// library alive, and a check that completes after the link is gone changes nothing.
TEST(HostedAnalyticsLink, AnOpenCheckKeepsNothingAliveAndALateOneChangesNothing) {
    // This test uses no fixture, so it has to set up its own log recorder.
    RecordingLog log;
    auto library = std::make_shared<ManualHostedAnalytics>();
    // Watches the library without owning it. If the stored callback held a shared pointer, the
    // library would keep itself alive through it and this would not expire.
    std::weak_ptr<ManualHostedAnalytics> watched = library;
    auto link = std::make_unique<HostedAnalyticsHandler>(library);
    link.reset();
    library.reset();
    EXPECT_TRUE(watched.expired());

    // The second half keeps the library alive on purpose, so the check can still complete after
    // the link is gone.
    auto kept = std::make_shared<ManualHostedAnalytics>();
    link = std::make_unique<HostedAnalyticsHandler>(kept);
    link.reset();
    kept->CompleteOnWorker(Status::Available);
    // A default id belongs to no thread, so it shows that the handle was never taken.
    EXPECT_EQ(kept->handleThread, std::thread::id{});  // nobody took the handle
}

// Two plain links, to see the chain itself.
struct Link : StatisticsHandler {
    // Adds nothing but a label, so the tests below see the base class's own chain behaviour.
    explicit Link(std::string label) { chainName = std::move(label); }
};

TEST_F(ZorvicStatisticsManagerTest, LinksAddTheirLabelsToTheTraceAndTheLastOneEndsIt) {
    Link first("A"), second("B"), third("C");
    // SetNext returns the link it was given, which is why the calls can be strung together to
    // build A→B→C.
    EXPECT_EQ(first.SetNext(&second)->SetNext(&third), &third);
    log.Clear();
    EXPECT_EQ(first.Handler("e", ""), "A→B→C");
    EXPECT_EQ(Lines("责任链已经执行完毕：A→B→C"), 1);
    // One line for the whole walk: only the last link writes the end line.
    EXPECT_EQ(log.lines().size(), 1u);

    // A link marked this way is left out of the trace but still hands the event on, so C is
    // reached.
    second.isPass = true;
    // The third argument is the trace so far: labels are appended to start, and with no text there
    // the trace begins at A without an arrow.
    EXPECT_EQ(first.Handler("e", AnalyticsMessage{AnalyticsDictionary{{"pet", 1}}}, "start"), "start→A→C");
    EXPECT_EQ(first.Handler("e", AnalyticsMessage{std::string("text")}, ""), "A→C");
}

}  // namespace
