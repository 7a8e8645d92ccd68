/*
 * Plays the cloud on a local folder: a JSON file per user, a JSON file per object in a folder for
 * its class, and session.json naming who is signed in. Account and object calls other than LogOut
 * go through Later, which posts the work and answers right after it. User operations also pass
 * AnswerUser, which makes the resulting user current. Object operations rest on Store and Load,
 * which check names and apply the owner rule against m_current.
 */
#include "platform/services/LocalCloudBackend.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/CloudLink.h"
#include "platform/services/Crypto.h"
#include "platform/services/FileName.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

// The iteration count and hash length are not stored with a user, so changing either makes the
// existing password hashes stop matching. The salt is stored, so its length can change freely.
constexpr int kHashIterations = 10000;
constexpr size_t kHashBytes = 32;
constexpr size_t kSaltBytes = 16;
constexpr size_t kIdBytes = 12;

std::string NewId() {
    return Crypto::Hex(Crypto::RandomBytes(kIdBytes));
}

// Parsing runs without exceptions and yields a discarded value for broken text. That is not an
// object either, so one check catches both bad syntax and, say, a top-level array.
std::optional<json> ReadJson(const std::string& path) {
    auto text = AtomicFile::Read(path);
    if (!text) return std::nullopt;
    auto value = json::parse(*text, nullptr, false);
    if (!value.is_object()) {
        Log::Error("Cloud: " + path + " is damaged");
        return std::nullopt;
    }
    return value;
}

bool WriteJson(const std::string& path, const json& value) {
    return AtomicFile::Write(path, value.dump(2, ' ', false, json::error_handler_t::replace) + "\n");
}

std::string PasswordHash(const std::string& password, const Crypto::Bytes& salt) {
    return Crypto::Hex(Crypto::Pbkdf2Sha256(password, salt, kHashIterations, kHashBytes));
}

// Copies only what callers may see: the salt and the password hash stay in the record. A record
// without the "anonymous" key counts as anonymous.
CloudUser UserFrom(const json& record) {
    CloudUser user;
    user.id = record.value("id", "");
    user.username = record.value("username", "");
    user.anonymous = record.value("anonymous", true);
    if (auto fields = record.find("fields"); fields != record.end() && fields->is_object())
        user.fields = *fields;
    return user;
}

// Each call draws a new salt, so equal passwords give different hashes. Salt and hash belong
// together and must be written in the same record.
void SetPassword(json& record, const std::string& password) {
    auto salt = Crypto::RandomBytes(kSaltBytes);
    record["salt"] = Crypto::Base64Encode(salt);
    record["passwordHash"] = PasswordHash(password, salt);
}

}  // namespace

LocalCloudBackend::LocalCloudBackend(std::string folder) : m_folder(std::move(folder)) {
    auto session = ReadJson(m_folder + "/session.json");
    // With no readable session or no such user, the backend starts signed out.
    if (!session) return;
    std::string id = session->value("userId", "");
    if (auto record = ReadUser(id)) m_current = UserFrom(*record);
}

// The work runs in the posted step and not during the call, so it sees the offline flag and the
// signed-in user as they are then. When offline the work is skipped entirely and nothing on disk
// changes.
void LocalCloudBackend::Later(std::function<CloudStatus()> work,
                              std::function<void(const CloudStatus&)> answer) {
    m_delivery.Post([this, work = std::move(work), answer = std::move(answer)] {
        CloudStatus status =
            m_offline ? CloudStatus{CloudResult::ConnectionFailed, "the cloud folder is offline"} : work();
        answer(status);
    });
}

void LocalCloudBackend::AnswerUser(std::function<int(CloudUser&)> work, UserCallback done) {
    // Shared by the two callbacks below: the work fills it and the answer reads it.
    auto user = std::make_shared<CloudUser>();
    Later(
        [this, work = std::move(work), user] {
            int code = work(*user);
            // Done before the answer runs, so the callback already finds the user signed in.
            if (code == CloudResult::Ok) SetCurrent(*user);
            return CloudStatus{code, code == CloudResult::Ok ? "" : "refused by the cloud folder"};
        },
        [user, done = std::move(done)](const CloudStatus& status) {
            if (done) done(status, *user);
        });
}

void LocalCloudBackend::LogInAnonymously(UserCallback done) {
    AnswerUser(
        [this](CloudUser& user) {
            // Whoever is signed in is kept, named users included. A new anonymous user is made
            // only when there is none or the record can no longer be read.
            if (m_current) {
                if (auto record = ReadUser(m_current->id)) {
                    user = UserFrom(*record);
                    return CloudResult::Ok;
                }
            }
            return CreateUser("", "", user);
        },
        std::move(done));
}

void LocalCloudBackend::SignUp(const std::string& username, const std::string& password, UserCallback done) {
    AnswerUser(
        [this, username, password](CloudUser& user) {
            if (username.empty() || password.empty()) return CloudResult::InvalidArgument;
            if (FindUser(username)) return CloudResult::UsernameTaken;
            // An anonymous user keeps the same id on signing up, so the objects linked to that id
            // remain theirs.
            if (m_current && m_current->anonymous) return Upgrade(username, password, user);
            return CreateUser(username, password, user);
        },
        std::move(done));
}

void LocalCloudBackend::LogIn(const std::string& username, const std::string& password, UserCallback done) {
    AnswerUser([this, username, password](CloudUser& user) { return CheckLogIn(username, password, user); },
               std::move(done));
}

void LocalCloudBackend::LogOut() {
    // Takes effect at once and even when offline. Work still waiting in the queue then runs with
    // nobody signed in.
    SetCurrent(std::nullopt);
}

void LocalCloudBackend::SaveUser(const nlohmann::json& fields, UserCallback done) {
    AnswerUser([this, fields](CloudUser& user) { return StoreUserFields(fields, user); }, std::move(done));
}

std::string LocalCloudBackend::UserPath(const std::string& id) const {
    return m_folder + "/users/" + id + ".json";
}

std::optional<nlohmann::json> LocalCloudBackend::ReadUser(const std::string& id) const {
    // The id becomes part of a path and may come from session.json, so it is checked here for
    // every caller.
    if (!FileName::IsSafe(id)) return std::nullopt;
    return ReadJson(UserPath(id));
}

// An empty username makes an anonymous record, which has no salt or hash. `user` is filled only
// once the file is written.
int LocalCloudBackend::CreateUser(const std::string& username, const std::string& password, CloudUser& user) {
    json record;
    record["id"] = NewId();
    record["username"] = username;
    record["anonymous"] = username.empty();
    record["fields"] = json::object();
    if (!username.empty()) SetPassword(record, password);
    if (!WriteJson(UserPath(record["id"].get<std::string>()), record)) return CloudResult::InternalError;
    user = UserFrom(record);
    return CloudResult::Ok;
}

// Needs m_current to be set; SignUp checks that. If the old record cannot be read, the result is a
// new user with a new id.
int LocalCloudBackend::Upgrade(const std::string& username, const std::string& password, CloudUser& user) {
    auto record = ReadUser(m_current->id);
    if (!record) return CreateUser(username, password, user);
    (*record)["username"] = username;
    (*record)["anonymous"] = false;
    SetPassword(*record, password);
    if (!WriteJson(UserPath(m_current->id), *record)) return CloudResult::InternalError;
    user = UserFrom(*record);
    return CloudResult::Ok;
}

int LocalCloudBackend::StoreUserFields(const nlohmann::json& fields, CloudUser& user) {
    if (!m_current) return CloudResult::NotSignedIn;
    if (!fields.is_object()) return CloudResult::InvalidArgument;
    auto record = ReadUser(m_current->id);
    if (!record) return CloudResult::ObjectNotFound;
    json& stored = (*record)["fields"];
    if (!stored.is_object()) stored = json::object();
    // Merges key by key: {"a":1,"b":2} stored and {"b":3} given leaves {"a":1,"b":3}. A null is
    // stored as a value and does not remove the key.
    for (auto& [key, value] : fields.items()) stored[key] = value;
    if (!WriteJson(UserPath(m_current->id), *record)) return CloudResult::InternalError;
    user = UserFrom(*record);
    return CloudResult::Ok;
}

// Reads the user files one after another until a named user matches exactly, case included. A
// missing users folder sets `ec` and simply means no match.
std::optional<nlohmann::json> LocalCloudBackend::FindUser(const std::string& username) const {
    std::error_code ec;
    for (fs::directory_iterator it(m_folder + "/users", ec), end; !ec && it != end; it.increment(ec)) {
        auto record = ReadJson(it->path().string());
        if (record && !record->value("anonymous", true) && record->value("username", "") == username)
            return record;
    }
    return std::nullopt;
}

// An unknown name and a wrong password give the same code, so the answer does not tell which names
// exist.
int LocalCloudBackend::CheckLogIn(const std::string& username, const std::string& password, CloudUser& user) {
    if (username.empty() || password.empty()) return CloudResult::InvalidArgument;
    auto record = FindUser(username);
    if (!record) return CloudResult::ObjectNotFound;
    auto salt = Crypto::Base64Decode(record->value("salt", ""));
    if (!salt ||
        !Crypto::ConstantTimeEquals(PasswordHash(password, *salt), record->value("passwordHash", "")))
        return CloudResult::ObjectNotFound;
    user = UserFrom(*record);
    return CloudResult::Ok;
}

// The session file holds just the id; the rest is read from the user's record at the next start.
void LocalCloudBackend::SetCurrent(const std::optional<CloudUser>& user) {
    m_current = user;
    std::string path = m_folder + "/session.json";
    if (!user) {
        std::error_code ec;
        fs::remove(path, ec);
        return;
    }
    WriteJson(path, json{{"userId", user->id}});
}

std::string LocalCloudBackend::ObjectPath(const std::string& className, const std::string& id) const {
    return m_folder + "/objects/" + className + "/" + id + ".json";
}

// Owner-only: an object linked to a user is the business of that user alone.
bool LocalCloudBackend::Readable(const CloudObject& object) const {
    // An object without an owner is readable by anyone, signed in or not.
    auto owner = object.fields.find(kOwnerKey);
    if (owner == object.fields.end()) return true;
    return m_current && CloudLink::IdOf(*owner, CloudLink::kUserClass) == m_current->id;
}

// An empty id means a new object, which gets an id and, when someone is signed in, that user as
// owner. Otherwise the object must already exist, and its fields are replaced as a whole, not
// merged.
int LocalCloudBackend::Store(CloudObject& object) {
    if (!FileName::IsSafe(object.className) || !object.fields.is_object())
        return CloudResult::InvalidArgument;
    if (object.id.empty()) {
        object.id = NewId();
        if (m_current) object.fields[kOwnerKey] = CloudLink::ToUser(m_current->id);
    } else {
        if (!FileName::IsSafe(object.id)) return CloudResult::InvalidArgument;
        CloudObject stored;
        // Load applies the owner rule, so a user cannot overwrite an object they may not read, and
        // saving under an unknown id fails instead of creating it.
        int found = Load(object.className, object.id, stored);
        if (found != CloudResult::Ok) return found;
        // The stored owner wins over the one in the given fields, so a save can neither drop nor
        // change it.
        if (auto owner = stored.fields.find(kOwnerKey); owner != stored.fields.end())
            object.fields[kOwnerKey] = *owner;
    }
    json record{{"className", object.className}, {"id", object.id}, {"fields", object.fields}};
    return WriteJson(ObjectPath(object.className, object.id), record) ? CloudResult::Ok
                                                                      : CloudResult::InternalError;
}

int LocalCloudBackend::Load(const std::string& className, const std::string& id, CloudObject& object) {
    if (!FileName::IsSafe(className) || !FileName::IsSafe(id)) return CloudResult::InvalidArgument;
    std::string path = ObjectPath(className, id);
    std::error_code ec;
    // Tested first so that a missing file is told apart from a damaged one, which gives
    // InternalError.
    if (!fs::exists(path, ec)) return CloudResult::ObjectNotFound;
    auto record = ReadJson(path);
    // Indexing a missing "fields" adds a null, which then fails the object test.
    if (!record || !(*record)["fields"].is_object()) return CloudResult::InternalError;
    CloudObject loaded{className, id, (*record)["fields"]};
    // Another user's object looks the same as a missing one. `object` is left untouched on every
    // failure.
    if (!Readable(loaded)) return CloudResult::ObjectNotFound;
    object = std::move(loaded);
    return CloudResult::Ok;
}

void LocalCloudBackend::Save(const CloudObject& object, ObjectCallback done) {
    // A shared copy, so the id and owner that Store fills in reach the callback.
    auto stored = std::make_shared<CloudObject>(object);
    Later(
        [this, stored] {
            return CloudStatus{Store(*stored), ""};
        },
        [stored, done = std::move(done)](const CloudStatus& status) {
            if (done) done(status, *stored);
        });
}

void LocalCloudBackend::Fetch(const std::string& className, const std::string& id, ObjectCallback done) {
    auto object = std::make_shared<CloudObject>();
    Later(
        [this, object, className, id] {
            return CloudStatus{Load(className, id, *object), ""};
        },
        [object, done = std::move(done)](const CloudStatus& status) {
            if (done) done(status, *object);
        });
}

void LocalCloudBackend::Query(const std::string& className, const nlohmann::json& where, QueryCallback done) {
    auto found = std::make_shared<std::vector<CloudObject>>();
    Later(
        [this, found, className, where] {
            // A null filter has no items to check and so matches every readable object of the
            // class.
            if (!FileName::IsSafe(className) || !(where.is_object() || where.is_null()))
                return CloudStatus{CloudResult::InvalidArgument, ""};
            std::vector<std::string> ids;
            std::error_code ec;
            for (fs::directory_iterator it(m_folder + "/objects/" + className, ec), end; !ec && it != end;
                 it.increment(ec))
                if (it->path().extension() == ".json") ids.push_back(it->path().stem().string());
            // Directory order is unspecified; sorting by id gives repeatable results.
            std::sort(ids.begin(), ids.end());
            for (auto& id : ids) {
                CloudObject object;
                // Damaged objects and those of other users are left out without failing the query.
                if (Load(className, id, object) != CloudResult::Ok) continue;
                bool match = true;
                for (auto& [key, value] : where.items()) {
                    // "id" is compared with the object's own id, not with a field. All keys must
                    // match: {"id":"x","level":3} needs both, and an absent field does not equal
                    // even null.
                    bool equal = key == "id" ? value == object.id
                                             : object.fields.contains(key) && object.fields[key] == value;
                    match = match && equal;
                }
                if (match) found->push_back(std::move(object));
            }
            return CloudStatus{};
        },
        [found, done = std::move(done)](const CloudStatus& status) {
            if (done) done(status, status.ok() ? *found : std::vector<CloudObject>{});
        });
}

void LocalCloudBackend::Delete(const std::string& className, const std::string& id, StatusCallback done) {
    Later(
        [this, className, id] {
            CloudObject object;
            // Loading first applies the name checks and the owner rule before anything is removed.
            int found = Load(className, id, object);
            if (found != CloudResult::Ok) return CloudStatus{found, ""};
            std::error_code ec;
            fs::remove(ObjectPath(className, id), ec);
            return CloudStatus{ec ? CloudResult::InternalError : CloudResult::Ok, ""};
        },
        [done = std::move(done)](const CloudStatus& status) {
            if (done) done(status);
        });
}

}  // namespace platform
