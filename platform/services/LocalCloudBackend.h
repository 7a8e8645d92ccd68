#pragma once

#include <functional>
#include <string>

#include "platform/services/CloudBackend.h"
#include "platform/services/MainThreadDelivery.h"

namespace platform {

// A cloud in a folder of JSON files, for tests and offline runs of the online mode:
//   users/<id>.json            account (passwords only as salted PBKDF2-SHA256) and its fields
//   objects/<class>/<id>.json  one stored object
//   session.json               who is signed in
// Like a request on the wire, an operation takes effect when its answer is delivered: one still
// pending when the runtime ends never happened.
class LocalCloudBackend : public CloudBackend {
public:
    explicit LocalCloudBackend(std::string folder);

    // Every operation fails with ConnectionFailed while offline.
    void SetOffline(bool offline) { m_offline = offline; }

    std::optional<CloudUser> currentUser() const override { return m_current; }
    void LogInAnonymously(UserCallback done) override;
    void SignUp(const std::string& username, const std::string& password, UserCallback done) override;
    void LogIn(const std::string& username, const std::string& password, UserCallback done) override;
    void LogOut() override;
    void SaveUser(const nlohmann::json& fields, UserCallback done) override;

    void Save(const CloudObject& object, ObjectCallback done) override;
    void Fetch(const std::string& className, const std::string& id, ObjectCallback done) override;
    void Query(const std::string& className, const nlohmann::json& where, QueryCallback done) override;
    void Delete(const std::string& className, const std::string& id, StatusCallback done) override;

private:
    // Runs `work` when the answer is delivered, unless offline then.
    void Later(std::function<CloudStatus()> work, std::function<void(const CloudStatus&)> answer);
    void AnswerUser(std::function<int(CloudUser&)> work, UserCallback done);

    int CreateUser(const std::string& username, const std::string& password, CloudUser& user);
    int Upgrade(const std::string& username, const std::string& password, CloudUser& user);
    int CheckLogIn(const std::string& username, const std::string& password, CloudUser& user);
    int StoreUserFields(const nlohmann::json& fields, CloudUser& user);
    std::optional<nlohmann::json> FindUser(const std::string& username) const;
    std::optional<nlohmann::json> ReadUser(const std::string& id) const;
    void SetCurrent(const std::optional<CloudUser>& user);
    bool Readable(const CloudObject& object) const;
    int Store(CloudObject& object);
    int Load(const std::string& className, const std::string& id, CloudObject& object);
    std::string ObjectPath(const std::string& className, const std::string& id) const;
    std::string UserPath(const std::string& id) const;

    std::string m_folder;
    std::optional<CloudUser> m_current;
    bool m_offline{false};
    MainThreadDelivery m_delivery;
};

}  // namespace platform
