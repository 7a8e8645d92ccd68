/*
 * Tests the cloud backend that talks to a Parse server over HTTP. One group of tests runs against
 * a real backend on loopback, the other against a scripted server that hangs, sends HTML or
 * reports errors, to see which result codes reach the caller. Both go through Answers, which
 * starts an operation and steps the runtime until the callback has delivered a status and a
 * result. The session is kept in a file named when a backend is opened: the same file again plays
 * the next run, another file plays another device.
 */
#include "platform/services/ParseCloudBackend.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <optional>

#include "platform/core/Runtime.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/CloudLink.h"
#include "platform/services/Crypto.h"
#include "platform/services/LoopbackServer.h"
#include "platform/services/TempFolder.h"
#include "platform/services/TickUntil.h"
#include "support/LoopbackCloud.h"

namespace platform {
namespace {

using json = nlohmann::json;
using test::LoopbackServer;

// Runs one operation of a backend to its answer.
struct Answers {
    Runtime& runtime;

    // The caller names Result, and `start` receives a callback to pass on to the operation. The
    // answer crosses a real socket, so this steps as many frames as it takes instead of a single
    // one.
    template <class Result, class Start>
    std::pair<CloudStatus, Result> Await(Start start) {
        std::optional<std::pair<CloudStatus, Result>> answer;
        start([&](const CloudStatus& s, const Result& r) { answer.emplace(s, r); });
        EXPECT_TRUE(test::TickUntil(
            runtime, [&] { return answer.has_value(); }, 15));
        // Without an answer the failure is already recorded, and a default-built pair lets the
        // test continue.
        return answer.value_or(std::pair<CloudStatus, Result>{});
    }
    std::pair<CloudStatus, CloudUser> Anonymous(CloudBackend& cloud) {
        return Await<CloudUser>([&](auto done) { cloud.LogInAnonymously(done); });
    }
    std::pair<CloudStatus, CloudObject> Save(CloudBackend& cloud, const CloudObject& object) {
        return Await<CloudObject>([&](auto done) { cloud.Save(object, done); });
    }
    std::pair<CloudStatus, CloudObject> Fetch(CloudBackend& cloud, const std::string& className,
                                              const std::string& id) {
        return Await<CloudObject>([&](auto done) { cloud.Fetch(className, id, done); });
    }
    std::pair<CloudStatus, std::vector<CloudObject>> Query(CloudBackend& cloud, const std::string& className,
                                                           const json& where) {
        return Await<std::vector<CloudObject>>([&](auto done) { cloud.Query(className, where, done); });
    }
    CloudStatus Delete(CloudBackend& cloud, const std::string& className, const std::string& id) {
        // A delete reports only a status, so a dummy 0 fills the result that Await expects, and
        // taking the first half drops it again.
        return Await<int>([&](auto done) {
                   cloud.Delete(className, id, [done](const CloudStatus& s) { done(s, 0); });
               })
            .first;
    }
};

// --- against the real backend on loopback --------------------------------------------------------

class CloudParseBackend : public ::testing::Test {
protected:
    // Runs before each test body, so the endpoint is ready by the time Open hands it to a backend.
    void SetUp() override { APP_REQUIRE_LOOPBACK_CLOUD(endpoint); }
    std::unique_ptr<ParseCloudBackend> Open(const std::string& sessionFile) {
        return std::make_unique<ParseCloudBackend>(endpoint, sessionFile);
    }
    static CloudObject Make(json fields, std::string id = "") {
        return CloudObject{"UserInfo", std::move(id), std::move(fields)};
    }

    Runtime runtime;
    // Keeps a reference to the runtime, so it is declared after it.
    Answers answers{runtime};
    test::TempFolder dir;
    CloudEndpoint endpoint;
};

TEST_F(CloudParseBackend, TheAnonymousAccountIsKeptAcrossRunsAndOutlivesALostSession) {
    std::string session = dir.File("cloud_session.json");
    auto first = Open(session);
    EXPECT_FALSE(first->currentUser());
    auto [status, user] = answers.Anonymous(*first);
    ASSERT_TRUE(status.ok()) << status.code << " " << status.message;
    EXPECT_TRUE(user.anonymous);
    EXPECT_FALSE(user.id.empty());

    struct stat info {};
    ASSERT_EQ(::stat(session.c_str(), &info), 0);
    // st_mode holds the file type too; the mask 0777 leaves the permission bits, and 0600 means
    // read and write for the owner and nothing for anyone else.
    EXPECT_EQ(info.st_mode & 0777, 0600u) << "the session is the owner's alone";
    std::string kept = dir.Get("cloud_session.json");
    // The keys are passed in with the endpoint on each run, so the session file has no need to
    // hold them.
    EXPECT_EQ(kept.find(endpoint.restKey), std::string::npos);
    EXPECT_EQ(kept.find(endpoint.applicationId), std::string::npos);

    // The next run resumes the kept session.
    auto second = Open(session);
    ASSERT_TRUE(second->currentUser());
    EXPECT_EQ(second->currentUser()->id, user.id);
    EXPECT_EQ(answers.Anonymous(*second).second.id, user.id);

    // A token the server does not know (209) is replaced by signing in with the kept anonymous id.
    json state = json::parse(kept);
    // Only the token is spoiled. The rest of the file stays as it was, because recovery depends on
    // the anonymous id kept there.
    state["sessionToken"] = "r:0000";
    ASSERT_TRUE(AtomicFile::WritePrivate(session, state.dump()));
    auto third = Open(session);
    auto [again, same] = answers.Anonymous(*third);
    EXPECT_TRUE(again.ok()) << again.code;
    EXPECT_EQ(same.id, user.id);
    // The same user id shows that the account was recovered and not made anew; the changed token
    // shows that the new session was written back for later runs.
    EXPECT_NE(json::parse(dir.Get("cloud_session.json"))["sessionToken"], "r:0000");
}

TEST_F(CloudParseBackend, ObjectsAreLinkedToTheirOwnerAndHiddenFromEveryoneElse) {
    auto cloud = Open(dir.File("a.json"));
    auto user = answers.Anonymous(*cloud).second;
    auto [created, object] = answers.Save(*cloud, Make({{"coin", 5}, {"ownThings", {1, 2}}}));
    ASSERT_TRUE(created.ok()) << created.code << " " << created.message;
    ASSERT_FALSE(object.id.empty());
    EXPECT_EQ(CloudLink::IdOf(object.fields[CloudBackend::kOwnerKey], CloudLink::kUserClass), user.id);

    // The object returned by the first save carries its id, so this save updates it instead of
    // making a second one; the query below still finds exactly one.
    object.fields["coin"] = 9;
    EXPECT_TRUE(answers.Save(*cloud, object).first.ok());
    auto fetched = answers.Fetch(*cloud, "UserInfo", object.id).second;
    EXPECT_EQ(fetched.fields["coin"], 9);
    EXPECT_EQ(fetched.fields["ownThings"], json({1, 2}));
    auto mine = answers.Query(*cloud, "UserInfo",
                              {{std::string(CloudBackend::kOwnerKey), CloudLink::ToUser(user.id)}});
    ASSERT_EQ(mine.second.size(), 1u);
    EXPECT_EQ(mine.second[0].id, object.id);

    // Another session file means another anonymous account on the same server.
    auto stranger = Open(dir.File("b.json"));
    answers.Anonymous(*stranger);
    EXPECT_EQ(answers.Fetch(*stranger, "UserInfo", object.id).first.code, CloudResult::ObjectNotFound);
    EXPECT_TRUE(answers.Query(*stranger, "UserInfo", {{"id", object.id}}).second.empty());
    // Here any failure will do: the exact code is left open, unlike for the fetch and the delete.
    EXPECT_NE(answers.Save(*stranger, Make({{"coin", 0}}, object.id)).first.code, CloudResult::Ok);
    EXPECT_EQ(answers.Delete(*stranger, "UserInfo", object.id).code, CloudResult::ObjectNotFound);

    // Also shows that the stranger's attempt did not remove the object, since its owner can still
    // delete it.
    EXPECT_TRUE(answers.Delete(*cloud, "UserInfo", object.id).ok());
    EXPECT_EQ(answers.Fetch(*cloud, "UserInfo", object.id).first.code, CloudResult::ObjectNotFound);
    // Clients may not make classes.
    EXPECT_FALSE(answers.Save(*cloud, CloudObject{"Todo", "", {{"title", "x"}}}).first.ok());
}

TEST_F(CloudParseBackend, UserFieldsAndNamedAccounts) {
    auto cloud = Open(dir.File("s.json"));
    auto user = answers.Anonymous(*cloud).second;
    auto saved = answers.Await<CloudUser>([&](auto done) { cloud->SaveUser({{"DeviceId", "d-1"}}, done); });
    ASSERT_TRUE(saved.first.ok()) << saved.first.code << " " << saved.first.message;
    // The temporary backend lives until the end of the full expression, so it is there while the
    // answer is awaited. It knows the field only from the session file or the server, not from the
    // first backend's memory.
    EXPECT_EQ(answers.Anonymous(*Open(dir.File("s.json"))).second.fields["DeviceId"], "d-1");

    // The upgrade answers with a new session, which the next calls use.
    std::string name = "u" + Crypto::Hex(Crypto::RandomBytes(6));
    // Six random bytes in hex give 12 digits, 13 characters with the leading "u". The server may
    // still hold accounts of earlier runs, and a fixed name would then be taken.
    auto named = answers.Await<CloudUser>([&](auto done) { cloud->SignUp(name, "a long secret", done); });
    ASSERT_TRUE(named.first.ok()) << named.first.code << " " << named.first.message;
    EXPECT_EQ(named.second.id, user.id);
    EXPECT_FALSE(named.second.anonymous);
    EXPECT_EQ(named.second.username, name);
    // `user` is a copy from before the upgrade, so it still shows the anonymous account without a
    // name.
    EXPECT_TRUE(user.username.empty());
    // Succeeds only if the backend has switched to the session that came with the upgrade.
    EXPECT_TRUE(answers.Save(*cloud, Make({{"coin", 1}})).first.ok());

    // An empty session file, so only the name and password can lead to the account; the id and
    // DeviceId show that it is the same one.
    auto other = Open(dir.File("t.json"));
    auto in = answers.Await<CloudUser>([&](auto done) { other->LogIn(name, "a long secret", done); });
    EXPECT_TRUE(in.first.ok());
    EXPECT_EQ(in.second.id, user.id);
    EXPECT_EQ(in.second.fields["DeviceId"], "d-1");
    auto wrong = answers.Await<CloudUser>([&](auto done) { other->LogIn(name, "not it", done); });
    // A wrong password and, below, an unknown name give the same code, as they do with the local
    // backend.
    EXPECT_EQ(wrong.first.code, CloudResult::ObjectNotFound);
    auto unknown =
        answers.Await<CloudUser>([&](auto done) { other->LogIn(name + "x", "a long secret", done); });
    EXPECT_EQ(unknown.first.code, CloudResult::ObjectNotFound);
    auto taken = answers.Await<CloudUser>([&](auto done) { other->SignUp(name, "whatever", done); });
    EXPECT_EQ(taken.first.code, CloudResult::UsernameTaken);
}

// --- what reaches the callers from a server that misbehaves --------------------------------------

TEST(ParseCloudBackendAnswers, FailuresBecomeResultCodes) {
    Runtime runtime;
    Answers answers{runtime};
    test::TempFolder dir;
    // The root in the backend's address picks the misbehaviour. It is searched for within the
    // target because the backend adds its own path behind it. Any other root gets a Parse error
    // body with HTTP status 400.
    LoopbackServer server([](const LoopbackServer::Request& request) {
        if (request.target.find("/slow") != std::string::npos) return LoopbackServer::Reply{0, "", true};
        if (request.target.find("/html") != std::string::npos)
            return LoopbackServer::Reply{200, "<html><body>Welcome to our Wi-Fi</body></html>"};
        if (request.target.find("/broken") != std::string::npos) return LoopbackServer::Reply{500, "oops"};
        return LoopbackServer::Reply{400, R"({"code":209,"error":"Invalid session token"})"};
    });
    // Returned as a temporary, the backend is built directly in the caller's variable, so it need
    // not be copied or moved.
    auto backend = [&](const std::string& root, double timeout = 5) {
        return ParseCloudBackend({server.Url(root), "app", "rest", timeout}, dir.File("session.json"));
    };

    auto refused =
        ParseCloudBackend({"http://127.0.0.1:" + std::to_string(LoopbackServer::ClosedPort()), "app", "rest"},
                          dir.File("x.json"));
    EXPECT_EQ(answers.Fetch(refused, "UserInfo", "a1").first.code, CloudResult::ConnectionFailed);
    // The server handles one connection at a time, so the later cases are served only once this
    // client has given up and its connection is released; the short time-out keeps that wait
    // small.
    auto slow = backend("/slow", 0.3);
    EXPECT_EQ(answers.Fetch(slow, "UserInfo", "a1").first.code, CloudResult::TimedOut);
    auto html = backend("/html");
    // A status of 200 is not enough: a body that is not JSON, such as a Wi-Fi sign-in page, must
    // not pass for an answer.
    EXPECT_EQ(answers.Fetch(html, "UserInfo", "a1").first.code, CloudResult::BadAnswer);
    auto broken = backend("/broken");
    EXPECT_EQ(answers.Query(broken, "UserInfo", json::object()).first.code, CloudResult::BadAnswer);
    auto parse = backend("/parse");
    auto [status, user] = answers.Anonymous(parse);
    // The code and text come from the JSON body, 209 and its message, not from the HTTP status
    // 400. Signing in fails the same way here, so the error reaches the caller.
    EXPECT_EQ(status.code, CloudResult::InvalidSessionToken);
    EXPECT_EQ(status.message, "Invalid session token");

    // Names that would change the path are refused before anything is sent.
    size_t sent = server.requests().size();
    EXPECT_EQ(answers.Fetch(parse, "UserInfo", "../users").first.code, CloudResult::InvalidArgument);
    EXPECT_EQ(answers.Delete(parse, "User Info", "a1").code, CloudResult::InvalidArgument);
    EXPECT_EQ(server.requests().size(), sent);

    auto requests = server.requests();
    ASSERT_FALSE(requests.empty());
    // The last recorded request is one that the `parse` backend really sent, since the refused
    // names left no trace. Header names are in lower case because the server stores them so.
    EXPECT_EQ(requests.back().headers["x-parse-application-id"], "app");
    EXPECT_EQ(requests.back().headers["x-parse-rest-api-key"], "rest");
}

}  // namespace
}  // namespace platform
