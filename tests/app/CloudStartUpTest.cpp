/*
 * Runs the whole application start against a backend on loopback and checks what the account holds
 * there. SetUp writes the settings file before any start. A test then calls Start, changes the
 * profile, waits in Settle until the cloud has the saves, and lets Inspect read the account as a
 * separate client. Deleting the data folder before another Start means that the coins found
 * afterwards came from the cloud. The last test names a closed port instead and expects the start
 * to stall.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/Bootstrap.h"
#include "app/FunctionButtonPanel.h"
#include "data/GameConfig.h"
#include "framework/UIManager.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/CloudLink.h"
#include "platform/services/DeviceId.h"
#include "platform/services/LoopbackServer.h"
#include "platform/services/ParseCloudBackend.h"
#include "platform/services/TickUntil.h"
#include "profile/CloudSaveMark.h"
#include "profile/CloudSettings.h"
#include "profile/CloudSyncServer.h"
#include "profile/UserInfoManager.h"
#include "support/AppFixture.h"
#include "support/LoopbackCloud.h"

using json = nlohmann::json;
using namespace platform;

namespace {

// The application started Online against the backend on loopback, named in the settings file
// beside the data folder.
class CloudStartUp : public app::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Fills in endpoint, so it has to come before UseSettings writes the fields to disk.
        APP_REQUIRE_LOOPBACK_CLOUD(endpoint);
        UseSettings(endpoint);
    }
    void TearDown() override {
        // The file lies beside the data folder, so it is removed by name; left behind, it would
        // still name this endpoint for whatever starts next.
        std::filesystem::remove(CloudSettings::FilePath());
        AppFixture::TearDown();
    }
    void UseSettings(const CloudEndpoint& e) {
        json settings{{"url", e.serverUrl}, {"applicationId", e.applicationId}, {"restKey", e.restKey}};
        ASSERT_TRUE(AtomicFile::WritePrivate(CloudSettings::FilePath(), settings.dump()));
    }

    // Starts in a fresh runtime over the same data folder; whether the main scene came.
    bool Start(double seconds = 30) {
        StartRuntime();
        if (!Bootstrap::Start(*runtime)) return false;
        // A true from Bootstrap::Start is not a finished start: it also returns true with the
        // backend stopped. The start counts as done when the tab bar is active, and the wait gives
        // up after the given seconds.
        return test::TickUntil(
            *runtime,
            [] { return UIManager::IsInstantiated() && UIManager::GetUIPanel<FunctionButtonPanel>(true); },
            seconds);
    }
    // Until the cloud confirmed every save.
    void Settle() {
        // Both marks must be clear at the same moment. Inspecting earlier could read the objects
        // as they were before the last save.
        ASSERT_TRUE(test::TickUntil(*runtime, [] {
            return !CloudSaveMark::IsSet(CloudSyncServer::USER_INFO) &&
                   !CloudSaveMark::IsSet(CloudSyncServer::USER_BOOKS);
        }));
    }

    // The account as a second client sees it, over a copy of the session.
    struct Account {
        CloudUser user;
        std::vector<CloudObject> infos, books;
    };
    Account Inspect() {
        // The second client works on its own copy, which leaves the application's session file
        // alone. Overwriting lets a test inspect more than once.
        std::filesystem::copy_file(data.File("cloud_session.json"), data.File("inspect.json"),
                                   std::filesystem::copy_options::overwrite_existing);
        ParseCloudBackend cloud(endpoint, data.File("inspect.json"));
        Account account;
        bool done = false;
        cloud.LogInAnonymously([&](const CloudStatus& s, const CloudUser& u) {
            EXPECT_TRUE(s.ok()) << s.code;
            account.user = u;
            // The queries need the user id, so they are nested in the login's callback and the
            // innermost one sets done. The first query's callback takes its own copy of this
            // filter, because the local is gone by the time the answer arrives.
            json mine{{"user", CloudLink::ToUser(u.id)}};
            cloud.Query("UserInfo", mine,
                        [&, mine](const CloudStatus&, const std::vector<CloudObject>& infos) {
                            account.infos = infos;
                            cloud.Query("UserBooks", mine,
                                        [&](const CloudStatus&, const std::vector<CloudObject>& books) {
                                            account.books = books;
                                            done = true;
                                        });
                        });
        });
        EXPECT_TRUE(test::TickUntil(
            *runtime, [&] { return done; }, 15));
        return account;
    }

    CloudEndpoint endpoint;
};

TEST_F(CloudStartUp, AFirstStartMakesTheAccountAndASecondOneFindsItsLinks) {
    ASSERT_TRUE(Start());
    EXPECT_EQ(GameConfig::Network, GameConfig::NetworkType::Online);
    const UserInfo& fresh = UserInfoManager::Instance()->GetUserInfo();
    EXPECT_FALSE(fresh.userNoteCovers.empty()) << "the default unlocks";
    // The default profile has no coins, so the exact 30 is expected on the server and again after
    // the second start.
    UserInfoManager::Instance()->AddCoin(30);
    Settle();

    Account first = Inspect();
    EXPECT_EQ(first.user.fields["DeviceId"], DeviceId::Get().value());
    // Asserted before index 0 is used. One object of each class, with the user's link fields
    // naming exactly these two, is what the second start must find again.
    ASSERT_EQ(first.infos.size(), 1u);
    ASSERT_EQ(first.books.size(), 1u);
    EXPECT_EQ(CloudLink::IdOf(first.user.fields["UserInfo"], "UserInfo"), first.infos[0].id);
    EXPECT_EQ(CloudLink::IdOf(first.user.fields["UserBooks"], "UserBooks"), first.books[0].id);
    EXPECT_EQ(first.infos[0].fields["coin"], 30);

    // Without the local stores, the second start finds everything in the cloud.
    std::filesystem::remove_all(GameConfig::DataPath());
    ASSERT_TRUE(Start());
    EXPECT_EQ(UserInfoManager::Instance()->UserCoin(), 30);
    Account second = Inspect();
    EXPECT_EQ(second.user.id, first.user.id);
    EXPECT_EQ(second.infos.size(), 1u) << "nothing new was made";
    EXPECT_EQ(second.books.size(), 1u);
}

TEST_F(CloudStartUp, AKeptSessionTheServerNoLongerKnowsSignsInAgainToTheSameAccount) {
    ASSERT_TRUE(Start());
    UserInfoManager::Instance()->AddCoin(12);
    Settle();
    std::string accountId = Inspect().user.id;

    json session = json::parse(*AtomicFile::Read(data.File("cloud_session.json")));
    // Just the token changes; the rest of the session stays as it was saved. The server rejects
    // it, and the account id compared at the end shows that the new login reached the old user and
    // did not make another.
    session["sessionToken"] = "r:not-a-session";
    ASSERT_TRUE(AtomicFile::WritePrivate(data.File("cloud_session.json"), session.dump()));
    // The session file is not in this folder: the warning expected below needs a kept session for
    // the start to reject.
    std::filesystem::remove_all(GameConfig::DataPath());
    ASSERT_TRUE(Start());
    EXPECT_EQ(UserInfoManager::Instance()->UserCoin(), 12);
    EXPECT_EQ(Inspect().user.id, accountId);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "the kept session is no longer valid"));
}

TEST_F(CloudStartUp, WithTheBackendStoppedTheStartStaysOnTheLoadingScreen) {
    CloudEndpoint stopped = endpoint;
    stopped.serverUrl = "http://127.0.0.1:" + std::to_string(test::LoopbackServer::ClosedPort()) + "/parse";
    UseSettings(stopped);
    // The Start helper is not used here, since it waits for a tab bar that must not come. The test
    // waits for the logged failure instead.
    StartRuntime();
    ASSERT_TRUE(Bootstrap::Start(*runtime));
    ASSERT_TRUE(test::TickUntil(
        *runtime, [&] { return log.Contains(LogLevel::Warning, "code:-1,message:"); }, 30));
    // Gives the start time to go on after the failure before the checks look for the tab bar and
    // for a profile file.
    Step(120);
    EXPECT_FALSE(UIManager::IsInstantiated() && UIManager::GetUIPanel<FunctionButtonPanel>(true));
    EXPECT_NE(runtime->scenes().FindNode("Canvas/Loading"), nullptr) << "still the loading scene";
    EXPECT_FALSE(std::filesystem::exists(GameConfig::UserInfoPath())) << "no user data without the login";
}

}  // namespace
