/*
 * Checks the cloud backend that keeps accounts and objects as files in a folder, through its
 * callbacks and in places by looking into the folder itself. The fixture's helpers pass an
 * operation to Await, which starts it, insists that no answer has come yet, steps one frame and
 * returns the captured code and payload as a plain value. The signed-in user is state that the
 * calls of a test share, so the order of sign-ins, log-outs and saves matters. A second backend
 * opened on the same folder plays the next run of the program.
 */
#include "platform/services/LocalCloudBackend.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/CloudLink.h"
#include "platform/services/TempFolder.h"

namespace platform {
namespace {

using json = nlohmann::json;

// Each call runs one operation and steps one frame; the answer must not come before that frame.
class LocalCloudBackendTest : public ::testing::Test {
protected:
    struct UserAnswer {
        // Stays -1 until a callback's status code replaces it; Await returns such a default-built
        // answer when none came.
        int result{-1};
        CloudUser user;
    };
    struct ObjectAnswer {
        int result{-1};
        CloudObject object;
    };
    struct QueryAnswer {
        int result{-1};
        std::vector<CloudObject> objects;
    };
    // Packs both callback arguments into one value. The callback refers to the caller's optional,
    // so it may only run while Await is still on the stack.
    static CloudBackend::UserCallback Into(std::optional<UserAnswer>& a) {
        return [&a](const CloudStatus& s, const CloudUser& u) { a = UserAnswer{s.code, u}; };
    }

    // The caller names Answer, and Start is deduced. The optional begins empty, so the same
    // variable shows that nothing came before the tick and that something came after it.
    template <class Answer, class Start>
    Answer Await(Start start) {
        std::optional<Answer> answer;
        start(answer);
        EXPECT_FALSE(answer) << "answered before a frame";
        runtime.Tick(1.0 / 64);
        EXPECT_TRUE(answer) << "no answer after a frame";
        return answer.value_or(Answer{});
    }
    UserAnswer Anonymous() {
        return Await<UserAnswer>([&](auto& a) { cloud.LogInAnonymously(Into(a)); });
    }
    UserAnswer SignUp(const std::string& name, const std::string& password) {
        return Await<UserAnswer>([&](auto& a) { cloud.SignUp(name, password, Into(a)); });
    }
    UserAnswer LogIn(const std::string& name, const std::string& password) {
        return Await<UserAnswer>([&](auto& a) { cloud.LogIn(name, password, Into(a)); });
    }
    UserAnswer SaveUser(const json& fields) {
        return Await<UserAnswer>([&](auto& a) { cloud.SaveUser(fields, Into(a)); });
    }
    ObjectAnswer Save(const CloudObject& object) {
        return Await<ObjectAnswer>([&](auto& a) {
            cloud.Save(object, [&a](const CloudStatus& s, const CloudObject& o) {
                a = ObjectAnswer{s.code, o};
            });
        });
    }
    ObjectAnswer Fetch(const std::string& className, const std::string& id) {
        return Await<ObjectAnswer>([&](auto& a) {
            cloud.Fetch(className, id, [&a](const CloudStatus& s, const CloudObject& o) {
                a = ObjectAnswer{s.code, o};
            });
        });
    }
    QueryAnswer Query(const std::string& className, const json& where) {
        return Await<QueryAnswer>([&](auto& a) {
            cloud.Query(className, where, [&a](const CloudStatus& s, const std::vector<CloudObject>& o) {
                a = QueryAnswer{s.code, o};
            });
        });
    }
    // The status code is the whole answer here, so the optional holds a bare int in place of a
    // struct.
    int Delete(const std::string& className, const std::string& id) {
        return Await<int>(
            [&](auto& a) { cloud.Delete(className, id, [&a](const CloudStatus& s) { a = s.code; }); });
    }
    // An empty id marks a new object, which Save returns with an id assigned; a filled one
    // addresses an object that exists.
    static CloudObject Make(std::string className, json fields, std::string id = "") {
        CloudObject o;
        o.className = std::move(className);
        o.id = std::move(id);
        o.fields = std::move(fields);
        return o;
    }

    Runtime runtime;
    test::TempFolder dir;
    // Declared after the runtime and the folder: it needs the path when built, and it is destroyed
    // first, while both still exist.
    LocalCloudBackend cloud{dir.path()};
};

TEST_F(LocalCloudBackendTest, AnonymousAccountIsRememberedUntilLogOut) {
    EXPECT_FALSE(cloud.currentUser());
    auto a = Anonymous();
    EXPECT_EQ(a.result, CloudResult::Ok);
    EXPECT_TRUE(a.user.anonymous);
    EXPECT_FALSE(a.user.id.empty());
    EXPECT_EQ(cloud.currentUser()->id, a.user.id);

    // A fresh backend on the same folder knows the user without signing in, so the session must
    // have come from disk.
    EXPECT_EQ(LocalCloudBackend(dir.path()).currentUser()->id, a.user.id);
    EXPECT_EQ(Anonymous().user.id, a.user.id) << "the kept session is resumed";

    cloud.LogOut();
    EXPECT_FALSE(cloud.currentUser());
    EXPECT_FALSE(LocalCloudBackend(dir.path()).currentUser());
    // Log-out forgets the kept session as well, so the next anonymous sign-in makes a new account
    // instead of returning to the old one.
    EXPECT_NE(Anonymous().user.id, a.user.id);
}

TEST_F(LocalCloudBackendTest, UserFieldsAndTheUpgradeOfAnAnonymousAccount) {
    EXPECT_EQ(SaveUser({{"DeviceId", "d1"}}).result, CloudResult::NotSignedIn);
    auto a = Anonymous();
    auto saved = SaveUser({{"DeviceId", "d1"}, {"UserInfo", CloudLink::To("UserInfo", "o1")}});
    EXPECT_EQ(saved.result, CloudResult::Ok);
    // Saving merges by field: DeviceId goes from d1 to d2, and UserInfo, which this call does not
    // name, stays.
    EXPECT_EQ(SaveUser({{"DeviceId", "d2"}}).user.fields,
              (json{{"DeviceId", "d2"}, {"UserInfo", CloudLink::To("UserInfo", "o1")}}));
    // The fields must form a JSON object; an array is refused although a user is signed in.
    EXPECT_EQ(SaveUser(json::array()).result, CloudResult::InvalidArgument);

    // Signing up while anonymous names the account in use instead of making another, so the id and
    // the saved fields are still there at the later login.
    auto named = SignUp("mia", "pw");
    EXPECT_EQ(named.user.id, a.user.id);
    EXPECT_FALSE(named.user.anonymous);
    cloud.LogOut();
    auto in = LogIn("mia", "pw");
    EXPECT_EQ(in.user.id, a.user.id);
    EXPECT_EQ(in.user.fields["DeviceId"], "d2");
}

TEST_F(LocalCloudBackendTest, ObjectsOfAUserAreHisAlone) {
    auto a = Anonymous();
    auto mine = Save(Make("UserInfo", {{"coin", 5}}));
    // The object was saved without an owner; the backend itself adds the link to the signed-in
    // user and returns it in the answer.
    EXPECT_EQ(CloudLink::IdOf(mine.object.fields[CloudBackend::kOwnerKey], CloudLink::kUserClass), a.user.id);
    EXPECT_EQ(Query("UserInfo", {{"user", CloudLink::ToUser(a.user.id)}}).objects.size(), 1u);

    cloud.LogOut();
    // This is a different account, and to it the object looks as if it did not exist: fetch, save
    // and delete give the code a deleted object gives, and the query is empty, not an error.
    Anonymous();
    EXPECT_EQ(Fetch("UserInfo", mine.object.id).result, CloudResult::ObjectNotFound);
    EXPECT_EQ(Query("UserInfo", json::object()).objects.size(), 0u);
    auto changed = mine.object;
    changed.fields["coin"] = 0;
    EXPECT_EQ(Save(changed).result, CloudResult::ObjectNotFound);
    EXPECT_EQ(Delete("UserInfo", mine.object.id), CloudResult::ObjectNotFound);
}

TEST_F(LocalCloudBackendTest, NamedAccounts) {
    auto created = SignUp("mia", "correct horse");
    ASSERT_EQ(created.result, CloudResult::Ok);
    EXPECT_FALSE(created.user.anonymous);
    EXPECT_EQ(created.user.username, "mia");
    // Asked while mia is still signed in: the name counts as taken even for the account that holds
    // it.
    EXPECT_EQ(SignUp("mia", "other").result, CloudResult::UsernameTaken);
    cloud.LogOut();

    // A wrong password and an unknown name give the same code, so the answer does not tell which
    // of the two was wrong. Empty values are refused as arguments.
    const std::tuple<const char*, const char*, int> cases[] = {
        {"mia", "wrong horse", CloudResult::ObjectNotFound},
        {"nobody", "correct horse", CloudResult::ObjectNotFound},
        {"", "correct horse", CloudResult::InvalidArgument},
        {"mia", "", CloudResult::InvalidArgument},
    };
    for (auto& [name, password, expected] : cases) {
        EXPECT_EQ(LogIn(name, password).result, expected) << name << "/" << password;
        // A failed login must leave nobody signed in, or the next case would start from another
        // state.
        EXPECT_FALSE(cloud.currentUser());
    }
    EXPECT_EQ(SignUp("", "x").result, CloudResult::InvalidArgument);

    auto in = LogIn("mia", "correct horse");
    EXPECT_EQ(in.result, CloudResult::Ok);
    EXPECT_EQ(in.user.id, created.user.id);
    EXPECT_EQ(cloud.currentUser()->username, "mia");

    // Only a salted hash is kept.
    for (auto& name : dir.List("users"))
        EXPECT_EQ(dir.Get("users/" + name).find("correct horse"), std::string::npos);
}

TEST_F(LocalCloudBackendTest, ObjectsSaveFetchQueryAndDelete) {
    // Nobody signs in during this test, so objects can be saved, read and deleted without an
    // account too. In the braces, pairs that begin with a string become a JSON object, while {1,
    // 2} becomes an array.
    auto first = Save(Make("Page", {{"owner", "u1"}, {"title", "第一页"}, {"stickers", {1, 2}}}));
    ASSERT_EQ(first.result, CloudResult::Ok);
    ASSERT_FALSE(first.object.id.empty());
    auto second = Save(Make("Page", {{"owner", "u2"}, {"title", "two"}}));
    auto third = Save(Make("Page", {{"owner", "u1"}, {"title", "three"}}));

    auto fetched = Fetch("Page", first.object.id);
    EXPECT_EQ(fetched.result, CloudResult::Ok);
    EXPECT_EQ(fetched.object.className, "Page");
    EXPECT_EQ(fetched.object.fields, first.object.fields);

    auto updated = first.object;
    updated.fields["title"] = "renamed";
    // Saving an object that has an id replaces the stored one under that id and adds none, which
    // the count of 3 further down confirms.
    EXPECT_EQ(Save(updated).object.id, first.object.id);
    EXPECT_EQ(Fetch("Page", first.object.id).object.fields["title"], "renamed");

    auto mine = Query("Page", {{"owner", "u1"}});
    EXPECT_EQ(mine.result, CloudResult::Ok);
    std::vector<std::string> ids;
    for (auto& o : mine.objects) ids.push_back(o.id);
    std::vector<std::string> expected{first.object.id, third.object.id};
    // Only the expected ids are sorted; the returned ones are compared as they came. The query
    // therefore has to answer in ascending id order, whatever the order of saving.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(ids, expected);
    // The id can be asked for like a field, although it is kept beside the fields in CloudObject.
    EXPECT_EQ(Query("Page", {{"id", second.object.id}}).objects.size(), 1u);
    // An empty condition matches every object of the class, and a class that was never saved to
    // gives an empty list.
    EXPECT_EQ(Query("Page", json::object()).objects.size(), 3u);
    EXPECT_EQ(Query("Page", {{"owner", "u3"}}).objects.size(), 0u);
    EXPECT_EQ(Query("Sticker", json::object()).objects.size(), 0u);

    EXPECT_EQ(Delete("Page", second.object.id), CloudResult::Ok);
    EXPECT_EQ(Delete("Page", second.object.id), CloudResult::ObjectNotFound);
    EXPECT_EQ(Fetch("Page", second.object.id).result, CloudResult::ObjectNotFound);
}

TEST_F(LocalCloudBackendTest, NamesThatCouldLeaveTheFolderAreRefused) {
    test::TempFolder outside;
    // Class names and ids become parts of a file path, as in objects/Page/broken.json, so
    // separators and ".." have to be refused in both.
    EXPECT_EQ(Save(Make("../" + outside.path(), {{"a", 1}})).result, CloudResult::InvalidArgument);
    EXPECT_EQ(Save(Make("Page", {{"a", 1}}, "../../escape")).result, CloudResult::InvalidArgument);
    // Refused for its fields, not its names: an object's fields must be a JSON object.
    EXPECT_EQ(Save(Make("Page", json::array({1}))).result, CloudResult::InvalidArgument);
    EXPECT_EQ(Fetch("Page", "../session").result, CloudResult::InvalidArgument);
    EXPECT_EQ(Query("..", json::object()).result, CloudResult::InvalidArgument);
    EXPECT_EQ(Delete("Page", "a/b"), CloudResult::InvalidArgument);
    EXPECT_TRUE(outside.List().empty());
    // Even the folder of the backend is still empty, so the checks come before any directory or
    // file is made.
    EXPECT_TRUE(dir.List().empty());
}

TEST_F(LocalCloudBackendTest, OfflineEverythingFailsWithConnectionFailed) {
    // Saved before the connection goes, so that the offline fetch and delete name an object that
    // exists.
    auto saved = Save(Make("Page", {{"a", 1}}));
    cloud.SetOffline(true);
    EXPECT_EQ(Anonymous().result, CloudResult::ConnectionFailed);
    EXPECT_EQ(SignUp("mia", "pw").result, CloudResult::ConnectionFailed);
    EXPECT_EQ(LogIn("mia", "pw").result, CloudResult::ConnectionFailed);
    EXPECT_EQ(Save(Make("Page", {{"a", 2}})).result, CloudResult::ConnectionFailed);
    EXPECT_EQ(Fetch("Page", saved.object.id).result, CloudResult::ConnectionFailed);
    EXPECT_EQ(Query("Page", json::object()).result, CloudResult::ConnectionFailed);
    EXPECT_EQ(Delete("Page", saved.object.id), CloudResult::ConnectionFailed);
    EXPECT_FALSE(cloud.currentUser());
    cloud.SetOffline(false);
    // Exactly the first object is left: had the offline save been stored or queued there would be
    // two, and had only the offline delete gone through there would be none.
    EXPECT_EQ(Query("Page", json::object()).objects.size(), 1u);
}

TEST_F(LocalCloudBackendTest, DamagedObjectIsAnInternalErrorAndLeftOutOfQueries) {
    RecordingLog log;
    auto good = Save(Make("Page", {{"a", 1}}));
    // Written past the backend, straight to where it keeps objects of this class, to imitate a
    // damaged file.
    dir.Put("objects/Page/broken.json", "{ not json");
    EXPECT_EQ(Fetch("Page", "broken").result, CloudResult::InternalError);
    // Asked for by id, the damaged object is an error; a query skips it, so that one bad file does
    // not hide the good ones.
    auto all = Query("Page", json::object());
    ASSERT_EQ(all.objects.size(), 1u);
    EXPECT_EQ(all.objects[0].id, good.object.id);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "broken.json is damaged"));
}

TEST(LocalCloudBackendShutdownTest, AnswersOfADestroyedBackendAreDropped) {
    Runtime runtime;
    test::TempFolder dir;
    bool called = false;
    {
        LocalCloudBackend cloud(dir.path());
        // The backend is gone before the frame that would have answered.
        cloud.LogInAnonymously([&](const CloudStatus&, const CloudUser&) { called = true; });
    }
    runtime.Tick(1.0 / 64);
    EXPECT_FALSE(called);
    // Nothing on disk shows that the account is made in the answering frame and not in the call
    // itself.
    EXPECT_TRUE(dir.List().empty()) << "an operation never answered never happened";
}

}  // namespace
}  // namespace platform
