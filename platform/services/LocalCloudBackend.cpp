#include "platform/services/LocalCloudBackend.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Crypto.h"
#include "platform/services/FileName.h"

namespace platform {
namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

constexpr int kHashIterations = 10000;
constexpr size_t kHashBytes = 32;
constexpr size_t kSaltBytes = 16;
constexpr size_t kIdBytes = 12;

std::string NewId() {
    return Crypto::Hex(Crypto::RandomBytes(kIdBytes));
}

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

CloudUser UserFrom(const json& record) {
    CloudUser user;
    user.id = record.value("id", "");
    user.username = record.value("username", "");
    user.anonymous = record.value("anonymous", true);
    return user;
}

}  // namespace

LocalCloudBackend::LocalCloudBackend(std::string folder) : m_folder(std::move(folder)) {
    auto session = ReadJson(m_folder + "/session.json");
    if (!session) return;
    std::string id = session->value("userId", "");
    if (!FileName::IsSafe(id)) return;
    if (auto record = ReadJson(m_folder + "/users/" + id + ".json")) m_current = UserFrom(*record);
}

void LocalCloudBackend::AnswerUser(int result, CloudUser user, UserCallback done) {
    if (result == CloudResult::Ok) SetCurrent(user);
    m_delivery.Post([result, user = std::move(user), done = std::move(done)] {
        if (done) done(result, user);
    });
}

void LocalCloudBackend::SignUpAnonymously(UserCallback done) {
    CloudUser user;
    int result = m_offline ? CloudResult::NetworkError : CreateUser("", "", user);
    AnswerUser(result, std::move(user), std::move(done));
}

void LocalCloudBackend::SignUp(const std::string& username, const std::string& password, UserCallback done) {
    CloudUser user;
    int result = CloudResult::InvalidArgument;
    if (m_offline)
        result = CloudResult::NetworkError;
    else if (!username.empty() && !password.empty())
        result = CreateUser(username, password, user);
    AnswerUser(result, std::move(user), std::move(done));
}

void LocalCloudBackend::LogIn(const std::string& username, const std::string& password, UserCallback done) {
    CloudUser user;
    int result = m_offline ? CloudResult::NetworkError : CheckLogIn(username, password, user);
    AnswerUser(result, std::move(user), std::move(done));
}

void LocalCloudBackend::LogOut() {
    SetCurrent(std::nullopt);
}

int LocalCloudBackend::CreateUser(const std::string& username, const std::string& password, CloudUser& user) {
    if (!username.empty() && FindUser(username)) return CloudResult::UsernameTaken;
    json record;
    record["id"] = NewId();
    record["username"] = username;
    record["anonymous"] = username.empty();
    if (!username.empty()) {
        auto salt = Crypto::RandomBytes(kSaltBytes);
        record["salt"] = Crypto::Base64Encode(salt);
        record["passwordHash"] = PasswordHash(password, salt);
    }
    if (!WriteJson(m_folder + "/users/" + record["id"].get<std::string>() + ".json", record))
        return CloudResult::StorageError;
    user = UserFrom(record);
    return CloudResult::Ok;
}

std::optional<nlohmann::json> LocalCloudBackend::FindUser(const std::string& username) const {
    std::error_code ec;
    for (fs::directory_iterator it(m_folder + "/users", ec), end; !ec && it != end; it.increment(ec)) {
        auto record = ReadJson(it->path().string());
        if (record && !record->value("anonymous", true) && record->value("username", "") == username)
            return record;
    }
    return std::nullopt;
}

int LocalCloudBackend::CheckLogIn(const std::string& username, const std::string& password, CloudUser& user) {
    if (username.empty() || password.empty()) return CloudResult::InvalidArgument;
    auto record = FindUser(username);
    if (!record) return CloudResult::NotFound;
    auto salt = Crypto::Base64Decode(record->value("salt", ""));
    if (!salt ||
        !Crypto::ConstantTimeEquals(PasswordHash(password, *salt), record->value("passwordHash", "")))
        return CloudResult::WrongCredentials;
    user = UserFrom(*record);
    return CloudResult::Ok;
}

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

int LocalCloudBackend::Store(CloudObject& object) {
    if (!FileName::IsSafe(object.className) || !object.fields.is_object())
        return CloudResult::InvalidArgument;
    if (object.id.empty()) object.id = NewId();
    if (!FileName::IsSafe(object.id)) return CloudResult::InvalidArgument;
    json record{{"className", object.className}, {"id", object.id}, {"fields", object.fields}};
    return WriteJson(ObjectPath(object.className, object.id), record) ? CloudResult::Ok
                                                                      : CloudResult::StorageError;
}

int LocalCloudBackend::Load(const std::string& className, const std::string& id, CloudObject& object) {
    if (!FileName::IsSafe(className) || !FileName::IsSafe(id)) return CloudResult::InvalidArgument;
    std::string path = ObjectPath(className, id);
    std::error_code ec;
    if (!fs::exists(path, ec)) return CloudResult::NotFound;
    auto record = ReadJson(path);
    if (!record || !(*record)["fields"].is_object()) return CloudResult::StorageError;
    object.className = className;
    object.id = id;
    object.fields = (*record)["fields"];
    return CloudResult::Ok;
}

void LocalCloudBackend::Save(const CloudObject& object, ObjectCallback done) {
    CloudObject stored = object;
    int result = m_offline ? CloudResult::NetworkError : Store(stored);
    m_delivery.Post([result, stored = std::move(stored), done = std::move(done)] {
        if (done) done(result, stored);
    });
}

void LocalCloudBackend::Fetch(const std::string& className, const std::string& id, ObjectCallback done) {
    CloudObject object;
    int result = m_offline ? CloudResult::NetworkError : Load(className, id, object);
    m_delivery.Post([result, object = std::move(object), done = std::move(done)] {
        if (done) done(result, object);
    });
}

void LocalCloudBackend::Query(const std::string& className, const nlohmann::json& where, QueryCallback done) {
    std::vector<CloudObject> found;
    int result = CloudResult::Ok;
    if (m_offline)
        result = CloudResult::NetworkError;
    else if (!FileName::IsSafe(className) || !(where.is_object() || where.is_null()))
        result = CloudResult::InvalidArgument;
    else {
        std::vector<std::string> ids;
        std::error_code ec;
        for (fs::directory_iterator it(m_folder + "/objects/" + className, ec), end; !ec && it != end;
             it.increment(ec))
            if (it->path().extension() == ".json") ids.push_back(it->path().stem().string());
        std::sort(ids.begin(), ids.end());
        for (auto& id : ids) {
            CloudObject object;
            if (Load(className, id, object) != CloudResult::Ok) continue;
            bool match = true;
            for (auto& [key, value] : where.items()) {
                bool equal = key == "id" ? value == object.id
                                         : object.fields.contains(key) && object.fields[key] == value;
                match = match && equal;
            }
            if (match) found.push_back(std::move(object));
        }
    }
    m_delivery.Post([result, found = std::move(found), done = std::move(done)] {
        if (done) done(result, found);
    });
}

void LocalCloudBackend::Delete(const std::string& className, const std::string& id, ResultCallback done) {
    int result = CloudResult::Ok;
    if (m_offline)
        result = CloudResult::NetworkError;
    else if (!FileName::IsSafe(className) || !FileName::IsSafe(id))
        result = CloudResult::InvalidArgument;
    else {
        std::error_code ec;
        if (!fs::remove(ObjectPath(className, id), ec))
            result = ec ? CloudResult::StorageError : CloudResult::NotFound;
    }
    m_delivery.Post([result, done = std::move(done)] {
        if (done) done(result);
    });
}

}  // namespace platform
