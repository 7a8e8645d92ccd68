/*
 * Tests how the profile and the notebook store are mapped to cloud objects, and how an online
 * start joins the cloud's copy with the device's files. The mapping tests use a CloudSyncServer
 * directly; the start-up tests log in over a LocalCloudBackend whose folder outlives a restart, so
 * the next run meets the same cloud. A save sets a mark for its class and the confirmation clears
 * it. A start without the mark prefers the cloud's fields, one with it takes the device's file and
 * sends it up. Saves move on as frames are stepped, so a test decides by stepping whether one is
 * confirmed.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>

#include "app/Bootstrap.h"
#include "app/FunctionButtonPanel.h"
#include "data/StoreJson.h"
#include "framework/UIManager.h"
#include "journal/NotepadManager.h"
#include "platform/services/CloudLink.h"
#include "platform/services/DeviceId.h"
#include "platform/services/LocalCloudBackend.h"
#include "platform/services/TempFolder.h"
#include "profile/CloudSaveMark.h"
#include "profile/CloudSyncServer.h"
#include "profile/ProfileFixture.h"
#include "profile/ZorvicServer.h"

using json = nlohmann::json;
using namespace platform;

namespace {

json Doc(const std::string& text) {
    return json::parse(text);
}

// A profile whose every member differs from a new profile's and from each other's.
UserInfo Distinct(int base) {
    // The base sets two profiles apart: coin is 101 for base 100 and 501 for base 500, so a value
    // taken from the wrong profile shows.
    UserInfo u;
    u.coin = base + 1;
    u.tickets = base + 2;
    u.lastLoginTime = DateTime::Make(2026, 1, 2, 3, 4, 5);
    u.loginTimes = base + 3;
    u.loginDays = base + 4;
    u.dailyBonusDays = base + 5;
    u.nextDailyBonusTime = DateTime::Make(2026, 2, 3);
    u.monthlyLoginDays = base + 6;
    u.nextMonthlyBonusTime = DateTime::Make(2026, 3, 4);
    u.monthlyAdditionalSignTimes = base + 7;
    // Kept within 1 to 12: base 100 gives 5 and base 500 gives 9.
    u.monthlyDate = base % 12 + 1;
    // Ids run on through all the lists. For base 100 the fourteen lists take 110 to 123, the
    // animal 124, the pet pack 125 and the inventory item 126. The mapping test has 124 and 125
    // written out, so a list added here shifts its numbers.
    int id = base + 10;
    for (auto* list : {&u.userAccountCovers, &u.userNoteCovers, &u.userSystemTemplates, &u.userPhotoFrames,
                       &u.userPhotoShapes, &u.userNoteBgs, &u.userNoteTags, &u.userNoteLine, &u.userNoteTape,
                       &u.userNotePen, &u.unlockScenes, &u.ownThings, &u.ownAnimals, &u.unlockThings})
        list->push_back(id++);
    auto animal = std::make_shared<AnimalData>(id++);
    animal->love = 5;
    animal->playCount = 1;
    animal->clean = 1;
    u.unlockAnimals.push_back(animal);
    u.ownPetPacks.push_back(std::make_shared<PetPackData>(PetPackData{id++, {"4", "5"}}));
    u.inventoryItems.push_back(std::make_shared<InventoryItemData>(id++, 2));
    return u;
}

class SyncMappingTest : public app::test::AppFixture {
protected:
    // Declared before the client, which is built from its path; members are destroyed in reverse
    // order, so the folder also outlives the client.
    test::TempFolder cloudDir;
    CloudSyncServer client{std::make_unique<LocalCloudBackend>(cloudDir.path()), "device"};
};

TEST_F(SyncMappingTest, TheProfileGoesUpAsItsSeventeenKeysAndComesBackOverTheDevicesOwn) {
    UserInfo mine = Distinct(100);
    json written = Doc(StoreJson::Write(mine));
    client.UserInfoToCloudObject(mine);
    ASSERT_TRUE(client.userInfoObject());
    const json& fields = client.userInfoObject()->fields;
    // The equal count matters as much as the loop: together they show that no key is missing and
    // that none goes up besides the listed ones.
    ASSERT_EQ(fields.size(), CloudSyncServer::USER_INFO_KEYS.size());
    for (std::string_view key : CloudSyncServer::USER_INFO_KEYS)
        EXPECT_EQ(fields[std::string(key)], written[std::string(key)]) << key;
    EXPECT_EQ(fields["unlockAnimals"], Doc(R"([{"id":124,"love":5,"playCount":1,"clean":1}])"));
    EXPECT_EQ(fields["ownPetPacks"], Doc(R"([{"id":125,"packs":["4","5"]}])"));

    // Back: the cloud's 17 keys, and every other member as a new profile has it...
    json fresh = Doc(StoreJson::Write(UserInfo{}));
    json back = Doc(StoreJson::Write(*client.CloudObjectToUserInfo()));
    // ...or, with the device's file, as that file has it.
    UserInfo local = Distinct(500);
    // Given a local profile, the mapping lays the cloud's keys over it; given none, it lays them
    // over a new profile.
    json overLocal = Doc(StoreJson::Write(*client.CloudObjectToUserInfo(&local)));
    json localDoc = Doc(StoreJson::Write(local));
    // Of these 28 members 17 come from the cloud, which leaves 11 that show where the rest was
    // taken from.
    ASSERT_EQ(back.size(), 28u);
    for (auto& [key, value] : back.items()) {
        // Picks the expected source of each member. For example, coin is 101 in both results,
        // while loginDays is 504 over the local profile and a new profile's value without it.
        bool kept = std::find(CloudSyncServer::USER_INFO_KEYS.begin(), CloudSyncServer::USER_INFO_KEYS.end(),
                              key) != CloudSyncServer::USER_INFO_KEYS.end();
        EXPECT_EQ(value, kept ? written[key] : fresh[key]) << key;
        EXPECT_EQ(overLocal[key], kept ? written[key] : localDoc[key]) << key;
    }
}

TEST_F(SyncMappingTest, TheNotebookStoreGoesUpAsItsFiveMembersAndComesBackWhole) {
    // Gives each part of the store some content, with a page nested inside a book, so that a
    // member lost on the way would show.
    UserBookDatas books;
    auto book = std::make_shared<BookData>();
    book->id = 4;
    book->bookName = "旅行";
    auto page = std::make_shared<UserNotepadData>();
    page->id = 2;
    book->userNotepadDatas.push_back(page);
    books.AddBook(book);
    books.SetDefaultBook(*book);
    books.AddCustomColor("10_20_30");
    books.CollectBook(6);
    books.customPassword = "hashed-pin";
    std::string text = StoreJson::Write(books);

    // Takes the store as its written text, unlike the profile, which goes in as an object.
    client.UserBooksToCloudObject(text);
    const json& fields = client.userBooksObject()->fields;
    ASSERT_EQ(fields.size(), CloudSyncServer::USER_BOOKS_KEYS.size());
    for (std::string_view key : CloudSyncServer::USER_BOOKS_KEYS)
        EXPECT_EQ(fields[std::string(key)], Doc(text)[std::string(key)]) << key;

    UserBookDatas read;
    ASSERT_TRUE(StoreJson::Read(*client.CloudObjectToUserBooks(), read));
    // Compared as parsed documents, so the order of members in the text does not count.
    EXPECT_EQ(Doc(StoreJson::Write(read)), Doc(text));
}

TEST_F(SyncMappingTest, WithoutACachedObjectNothingComesBack) {
    EXPECT_EQ(client.CloudObjectToUserInfo(), nullptr);
    EXPECT_FALSE(client.CloudObjectToUserBooks());
}

// --- Online start-ups over a cloud in a folder ---------------------------------------------------

class OnlineSyncTest : public app::test::ProfileFixture {
protected:
    void SetUp() override {
        ProfileFixture::SetUp();
        GameConfig::Network = GameConfig::NetworkType::Online;
    }

    // What the start-up does Online: the login, then the profile and the notebook store.
    void StartOnline() {
        // The order is needed: the backend and the source of default books are in place before the
        // login, and the login has answered before the managers load their data.
        auto* server = ZorvicServer::Instance();
        server->Initialize(std::make_unique<LocalCloudBackend>(cloudDir.path()));
        server->SetDefaultBooks([] { return StoreJson::Write(*NotepadManager::DefaultBooks()); });
        // Empty until the login answers, because 0 is itself a result: success. The callback
        // writes to this local, so the wait below has to come before the function ends.
        std::optional<int> result;
        server->LoginAnonymously([&](int r) { result = r; });
        // Gives up after 20 frames; the check below then fails for a missing answer just as for an
        // error code.
        for (int i = 0; i < 20 && !result; ++i) Step();
        ASSERT_EQ(result, 0);
        Manager().LoadData();
        Manager().Login();
        NotepadManager::Instance()->Init();
        NotepadManager::Instance()->LoadData();
    }
    // The cloud folder is left alone, so the new run finds what the last one stored.
    void RestartOnline() {
        Restart();
        GameConfig::Network = GameConfig::NetworkType::Online;
        StartOnline();
    }
    // Until every save is confirmed.
    void Settle() {
        // A fixed number of frames, after which a mark still set counts as a failure, not as a
        // reason to wait on.
        for (int i = 0; i < 20; ++i) Step();
        EXPECT_FALSE(CloudSaveMark::IsSet(CloudSyncServer::USER_INFO));
        EXPECT_FALSE(CloudSaveMark::IsSet(CloudSyncServer::USER_BOOKS));
    }
    // The one stored object of the class, as the cloud folder holds it.
    json CloudFields(const std::string& className) {
        // The count is a check of its own, so some tests call this just to prove that a restart or
        // a second login made no second object. With no object it returns an empty value, and the
        // caller's comparison fails without indexing an empty list.
        std::vector<std::string> names;
        for (auto& e : std::filesystem::directory_iterator(cloudDir.path() + "/objects/" + className))
            names.push_back(e.path().string());
        EXPECT_EQ(names.size(), 1u) << className;
        return names.empty() ? json{} : Doc(*AtomicFile::Read(names[0]))["fields"];
    }

    test::TempFolder cloudDir;
};

TEST_F(OnlineSyncTest, AFirstStartLinksDefaultObjectsAndTheNextOneFindsThem) {
    StartOnline();
    Settle();
    EXPECT_EQ(CloudFields("UserInfo")["userNoteCovers"], json({1, 3}));
    EXPECT_EQ(CloudFields("UserBooks")["BookDatas"].size(), 1u);
    auto* client = ZorvicServer::Instance()->client();
    ASSERT_TRUE(client->user());
    const json& user = client->user()->fields;
    // The user object ties the account together: it holds the device id and a link to each of the
    // two stored objects, which is how a later start finds them.
    EXPECT_EQ(user["DeviceId"], DeviceId::Get().value());
    EXPECT_EQ(CloudLink::IdOf(user["UserInfo"], "UserInfo"), client->userInfoObject()->id);
    EXPECT_EQ(CloudLink::IdOf(user["UserBooks"], "UserBooks"), client->userBooksObject()->id);

    // The coins are settled before the restart, so no mark is left and the cloud's copy is the one
    // being read.
    Manager().AddCoin(30);
    Settle();
    RestartOnline();
    EXPECT_EQ(Profile().coin, 30);
    EXPECT_EQ(Profile().loginTimes, 2) << "the counters come from the device's file";
    CloudFields("UserInfo");  // still one object of each
    CloudFields("UserBooks");
}

// Fault 1: the cloud copy wins for what it keeps; the device's file gives the rest.
TEST_F(OnlineSyncTest, WithoutAMarkTheCloudCopyWinsOverTheDevicesFile) {
    StartOnline();
    Settle();
    // The file is changed behind the managers' backs, after the saves were confirmed, so it
    // differs from the cloud without any mark. The cloud keeps coin, so 999 gives way to 0; it
    // does not keep loginDays or userPhotoFrames, so 41 and the two frames stay.
    json local = Doc(*AtomicFile::Read(GameConfig::UserInfoPath()));
    local["coin"] = 999;
    local["loginDays"] = 41;
    local["userPhotoFrames"] = {1, 2};
    WriteStore(local.dump());

    RestartOnline();
    EXPECT_EQ(Profile().coin, 0);
    EXPECT_EQ(Profile().loginDays, 41);
    EXPECT_EQ(Profile().userPhotoFrames, (std::vector<int>{1, 2}));
}

// Fault 2: a run that ends between a cloud save and its confirmation leaves the mark; the next
// start takes the device's files and sends them up.
TEST_F(OnlineSyncTest, ASaveKilledBeforeItsConfirmationIsRedoneFromTheDevicesFiles) {
    StartOnline();
    Settle();
    // No frame is stepped from here to the restart, which keeps both saves unconfirmed.
    Manager().AddCoin(50);
    NotepadManager::userBookDatas->AddCustomColor("1_2_3");
    NotepadManager::Instance()->SaveBook();
    // The marks are set as soon as the save is made, before any answer, or a run ending now would
    // leave no trace of it.
    EXPECT_TRUE(CloudSaveMark::IsSet(CloudSyncServer::USER_INFO));
    EXPECT_TRUE(CloudSaveMark::IsSet(CloudSyncServer::USER_BOOKS));

    Restart();  // the runtime ends with both saves in flight: the cloud never got them
    EXPECT_EQ(CloudFields("UserInfo")["coin"], 0);
    GameConfig::Network = GameConfig::NetworkType::Online;
    // The cloud still says 0 coins. Without the mark this start would take that and lose the 50.
    StartOnline();
    EXPECT_EQ(Profile().coin, 50);
    EXPECT_EQ(NotepadManager::userBookDatas->Colors(), (std::vector<std::string>{"1_2_3"}));
    Settle();
    EXPECT_EQ(CloudFields("UserInfo")["coin"], 50);
    EXPECT_EQ(CloudFields("UserBooks")["Colors"], json({"1_2_3"}));
}

TEST_F(OnlineSyncTest, SavesMadeTogetherReachTheCloudInOrderAndTheMarkClearsAfterTheLast) {
    StartOnline();
    Settle();
    // The totals saved are 1, 3 and 7, so 7 in the cloud at the end shows that the last save was
    // also the last to land.
    Manager().AddCoin(1);
    Manager().AddCoin(2);
    Manager().AddCoin(4);
    // One frame is too short for all three saves. A mark cleared by the first confirmation would
    // be gone already, and a run ending here would lose the others.
    Step();
    EXPECT_TRUE(CloudSaveMark::IsSet(CloudSyncServer::USER_INFO)) << "the later saves are still to go";
    Settle();
    EXPECT_EQ(CloudFields("UserInfo")["coin"], 7);
}

// Fault 3: the named account's password is a random secret of this installation, and the caller
// learns how the sign-up went.
TEST_F(OnlineSyncTest, SignUpOrLoginMakesTheNamedAccountOnceWithASecretOfThisInstallation) {
    auto* server = ZorvicServer::Instance();
    server->Initialize(std::make_unique<LocalCloudBackend>(cloudDir.path()));
    // Each call starts with an empty result, so an answer from an earlier call cannot pass for a
    // new one.
    auto run = [&] {
        std::optional<int> result;
        server->SignUpOrLogin([&](int r) { result = r; });
        for (int i = 0; i < 20 && !result; ++i) Step();
        return result;
    };
    EXPECT_EQ(run(), 0) << "no such user: signed up";
    std::string secret = data.Get("cloud_account_secret");
    EXPECT_EQ(secret.size(), 32u);
    // The secret must not contain the start of the device id, which is also the account's name and
    // so no secret.
    EXPECT_EQ(secret.find(DeviceId::Get().value().substr(0, 14)), std::string::npos);
    // The mask keeps just the permission bits for owner, group and others; reading and writing by
    // the owner are all that may be set.
    EXPECT_EQ(std::filesystem::status(data.File("cloud_account_secret")).permissions() &
                  std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(server->client()->user()->anonymous);
    EXPECT_EQ(server->client()->user()->username, DeviceId::Get().value());

    // A new client over the same folder, logged out, has to find the account again by its name and
    // the stored secret.
    server->Initialize(std::make_unique<LocalCloudBackend>(cloudDir.path()));
    server->client()->backend().LogOut();
    EXPECT_EQ(run(), 0) << "the account is there now: logged in";
    CloudFields("UserInfo");  // one profile object, made once

    // The stored secret no longer fits the account, so the login fails and the sign-up tried next
    // finds the name in use. The caller gets that second result.
    data.Put("cloud_account_secret", std::string(32, '0'));
    server->client()->backend().LogOut();
    EXPECT_EQ(run(), platform::CloudResult::UsernameTaken) << "the sign-up's own result";
}

using OfflineStartTest = app::test::AppFixture;

TEST_F(OfflineStartTest, AnOfflineStartMakesNoCloudCall) {
    ASSERT_TRUE(Bootstrap::Start(*runtime));
    // Waits up to 600 frames for the panel that shows the start is through, so the checks below
    // cover the whole start and not just its first frame.
    for (int i = 0; i < 600 && !UIManager::GetUIPanel<FunctionButtonPanel>(true); ++i) Step();
    EXPECT_NE(UIManager::GetUIPanel<FunctionButtonPanel>(true), nullptr);
    EXPECT_EQ(GameConfig::Network, GameConfig::NetworkType::Offline);
    // Asks whether the server exists instead of calling Instance, which could itself create it.
    EXPECT_FALSE(ZorvicServer::IsInstantiated());
    EXPECT_FALSE(std::filesystem::exists(CloudSaveMark::FilePath()));
}

}  // namespace
