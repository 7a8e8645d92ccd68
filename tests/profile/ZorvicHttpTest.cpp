/*
 * Sends real HTTP requests to a server on loopback and checks what comes back through the response
 * envelope. A state object describes the request, Send gives it a runner, and the callback
 * receives the answer while the test steps the runtime. Exchange wraps that cycle for tests that
 * only need the result; the last test runs it by hand to look at the runner and the recorded
 * request.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "data/FJSON.h"
#include "platform/core/Node.h"
#include "platform/services/LoopbackServer.h"
#include "platform/services/TickUntil.h"
#include "profile/ZorvicHttp.h"
#include "profile/ZorvicHttpState.h"
#include "profile/ZorvicHttpStateRunner.h"
#include "profile/ZorvicServerResponse.h"
#include "support/AppFixture.h"

using namespace platform;
using platform::test::LoopbackServer;

namespace {

// A game server on loopback whose answer depends on the path.
class ZorvicHttpTest : public app::test::AppFixture {
protected:
    // Static because the server is given a plain function pointer, so the answer can depend on
    // nothing but the request.
    static LoopbackServer::Reply Answer(const LoopbackServer::Request& request) {
        if (request.target == "/envelope") return {200, R"({"code": 19, "data": {}})"};
        if (request.target == "/html")
            return {200, "<!DOCTYPE html><html><body>Sign in to the Wi-Fi</body></html>"};
        // The list is never closed, so a successful status arrives with a body that cannot be
        // parsed.
        if (request.target == "/broken") return {200, R"({"code": 3, "data": [1, 2)"};
        if (request.target == "/fail") return {500, "Internal Server Error"};
        if (request.target == "/slow") return {0, "", true};
        // Other paths echo the method and body, which lets a test read from the answer what was
        // sent.
        return {200, request.method + " " + request.body};
    }

    // Sends and steps until the callback ran.
    ZorvicServerResponse Exchange(const std::shared_ptr<ZorvicHttpState>& state) {
        std::optional<ZorvicServerResponse> answer;
        state->OnResponse<ZorvicServerResponse>([&](ZorvicServerResponse& r) { answer = r; }).Send();
        // EXPECT rather than ASSERT, since ASSERT cannot be used in a function that returns a
        // value. If no answer comes, the caller gets a default response.
        EXPECT_TRUE(test::TickUntil(
            *runtime, [&] { return answer.has_value(); }, 10));
        return answer.value_or(ZorvicServerResponse{});
    }

    // A fixture member, so each test has its own server and its request list starts empty.
    LoopbackServer server{&ZorvicHttpTest::Answer};
};

TEST_F(ZorvicHttpTest, AnswersFillTheEnvelopeOrSayWhyNot) {
    struct Case {
        const char* path;
        int64_t ec;
        int64_t status;
        bool httpSuccess;
        bool parsed;
    };
    // Transport and content are judged apart: a sign-in page with status 200 is an HTTP success,
    // yet has no parsed JSON and keeps -1 as its code.
    const Case cases[] = {
        {"/envelope", 19, 200, true, true},
        {"/html", -1, 200, true, false},
        {"/broken", -1, 200, true, false},
        {"/fail", -1, 500, false, false},
    };
    for (const Case& c : cases) {
        auto r = Exchange(ZorvicHttp::Create(server.Url(c.path), ZorvicHttpMethod::GET));
        EXPECT_EQ(r.ec, c.ec) << c.path;
        EXPECT_EQ(r.responseCode, c.status) << c.path;
        EXPECT_EQ(r.IsHttpSuccess(), c.httpSuccess) << c.path;
        EXPECT_EQ(r.jsonResp != nullptr, c.parsed) << c.path;
        // Even status 500 leaves this empty; the next test shows it filled when the connection
        // itself fails.
        EXPECT_TRUE(r.errorMsg.empty()) << c.path;
    }
    auto envelope = Exchange(ZorvicHttp::Create(server.Url("/envelope"), ZorvicHttpMethod::GET));
    // An empty data object still counts as data, a dictionary with 0 entries, whereas the page
    // below yields a null pointer.
    ASSERT_NE(envelope.Data(), nullptr);
    EXPECT_TRUE(envelope.Data()->isDict());
    EXPECT_EQ(envelope.Data()->count(), 0);
    EXPECT_EQ(Exchange(ZorvicHttp::Create(server.Url("/html"), ZorvicHttpMethod::GET)).Data(), nullptr);
    EXPECT_FALSE(log.Contains(LogLevel::Error, "")) << "parse errors stay inside the response";
}

TEST_F(ZorvicHttpTest, AConnectionErrorIsTriedOnceMoreThenFails) {
    auto refused = Exchange(ZorvicHttp::Create(
        "http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()) + "/x", ZorvicHttpMethod::GET));
    EXPECT_EQ(refused.ec, -1);
    EXPECT_FALSE(refused.errorMsg.empty());
    EXPECT_FALSE(refused.IsHttpSuccess());

    // A time-out is a connection error: the slow path is asked twice, then the request fails.
    auto slow = ZorvicHttp::Create(server.Url("/slow"), ZorvicHttpMethod::GET);
    // Must be set before Send, which happens inside Exchange. The short limit leaves time for both
    // tries within the wait there.
    slow->Timeout = 0.3;
    auto late = Exchange(slow);
    EXPECT_EQ(late.ec, -1);
    EXPECT_EQ(late.errorMsg, "timed out");
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(ZorvicHttpTest, ARequestGoesOutAsDescribedAndOnlyOnceAtATime) {
    auto state = ZorvicHttp::Create(server.Url("/first"), ZorvicHttpMethod::GET);
    EXPECT_EQ(state->Timeout, ZorvicHttpState::DefaultHttpTimeOut);
    std::string body = R"({"cmd": "getUser"})";
    state->Url(server.Url("/echo"))
        .Method(ZorvicHttpMethod::POST)
        .Header("X-Game", "1")
        .Header("Content-Type", "text/plain")
        .Header("X-Game", "2")
        .Body({body.begin(), body.end()});
    // Setting a header again replaces its value: X-Game was 1, then 2, and one entry remains.
    EXPECT_EQ(state->requestHeader,
              (ZorvicHttpState::Headers{{"X-Game", "2"}, {"Content-Type", "text/plain"}}));

    int answers = 0;
    state->OnResponse<ZorvicHttpResponse>([&](ZorvicHttpResponse& r) {
        ++answers;
        EXPECT_EQ(r.body, "POST " + body);
    });
    state->Send();
    ASSERT_NE(state->runner.get(), nullptr);
    EXPECT_EQ(state->runner->node()->name(), server.Url("/echo"));
    // Sent again while the first runner still exists: the call is refused with a logged error, and
    // the first request carries on undisturbed.
    state->Send();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "this state already have a runner to send"));
    ASSERT_TRUE(test::TickUntil(*runtime, [&] { return answers > 0; }));
    // Extra frames give a second answer the chance to show up, and let the finished runner's node
    // go before it is checked.
    Step(3);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(state->runner.get(), nullptr) << "the runner's object is gone";
    auto requests = server.requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].headers["x-game"], "2");
    EXPECT_EQ(requests[0].headers["content-type"], "text/plain");
}

}  // namespace
