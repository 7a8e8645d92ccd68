#include "platform/services/Http.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "platform/core/Runtime.h"
#include "platform/services/LoopbackServer.h"
#include "platform/services/TickUntil.h"

namespace platform {
namespace {

using test::LoopbackServer;

HttpRequest Make(HttpMethod method, std::string url, double timeoutSeconds = 5) {
    HttpRequest r;
    r.method = method;
    r.url = std::move(url);
    r.timeoutSeconds = timeoutSeconds;
    return r;
}

class HttpTest : public ::testing::Test {
protected:
    HttpTest() {
        // Completions must arrive inside a frame, while the main-thread queue drains (between
        // the update and routine phases).
        runtime.OnPhase(FramePhase::Update, [this] { inFrameQueue = true; });
        // Clearing the flag here makes a completion that is delivered in a later phase fail the
        // check in Exchange.
        runtime.OnPhase(FramePhase::Routines, [this] { inFrameQueue = false; });
    }

    // Sends and steps the runtime until the answer came.
    HttpResponse Exchange(HttpRequest request) {
        std::optional<HttpResponse> answer;
        Http::Get().Send(std::move(request), [&](const HttpResponse& r) {
            EXPECT_TRUE(MainThread::IsMainThread());
            EXPECT_TRUE(inFrameQueue);
            answer = r;
        });
        // Has to stand before the first tick, since afterwards an early answer could not be told
        // from a proper one.
        EXPECT_FALSE(answer) << "completion ran inside Send";
        EXPECT_TRUE(test::TickUntil(runtime, [&] { return answer.has_value(); }));
        // With no answer the failure is already recorded above; the empty response lets the test
        // go on without reading an unset optional.
        return answer.value_or(HttpResponse{});
    }

    Runtime runtime;
    RecordingLog log;
    bool inFrameQueue{false};
};

TEST_F(HttpTest, GetSendsHeadersAndReturnsTheAnswer) {
    LoopbackServer server([](auto& request) {
        return LoopbackServer::Reply{200, "hello " + request.target};
    });
    auto request = Make(HttpMethod::Get, server.Url("/items?id=7"));
    request.headers = {{"X-Client", "journal"}, {"Accept", "text/plain"}};
    auto r = Exchange(request);

    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.status, 200);
    EXPECT_EQ(r.body, "hello /items?id=7");
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "GET");
    // Sent as X-Client, looked up in lower case, because the server lowers header names as it
    // stores them.
    EXPECT_EQ(requests[0].headers["x-client"], "journal");
    EXPECT_EQ(requests[0].headers["accept"], "text/plain");
}

TEST_F(HttpTest, PostSendsTheRawBody) {
    LoopbackServer server([](auto& request) { return LoopbackServer::Reply{201, "got " + request.body}; });
    // Multi-byte text, quotes and brackets plus 3000 filler bytes: a body that was re-encoded,
    // escaped or cut short would no longer equal the original.
    std::string body = R"({"name":"小明","n":[1,2]})" + std::string(3000, 'x');
    auto r =
        Exchange({HttpMethod::Post, server.Url("/save"), {{"Content-Type", "application/json"}}, body, 5});

    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.status, 201);
    EXPECT_EQ(r.body, "got " + body);
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].headers["content-type"], "application/json");
    EXPECT_EQ(requests[0].body, body);
}

TEST_F(HttpTest, PutAndDeleteNameTheirMethod) {
    LoopbackServer server([](auto& request) {
        return LoopbackServer::Reply{200, request.method + request.body};
    });
    auto put = Exchange({HttpMethod::Put, server.Url("/items/7"), {}, R"({"n":1})", 5});
    EXPECT_EQ(put.body, R"(PUT{"n":1})");
    // The reply is the method followed directly by the body, so a bare "DELETE" also shows that no
    // body was sent.
    auto removed = Exchange(Make(HttpMethod::Delete, server.Url("/items/7")));
    EXPECT_EQ(removed.body, "DELETE");
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].target, "/items/7");
}

TEST_F(HttpTest, AnAnswerPastTheSizeLimitFails) {
    LoopbackServer server([](auto& request) {
        return LoopbackServer::Reply{200, std::string(request.target == "/big" ? 5000 : 1000, 'x')};
    });
    auto request = Make(HttpMethod::Get, server.Url("/big"));
    // With the limit at 4096 bytes, /big answers with 5000 and must fail, while /small answers
    // with 1000 and must arrive whole.
    request.maxAnswerBytes = 4096;
    auto big = Exchange(request);
    EXPECT_EQ(big.error, HttpError::Connection);
    // No partial body is handed over, and the failure counts as a connection error; only the text
    // names the limit.
    EXPECT_TRUE(big.body.empty());
    EXPECT_NE(big.errorText.find("longer than 4096 bytes"), std::string::npos) << big.errorText;

    request.url = server.Url("/small");
    EXPECT_EQ(Exchange(request).body.size(), 1000u);
    // 32u << 20 is 33,554,432 bytes, the limit for a request that sets none.
    EXPECT_EQ(HttpRequest{}.maxAnswerBytes, 32u << 20);
}

TEST_F(HttpTest, ErrorKinds) {
    LoopbackServer server([](auto& request) {
        if (request.target == "/hang") return LoopbackServer::Reply{0, "", true};
        return LoopbackServer::Reply{404, "no such page"};
    });

    auto missing = Exchange(Make(HttpMethod::Get, server.Url("/missing")));
    // A 404 is a failure that still carries its status and body, whereas the time-out below leaves
    // the status at 0.
    EXPECT_EQ(missing.error, HttpError::Status);
    EXPECT_EQ(missing.status, 404);
    EXPECT_EQ(missing.body, "no such page");

    auto started = std::chrono::steady_clock::now();
    auto late = Exchange(Make(HttpMethod::Get, server.Url("/hang"), 0.25));
    EXPECT_EQ(late.error, HttpError::Timeout);
    EXPECT_EQ(late.status, 0);
    // The request allows 0.25 seconds; the bound of 3 leaves room for a slow machine and still
    // lies below the 5 that Make sets by default.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));

    auto refused =
        Exchange(Make(HttpMethod::Get, "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort())));
    EXPECT_EQ(refused.error, HttpError::Connection);

    // Other schemes and text that is no URL must also answer through the callback, as connection
    // errors.
    for (const char* url : {"file:///etc/passwd", "ftp://127.0.0.1/x", "not a url"})
        EXPECT_EQ(Exchange(Make(HttpMethod::Get, url)).error, HttpError::Connection) << url;

    EXPECT_TRUE(log.Contains(LogLevel::Warning, "GET " + server.Url("/missing") + " failed"));
}

TEST_F(HttpTest, LoggedAddressesLeaveTheQueryOut) {
    // A 500 makes the request fail, and the failure is what puts the address into the log.
    LoopbackServer server([](auto&) { return LoopbackServer::Reply{500, ""}; });
    Exchange(Make(HttpMethod::Get, server.Url("/api?key=hunter2")));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, server.Url("/api")));
    EXPECT_FALSE(log.Contains("hunter2"));
}

TEST_F(HttpTest, RequestsInFlightTogetherAllComplete) {
    LoopbackServer server([](auto& request) { return LoopbackServer::Reply{200, request.target}; });
    std::vector<std::string> answers;
    // All three are sent with no tick in between. The callbacks can share the vector without a
    // lock because completions run on the main thread.
    for (const char* path : {"/a", "/b", "/c"})
        Http::Get().SendGet(server.Url(path), {}, 5,
                            [&](const HttpResponse& r) { answers.push_back(r.body); });
    ASSERT_TRUE(test::TickUntil(runtime, [&] { return answers.size() == 3; }));
    // Completions may come in any order, so only the set of answers is compared.
    std::sort(answers.begin(), answers.end());
    EXPECT_EQ(answers, (std::vector<std::string>{"/a", "/b", "/c"}));
}

// The runtime ends with a request in flight: shutting down must not wait for the time-out, and
// the late completion must never run against what is gone.
TEST(HttpShutdownTest, AbandonedRequestsNeverComplete) {
    LoopbackServer server([](auto&) { return LoopbackServer::Reply{0, "", true}; });
    bool called = false;
    auto started = std::chrono::steady_clock::now();
    {
        Runtime runtime;
        Http::Get().SendPost(server.Url("/slow"), "x", {}, 30, [&](const HttpResponse&) { called = true; });
        // Without this wait the runtime could end before the request was on the wire, and the test
        // would not cover one in flight.
        ASSERT_TRUE(server.WaitForRequests(1));
    }
    // The request's own time-out is 30 seconds, so leaving the scope within 3 shows that it was
    // given up, not waited for.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(3));
    Runtime next;
    // A few frames of a new runtime give a completion left in a queue the chance to show itself.
    for (int i = 0; i < 4; ++i) next.Tick(1.0 / 64);
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace platform
