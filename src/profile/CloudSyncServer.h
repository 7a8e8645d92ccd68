#pragma once

#include <array>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/services/CloudBackend.h"
#include "profile/UserInfo.h"

// The client of the hosted backend: the device's account, its two linked objects "UserInfo" and
// "UserBooks" (cached from the login on), the mapping of the profile and of the notebook store into
// them and back, and their saves.
//
// The notebook store belongs to the journal, above this room, so it reaches here as the JSON text
// of its file; its five members are the members of that text.
class CloudSyncServer {
public:
    using ResultCallback = std::function<void(int result)>;
    // The default notebook store as the text of its file.
    using BooksFactory = std::function<std::string()>;

    static constexpr std::string_view USER_INFO{"UserInfo"};
    static constexpr std::string_view USER_BOOKS{"UserBooks"};
    static constexpr std::string_view DEVICE_ID{"DeviceId"};
    // The profile members the cloud keeps; the login and sign-in counters and times and the photo
    // frames and shapes stay on the device.
    static constexpr std::array<std::string_view, 17> USER_INFO_KEYS{
        "coin",         "tickets",       "userAccountCovers", "userNoteCovers", "userSystemTemplates",
        "userNoteBgs",  "userNoteTags",  "userNoteLine",      "userNoteTape",   "userNotePen",
        "unlockScenes", "ownThings",     "ownAnimals",        "unlockAnimals",  "unlockThings",
        "ownPetPacks",  "inventoryItems"};
    static constexpr std::array<std::string_view, 5> USER_BOOKS_KEYS{"BookDatas", "Colors", "DefualtBook",
                                                                     "Collects", "customPassword"};

    CloudSyncServer(std::unique_ptr<platform::CloudBackend> backend, std::string userName);

    // --- accounts: each ends with its result code (0 = success) -----------------------------------
    void LoginAnonymously(ResultCallback onLoginOver);
    void Login(ResultCallback onLoginOver);
    void SignUp(ResultCallback onSignUpOver);
    void SetDefaultBooks(BooksFactory factory) { m_defaultBooks = std::move(factory); }

    // --- mapping ---------------------------------------------------------------------------------
    // Creates the cached object when there is none; sets its 17 keys from the profile.
    void UserInfoToCloudObject(const UserInfo& userInfo);
    // Null without a cached object (or one that is not a profile); else a profile with the cloud's
    // 17 keys over `local` (the device's own file) or, without it, over a new profile.
    std::shared_ptr<UserInfo> CloudObjectToUserInfo(const UserInfo* local = nullptr) const;
    void UserBooksToCloudObject(std::string_view storeText);
    // The notebook store's text with the cloud's five members; nothing without a cached object.
    std::optional<std::string> CloudObjectToUserBooks() const;

    // --- saves: mapped at once, sent without waiting ---------------------------------------------
    void SaveUserInfo(const UserInfo& userInfo);
    void SaveUserBooks(std::string_view storeText);

    // No save in flight or waiting to go.
    bool Idle() const { return !m_userInfo.inFlight && !m_userBooks.inFlight; }
    // The cached objects, as the next save sends them.
    const std::optional<platform::CloudObject>& userInfoObject() const { return m_userInfo.object; }
    const std::optional<platform::CloudObject>& userBooksObject() const { return m_userBooks.object; }
    const std::string& userName() const { return m_userName; }
    const std::optional<platform::CloudUser>& user() const { return m_user; }
    platform::CloudBackend& backend() { return *m_backend; }

private:
    // One cached object and the save in flight for it: a save asked for meanwhile goes after it,
    // with what the object holds then, so saves reach the backend in order and create it once.
    struct Slot {
        std::string_view className{};
        std::optional<platform::CloudObject> object{};
        bool inFlight{false};
        bool again{false};
    };
    using LinkCallback = std::function<void(const platform::CloudStatus&)>;

    // The answer of a sign-in: on success the account's links, else the end with its code.
    platform::CloudBackend::UserCallback ThenTakeAccount(ResultCallback done);
    // Log-in steps 3 to 8 for the signed-in user: the device id, both links, the user's save.
    void TakeAccount(const platform::CloudUser& user, ResultCallback done);
    // The linked object into the slot; without a link, one of the user's own, else a new default.
    void Link(Slot& slot, std::function<std::string()> makeDefault,
              std::shared_ptr<nlohmann::json> userFields, LinkCallback done);
    void Create(Slot& slot, const std::string& storeText, std::shared_ptr<nlohmann::json> userFields,
                LinkCallback done);
    // The local files that a save left unconfirmed are newer than the cloud's: they go up.
    void PushPending();
    void Send(Slot& slot);
    void Finish(int code, const std::string& message, ResultCallback& done);

    static void ToCloudObject(Slot& slot, std::string_view storeText, std::span<const std::string_view> keys);
    static std::string DefaultUserInfoText();

    std::unique_ptr<platform::CloudBackend> m_backend;
    std::string m_userName;
    std::optional<platform::CloudUser> m_user;
    Slot m_userInfo{USER_INFO, std::nullopt};
    Slot m_userBooks{USER_BOOKS, std::nullopt};
    BooksFactory m_defaultBooks;
};
