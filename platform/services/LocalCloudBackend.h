#pragma once

#include <string>

#include "platform/services/CloudBackend.h"
#include "platform/services/MainThreadDelivery.h"

namespace platform {

// A cloud in a folder of JSON files, for tests and offline runs of the online mode:
//   users/<id>.json            account (passwords only as salted PBKDF2-SHA256)
//   objects/<class>/<id>.json  one stored object
//   session.json               who is signed in
class LocalCloudBackend : public CloudBackend {
public:
    explicit LocalCloudBackend(std::string folder);

    // Every operation fails with NetworkError while offline.
    void SetOffline(bool offline) { m_offline = offline; }

    std::optional<CloudUser> currentUser() const override { return m_current; }
    void SignUpAnonymously(UserCallback done) override;
    void SignUp(const std::string& username, const std::string& password, UserCallback done) override;
    void LogIn(const std::string& username, const std::string& password, UserCallback done) override;
    void LogOut() override;

    void Save(const CloudObject& object, ObjectCallback done) override;
    void Fetch(const std::string& className, const std::string& id, ObjectCallback done) override;
    void Query(const std::string& className, const nlohmann::json& where, QueryCallback done) override;
    void Delete(const std::string& className, const std::string& id, ResultCallback done) override;

private:
    int CreateUser(const std::string& username, const std::string& password, CloudUser& user);
    std::optional<nlohmann::json> FindUser(const std::string& username) const;
    int CheckLogIn(const std::string& username, const std::string& password, CloudUser& user);
    void SetCurrent(const std::optional<CloudUser>& user);
    int Store(CloudObject& object);
    int Load(const std::string& className, const std::string& id, CloudObject& object);
    std::string ObjectPath(const std::string& className, const std::string& id) const;
    void AnswerUser(int result, CloudUser user, UserCallback done);

    std::string m_folder;
    std::optional<CloudUser> m_current;
    bool m_offline{false};
    MainThreadDelivery m_delivery;
};

}  // namespace platform
