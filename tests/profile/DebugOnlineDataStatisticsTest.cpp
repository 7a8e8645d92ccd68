/*
 * Checks how the event key is read out of a sheet's JSON answer and how the request for it
 * behaves. The parser is tested on literal answers; the request tests use loopback addresses and
 * step the app runtime, since an answer or an error turns up some frames after the call. The
 * sheet's address and token can come from environment variables or from debug_settings.json in the
 * data folder, so the fixture clears both variables around each of its tests.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "platform/services/LoopbackServer.h"
#include "platform/services/TickUntil.h"
#include "profile/DebugOnlineDataStatistics.h"
#include "profile/OnlineSheetSettings.h"
#include "support/AppFixture.h"

using namespace platform;
using platform::test::LoopbackServer;

namespace {

class DebugOnlineDataStatisticsTest : public app::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Values from the shell that runs the tests would otherwise stand in for a setting that a
        // test leaves out on purpose.
        unsetenv(OnlineSheetSettings::kUrlVariable);
        unsetenv(OnlineSheetSettings::kTokenVariable);
    }
    void TearDown() override {
        // The environment belongs to the whole process, so a value set by one test would last into
        // the next.
        unsetenv(OnlineSheetSettings::kUrlVariable);
        unsetenv(OnlineSheetSettings::kTokenVariable);
        AppFixture::TearDown();
    }
};

TEST(DebugOnlineEventKey, IsTheFirstRecordsEventKey) {
    struct Case {
        const char* answer;
        // No value means the answer holds no usable key: the list is empty, the key is the number
        // 7, records is an object, or there is no data at all.
        std::optional<std::string> key;
    } cases[] = {
        {R"({"data":{"records":[{"fields":{"eventkey":"gacha_one"}},{"fields":{"eventkey":"x"}}]}})",
         "gacha_one"},
        {R"({"data":{"records":[]}})", std::nullopt},
        {R"({"data":{"records":[{"fields":{"eventkey":7}}]}})", std::nullopt},
        {R"({"data":{"records":{"fields":{}}}})", std::nullopt},
        {R"({"code":401})", std::nullopt},
        {"not json", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DebugOnlineDataStatistics::ReadEventKey(c.answer), c.key) << c.answer;
}

TEST_F(DebugOnlineDataStatisticsTest, WithoutATokenNothingIsFetched) {
    // With the address given, the token is the one setting left out.
    setenv(OnlineSheetSettings::kUrlVariable, "http://127.0.0.1:9/records", 1);
    bool called = false;
    DebugOnlineDataStatistics().GetOnlineEventKey([&](const std::string&) { called = true; });
    Step(4);
    EXPECT_FALSE(called);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, OnlineSheetSettings::kTokenVariable));
}

TEST_F(DebugOnlineDataStatisticsTest, TheSheetIsAskedWithTheTokenFromTheSettingsFile) {
    LoopbackServer server([](const LoopbackServer::Request&) {
        return LoopbackServer::Reply{200, R"({"data":{"records":[{"fields":{"eventkey":"notepad"}}]}})"};
    });
    const std::string token = "tok-0123456789abcdefghi";
    data.Put("debug_settings.json", R"({"analyticsSheetUrl":")" + server.Url("/records") +
                                        R"(","analyticsSheetToken":")" + token + "\"}");
    std::string key;
    DebugOnlineDataStatistics().GetOnlineEventKey([&](const std::string& k) { key = k; });
    // An empty key stands for no answer yet, which works because the server's key is not empty.
    ASSERT_TRUE(platform::test::TickUntil(*runtime, [&] { return !key.empty(); }));
    EXPECT_EQ(key, "notepad");
    // Stops the test here if the count is wrong, because the next line indexes the first request.
    ASSERT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.requests()[0].headers["authorization"], "Bearer " + token);
    for (const auto& line : log.lines()) EXPECT_EQ(line.text.find(token), std::string::npos) << line.text;
}

TEST_F(DebugOnlineDataStatisticsTest, AFailedRequestIsLoggedAndCallsNothing) {
    // setenv copies the value, so the temporary string may end with this statement.
    setenv(OnlineSheetSettings::kUrlVariable,
           ("http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/records").c_str(), 1);
    setenv(OnlineSheetSettings::kTokenVariable, "tok", 1);
    bool called = false;
    DebugOnlineDataStatistics().GetOnlineEventKey([&](const std::string&) { called = true; });
    // The error line marks the end of the request, so the flag is read once the outcome is known.
    ASSERT_TRUE(platform::test::TickUntil(*runtime,
                                          [&] { return log.Contains(LogLevel::Error, "下载Json表失败: "); }));
    EXPECT_FALSE(called);
}

}  // namespace
