/*
 * Sends events through the shared Analytics object to recording sinks, and straight to a JSON
 * lines sink whose file is then read back. Each test has its own runtime and temporary folder.
 */
#include "platform/services/Analytics.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/JsonLinesAnalyticsSink.h"
#include "platform/services/RecordingAnalyticsSink.h"
#include "platform/services/TempFolder.h"

namespace platform {
namespace {

class AnalyticsTest : public ::testing::Test {
protected:
    // A test may fix the clock, which is shared state, so system time is put back for whatever
    // runs next.
    void TearDown() override { Clock::UseSystem(); }

    Runtime runtime;
    test::TempFolder dir;
};

TEST_F(AnalyticsTest, EveryEventReachesEveryInstalledSink) {
    // An event sent while no sink is installed is dropped, not kept for sinks added later.
    Analytics::Get().Send("before_any_sink");
    auto a = std::make_shared<RecordingAnalyticsSink>();
    auto b = std::make_shared<RecordingAnalyticsSink>();
    Analytics::Get().AddSink(a);
    Analytics::Get().AddSink(b);
    Analytics::Get().Send("sticker_used", {{"id", "12"}, {"page", "3"}});
    // Removal goes by address. The test's own pointer keeps the sink alive, so its single event
    // can still be read below.
    Analytics::Get().RemoveSink(b.get());
    Analytics::Get().Send("sticker_used", {{"id", "14"}});
    Analytics::Get().Send("page_saved");

    EXPECT_EQ(a->events().size(), 3u);
    EXPECT_EQ(a->Count("sticker_used"), 2);
    ASSERT_NE(a->Last("sticker_used"), nullptr);
    EXPECT_EQ(a->Last("sticker_used")->params, (AnalyticsParams{{"id", "14"}}));
    EXPECT_EQ(a->Last("before_any_sink"), nullptr);
    EXPECT_EQ(b->events().size(), 1u);
    EXPECT_EQ(b->events()[0].params, (AnalyticsParams{{"id", "12"}, {"page", "3"}}));
}

TEST_F(AnalyticsTest, JsonLinesSinkAppendsOneParsableLinePerEvent) {
    // The line already in the file must survive, which shows that the sink appends.
    dir.Put("logs/analytics.jsonl", "{\"event\":\"earlier run\"}\n");
    JsonLinesAnalyticsSink sink(dir.File("logs/analytics.jsonl"));
    Clock::Set(DateTime::Make(2024, 5, 6, 7, 8, 9));
    // The keys are out of alphabetical order to show that the given order is kept. The line break
    // in a value must be written escaped, or the event would spread over two lines and fail to
    // parse.
    sink.Send("coin_spent", {{"zeta", "1"}, {"alpha", "line\nbreak \"quoted\""}, {"n", 3}, {"on", true}});
    sink.Send("opened", {});

    std::istringstream lines(dir.Get("logs/analytics.jsonl"));
    std::vector<nlohmann::ordered_json> parsed;
    for (std::string line; std::getline(lines, line);) parsed.push_back(nlohmann::ordered_json::parse(line));
    ASSERT_EQ(parsed.size(), 3u);
    EXPECT_EQ(parsed[0]["event"], "earlier run");
    EXPECT_EQ(parsed[1]["time"], "2024-05-06 07:08:09");
    EXPECT_EQ(parsed[1]["event"], "coin_spent");
    EXPECT_EQ(parsed[1]["params"].dump(), R"({"zeta":"1","alpha":"line\nbreak \"quoted\"","n":3,"on":true})");
    EXPECT_EQ(parsed[2]["params"].dump(), "{}");
}

TEST_F(AnalyticsTest, UnwritableFileWarnsOnce) {
    RecordingLog log;
    // A plain file stands where the sink needs a folder, so the writes fail; three failures give
    // one warning.
    dir.Put("blocked", "file");
    JsonLinesAnalyticsSink sink(dir.File("blocked/analytics.jsonl"));
    for (int i = 0; i < 3; ++i) sink.Send("tap", {});
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
}

}  // namespace
}  // namespace platform
