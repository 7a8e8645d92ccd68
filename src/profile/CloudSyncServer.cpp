/*
 * Signs the device in, finds or creates the two cloud objects linked to its account, and sends the
 * local stores up as they change. A sign-in is a chain of callbacks: the account, the profile
 * link, the books link, the changed user fields, the unconfirmed local files, then the result
 * code. Mapping copies a fixed list of keys between a store's JSON and the slot's cached object,
 * and a save sends that object. The callbacks hold this object and references to its slots, so it
 * must outlive the requests it has started.
 */
#include "profile/CloudSyncServer.h"

#include "data/FString.h"
#include "data/GameConfig.h"
#include "data/StoreJson.h"
#include "framework/TimeUtil.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/services/Application.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/CloudLink.h"
#include "platform/services/Crypto.h"
#include "profile/CloudSaveMark.h"
#include "profile/UserInfoManager.h"

using json = nlohmann::json;
using platform::CloudLink;
using platform::CloudResult;
using platform::CloudStatus;
using platform::Log;

namespace {

constexpr std::string_view kSecretFile{"cloud_account_secret"};

// The backend's lines in the application log: the local time, then the message.
void LogBackend(const std::string& message) {
    Log::Warning(TimeUtil::FormatDateTime(platform::Clock::Now(), "HH:mm:ss") + " " + message);
}

// Parsing without exceptions turns malformed text into a discarded value, which is not an object
// either, so both cases end as nullopt.
std::optional<json> ParseObject(std::string_view text) {
    auto doc = json::parse(text, nullptr, false);
    if (!doc.is_object()) return std::nullopt;
    return doc;
}

// The named account's password: random per installation, kept beside the session, never derived.
std::string AccountSecret() {
    std::string path = platform::Application::DataFile(kSecretFile);
    // The 16 random bytes below make 32 hex digits, hence the length test: a shorter file counts
    // as absent and is replaced, and anything after the 32nd character is ignored.
    if (auto kept = platform::AtomicFile::Read(path); kept && kept->size() >= 32) return kept->substr(0, 32);
    std::string secret = platform::Crypto::Hex(platform::Crypto::RandomBytes(16));
    if (!platform::AtomicFile::WritePrivate(path, secret))
        Log::Error("Cloud: the account secret could not be kept");
    return secret;
}

// Every class name other than USER_INFO maps to the notebook store.
std::string StorePathOf(std::string_view className) {
    return className == CloudSyncServer::USER_INFO ? GameConfig::UserInfoPath() : GameConfig::BookDataPath();
}

// Lets the key arrays of different lengths go through one mapping function. The span owns nothing,
// which suits the static arrays it is used with.
template <size_t N>
std::span<const std::string_view> KeysOf(const std::array<std::string_view, N>& keys) {
    return {keys.data(), keys.size()};
}

}  // namespace

CloudSyncServer::CloudSyncServer(std::unique_ptr<platform::CloudBackend> backend, std::string userName)
    : m_backend(std::move(backend)), m_userName(std::move(userName)) {}

// --- accounts ------------------------------------------------------------------------------------

void CloudSyncServer::LoginAnonymously(ResultCallback onLoginOver) {
    m_backend->LogInAnonymously(ThenTakeAccount(std::move(onLoginOver)));
}

void CloudSyncServer::Login(ResultCallback onLoginOver) {
    m_backend->LogIn(m_userName, AccountSecret(), ThenTakeAccount(std::move(onLoginOver)));
}

void CloudSyncServer::SignUp(ResultCallback onSignUpOver) {
    // A signed-in anonymous account becomes the named one and keeps its links and objects.
    m_backend->SignUp(m_userName, AccountSecret(), ThenTakeAccount(std::move(onSignUpOver)));
}

platform::CloudBackend::UserCallback CloudSyncServer::ThenTakeAccount(ResultCallback done) {
    // The lambda is mutable because it moves the callback out on success and Finish takes it by
    // non-const reference. After a success nothing is left in it, so it is good for one answer.
    return
        [this, done = std::move(done)](const CloudStatus& status, const platform::CloudUser& user) mutable {
            if (!status.ok()) return Finish(status.code, status.message, done);
            TakeAccount(user, std::move(done));
        };
}

// The common end of the sign-in chains: failures are logged before the caller hears of them, and
// an empty callback is allowed.
void CloudSyncServer::Finish(int code, const std::string& message, ResultCallback& done) {
    if (code != CloudResult::Ok) LogBackend(FString::Format("code:{0},message:{1}", code, message));
    if (done) done(code);
}

void CloudSyncServer::TakeAccount(const platform::CloudUser& user, ResultCallback done) {
    m_user = user;
    // Collects what has to change on the user record: the device id and any new links. It is
    // shared because later callbacks add to it after this method has returned.
    auto userFields = std::make_shared<json>(json::object());
    // The device id is written only when it is missing, not a text or empty, so an account that
    // already has one keeps it.
    auto id = user.fields.find(DEVICE_ID);
    if (id == user.fields.end() || !id->is_string() || id->get<std::string>().empty())
        (*userFields)[DEVICE_ID] = m_userName;

    // The failure path and the success path are lambdas that get copied, so they share one
    // callback object.
    auto shared = std::make_shared<ResultCallback>(std::move(done));
    auto fail = [this, shared](const CloudStatus& status) { Finish(status.code, status.message, *shared); };
    // The books are linked only after the profile, and a failure in either ends the chain before
    // the user is saved. An object created by then has no link yet, but the next sign-in finds it
    // by its owner.
    Link(m_userInfo, &CloudSyncServer::DefaultUserInfoText, userFields,
         [=, this](const CloudStatus& infoStatus) {
             if (!infoStatus.ok()) return fail(infoStatus);
             // Without a factory the default is an empty object, so the new cloud object starts
             // with none of the store's keys.
             auto makeBooks = [this] { return m_defaultBooks ? m_defaultBooks() : std::string("{}"); };
             Link(m_userBooks, makeBooks, userFields, [=, this](const CloudStatus& booksStatus) {
                 if (!booksStatus.ok()) return fail(booksStatus);
                 auto over = [this, shared] {
                     // This maps the unconfirmed local files into the cached objects before the
                     // caller is told, so a caller that reads the cloud copy in its callback sees
                     // the newer values. The result code does not depend on how those saves end.
                     PushPending();
                     Finish(CloudResult::Ok, "", *shared);
                 };
                 // Both links and the device id were already there, so the user needs no save.
                 if (userFields->empty()) return over();
                 m_backend->SaveUser(*userFields,
                                     [=, this](const CloudStatus& saved, const platform::CloudUser& updated) {
                                         if (!saved.ok()) return fail(saved);
                                         m_user = updated;
                                         over();
                                     });
             });
         });
}

void CloudSyncServer::Link(Slot& slot, std::function<std::string()> makeDefault,
                           std::shared_ptr<json> userFields, LinkCallback done) {
    // Runs at once when there is no link, or later from the fetch's answer, which keeps its own
    // copy of the lambda. The slot is held by reference because the result has to land in the
    // server's member.
    auto adopt = [this, &slot, makeDefault, userFields, done] {
        // Without a link: an object of the user's own (a run that ended before linking it made
        // one), else a new default one.
        json mine{{std::string(platform::CloudBackend::kOwnerKey), CloudLink::ToUser(m_user->id)}};
        m_backend->Query(
            std::string(slot.className), mine,
            [=, this, &slot](const CloudStatus& status, const std::vector<platform::CloudObject>& found) {
                // A failed query is not the same as an empty one: creating an object here could
                // duplicate one that exists.
                if (!status.ok()) return done(status);
                // The default is built only at this point, so the progress and analytics that a
                // new profile reports are not sent for an account that already has one.
                if (found.empty()) return Create(slot, makeDefault(), userFields, done);
                // If the user owns several objects of this class, the first one returned is taken
                // and linked.
                slot.object = found.front();
                (*userFields)[std::string(slot.className)] = CloudLink::To(slot.className, slot.object->id);
                done(status);
            });
    };
    auto link = m_user->fields.find(slot.className);
    std::string id = link == m_user->fields.end() ? "" : CloudLink::IdOf(*link, slot.className);
    // An empty id covers both a missing field and a link from which no id could be read.
    if (id.empty()) return adopt();
    m_backend->Fetch(std::string(slot.className), id,
                     [=, &slot](const CloudStatus& status, const platform::CloudObject& object) {
                         if (status.ok()) {
                             slot.object = object;
                             return done(status);
                         }
                         // A link to nothing the user can read is no link.
                         if (status.code == CloudResult::ObjectNotFound) return adopt();
                         // Any other failure, such as a lost connection, ends this step, so an
                         // existing object is not replaced by a default one.
                         done(status);
                     });
}

void CloudSyncServer::Create(Slot& slot, const std::string& storeText, std::shared_ptr<json> userFields,
                             LinkCallback done) {
    // Starting from an empty slot makes the mapping build a fresh object with an empty id, not one
    // that carries over old fields.
    slot.object.reset();
    ToCloudObject(slot, storeText,
                  slot.className == USER_INFO ? KeysOf(USER_INFO_KEYS) : KeysOf(USER_BOOKS_KEYS));
    m_backend->Save(*slot.object, [=, &slot](const CloudStatus& status, const platform::CloudObject& stored) {
        if (!status.ok()) return done(status);
        // The stored object replaces the cached one whole, which brings in the id that the link
        // below needs.
        slot.object = stored;
        (*userFields)[std::string(slot.className)] = CloudLink::To(slot.className, stored.id);
        done(status);
    });
}

std::string CloudSyncServer::DefaultUserInfoText() {
    // Reports the new profile's progress and analytics; saves nothing.
    return StoreJson::Write(*UserInfoManager::Instance()->DefaultUserInfo());
}

// --- mapping -------------------------------------------------------------------------------------

void CloudSyncServer::ToCloudObject(Slot& slot, std::string_view storeText,
                                    std::span<const std::string_view> keys) {
    // A store that cannot be read leaves the cached object as it was.
    auto doc = ParseObject(storeText);
    if (!doc) {
        Log::Error("Cloud: the " + std::string(slot.className) + " store is not a JSON object; not mapped");
        return;
    }
    // An empty id marks an object that the backend has not stored yet.
    if (!slot.object) slot.object = platform::CloudObject{std::string(slot.className), "", json::object()};
    // Listed keys mirror the store exactly, so one that is absent from the store is also removed
    // from the object. Fields outside the list are not touched.
    for (std::string_view key : keys) {
        std::string name(key);
        auto value = doc->find(name);
        if (value != doc->end())
            slot.object->fields[name] = *value;
        else
            slot.object->fields.erase(name);
    }
}

void CloudSyncServer::UserInfoToCloudObject(const UserInfo& userInfo) {
    ToCloudObject(m_userInfo, StoreJson::Write(userInfo), KeysOf(USER_INFO_KEYS));
}

std::shared_ptr<UserInfo> CloudSyncServer::CloudObjectToUserInfo(const UserInfo* local) const {
    if (!m_userInfo.object) return nullptr;
    json doc = *ParseObject(StoreJson::Write(local ? *local : UserInfo{}));
    // The cloud's values are laid over the device's profile, and a key the cloud lacks keeps the
    // local value. With coin 5 and tickets 2 on the device and only coin 9 in the cloud, the
    // result has coin 9 and tickets 2.
    for (std::string_view key : USER_INFO_KEYS) {
        std::string name(key);
        if (auto value = m_userInfo.object->fields.find(name); value != m_userInfo.object->fields.end())
            doc[name] = *value;
    }
    auto info = std::make_shared<UserInfo>();
    std::string error;
    if (!StoreJson::Read(doc.dump(), *info, &error)) {
        Log::Error("Cloud: the cloud's profile is not a profile (" + error + "); the device's file is used");
        return nullptr;
    }
    info->DropNullEntries();
    return info;
}

void CloudSyncServer::UserBooksToCloudObject(std::string_view storeText) {
    ToCloudObject(m_userBooks, storeText, KeysOf(USER_BOOKS_KEYS));
}

// Unlike the profile, this has no local base: a key missing from the cloud object is missing from
// the text too.
std::optional<std::string> CloudSyncServer::CloudObjectToUserBooks() const {
    if (!m_userBooks.object) return std::nullopt;
    json doc = json::object();
    for (std::string_view key : USER_BOOKS_KEYS) {
        std::string name(key);
        if (auto value = m_userBooks.object->fields.find(name); value != m_userBooks.object->fields.end())
            doc[name] = *value;
    }
    return doc.dump();
}

// --- saves ---------------------------------------------------------------------------------------

void CloudSyncServer::SaveUserInfo(const UserInfo& userInfo) {
    // Mapping comes before sending so that the cached object holds the newest state even while an
    // earlier save is in flight; the follow-up save then picks it up.
    UserInfoToCloudObject(userInfo);
    Send(m_userInfo);
}

void CloudSyncServer::SaveUserBooks(std::string_view storeText) {
    UserBooksToCloudObject(storeText);
    Send(m_userBooks);
}

void CloudSyncServer::Send(Slot& slot) {
    if (!slot.object) return;
    // Before anything leaves: a run that ends before the answer leaves the mark behind.
    CloudSaveMark::Set(slot.className);
    // Saves asked for during a flight collapse into one. With A in flight, B and C only set the
    // flag, and a single further save carries the state of C.
    if (slot.inFlight) {
        slot.again = true;
        return;
    }
    // Set before the call, because a backend that answers within it would otherwise leave the slot
    // marked as busy.
    slot.inFlight = true;
    m_backend->Save(*slot.object,
                    [this, &slot](const CloudStatus& status, const platform::CloudObject& stored) {
                        // Cleared first, so that the follow-up Send below is not taken for another
                        // waiting save.
                        slot.inFlight = false;
                        // Only the id is taken from the answer. The fields may have changed since
                        // the save left, and copying the stored object back would lose those
                        // changes.
                        if (status.ok() && slot.object && slot.object->id.empty())
                            slot.object->id = stored.id;
                        if (!status.ok())
                            LogBackend(FString::Format("{0} not saved: code:{1},message:{2}", slot.className,
                                                       status.code, status.message));
                        // A waiting save goes out whether or not this one succeeded. The mark
                        // stays set meanwhile, since the newer state is not confirmed yet.
                        if (slot.again) {
                            slot.again = false;
                            Send(slot);
                            return;
                        }
                        // After a failure with nothing waiting there is no retry here: the mark
                        // stays, and the next save or sign-in sends the data again.
                        if (status.ok()) CloudSaveMark::Clear(slot.className);
                    });
}

void CloudSyncServer::PushPending() {
    for (Slot* slot : {&m_userInfo, &m_userBooks}) {
        if (!CloudSaveMark::IsSet(slot->className)) continue;
        auto text = platform::AtomicFile::Read(StorePathOf(slot->className));
        // With no readable local file there is nothing newer to send, so the mark is dropped and
        // the cloud's copy stands.
        if (!text || !ParseObject(*text)) {
            CloudSaveMark::Clear(slot->className);
            continue;
        }
        Log::Info("Cloud: the device's " + std::string(slot->className) +
                  " was saved after the cloud's last confirmed copy; it goes up");
        // The local values overwrite those just fetched, but the object keeps its id, so the save
        // updates the linked object and does not create another.
        ToCloudObject(*slot, *text, slot == &m_userInfo ? KeysOf(USER_INFO_KEYS) : KeysOf(USER_BOOKS_KEYS));
        Send(*slot);
    }
}
