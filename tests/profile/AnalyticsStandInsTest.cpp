/*
 * Checks two analytics back ends that run without any outside service. The first goes through the
 * statistics manager and appends one JSON object per line to a file in the data folder; the second
 * hands events to a sink in memory. Both drop events that arrive too early: before Init in the
 * first, before collection is enabled in the second.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/services/AtomicFile.h"
#include "platform/services/RecordingAnalyticsSink.h"
#include "profile/LocalHostedAnalytics.h"
#include "profile/ZorvicStatisticsManager.h"
#include "support/AppFixture.h"

using namespace platform;

namespace {

using AnalyticsStandInsTest = app::test::AppFixture;

TEST_F(AnalyticsStandInsTest, ThePlatformLinkAppendsEachEventWithTypedParametersToTheDataFolder) {
    auto& front = ZorvicStatisticsManager::Instance();
    front.GameAnalytics("before_start");
    front.Init();
    // There is nothing to wait for on this platform.
    EXPECT_TRUE(front.platformHandler().isReady);
    front.GameAnalytics("pet_get", AnalyticsDictionary{{"pet", 20}, {"finish", false}, {"gift", "bone"}});
    front.GameAnalytics("gacha_one");
    front.GameAnalytics("share", "text");  // the platform link does not send texts

    auto text = AtomicFile::Read(data.File("analytics.jsonl"));
    ASSERT_TRUE(text);
    std::istringstream lines(*text);
    std::vector<nlohmann::json> events;
    for (std::string line; std::getline(lines, line);) events.push_back(nlohmann::json::parse(line));
    // Of four events sent, the one before Init and the one with a text are missing.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["event"], "pet_get");
    // Parameters keep their types, as the platform link hands them on.
    EXPECT_EQ(events[0]["params"], nlohmann::json::parse(R"({"pet":20,"finish":false,"gift":"bone"})"));
    EXPECT_EQ(events[1]["event"], "gacha_one");
    // An exact time can be expected only because the fixture runs at a fixed time.
    EXPECT_EQ(events[1]["time"], "2026-12-27 10:00:00");
}

TEST_F(AnalyticsStandInsTest, TheLocalHostedServiceSendsOnlyWhileCollecting) {
    auto sink = std::make_shared<RecordingAnalyticsSink>();
    LocalHostedAnalytics service(sink);
    // Starts as Failed, so the check below passes only if the callback has really run.
    HostedAnalyticsSdk::DependencyStatus status = HostedAnalyticsSdk::DependencyStatus::Failed;
    std::thread::id worker;
    service.CheckAndFixDependenciesAsync([&](HostedAnalyticsSdk::DependencyStatus s) {
        status = s;
        worker = std::this_thread::get_id();
    });
    // The callback writes status and worker from another thread, so both may be read only after
    // this wait.
    service.WaitForCheck();
    EXPECT_EQ(status, HostedAnalyticsSdk::DependencyStatus::Available);
    EXPECT_NE(worker, std::this_thread::get_id());

    auto app = service.DefaultInstance();
    // Collection is off at first, and an event logged then is dropped rather than kept for later.
    app->LogEvent("off", {});
    app->SetAnalyticsCollectionEnabled(true);
    app->LogEvent("on", {{"pet", "3"}});
    ASSERT_EQ(sink->events().size(), 1u);
    EXPECT_EQ(sink->events()[0].name, "on");
}

}  // namespace
