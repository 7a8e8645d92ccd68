#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/services/CloudBackend.h"
#include "platform/services/CloudEndpoint.h"
#include "platform/services/HttpRequest.h"
#include "platform/services/MainThreadDelivery.h"

namespace platform {

// The backend over a Parse Server's REST interface, through Http. The session (its token, the
// user, the installation's anonymous id) is kept in one private file, so the next run signs in
// without asking; a session the server no longer knows is replaced by signing in again with the
// anonymous id, as long as the account is still anonymous.
class ParseCloudBackend : public CloudBackend {
public:
    ParseCloudBackend(CloudEndpoint endpoint, std::string sessionFile);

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
    using Answer = std::function<void(const CloudStatus& status, const nlohmann::json& body)>;

    // One REST call; `body` null sends none. The answer never comes after this object is gone.
    void Call(HttpMethod method, const std::string& path, const nlohmann::json& body, Answer done);
    // Answers a refused argument on a later frame, as every answer comes.
    void Refuse(const std::string& why, Answer done);
    void SignInAnonymously(UserCallback done);
    // Reads the signed-in user with its fields.
    void Resume(UserCallback done);
    void TakeSession(const nlohmann::json& answer, bool anonymous);
    void ForgetSession();
    void LoadSession();
    void SaveSession() const;

    CloudEndpoint m_endpoint;
    std::string m_sessionFile;
    std::string m_anonymousId;
    std::string m_sessionToken;
    std::optional<CloudUser> m_current;
    MainThreadDelivery m_delivery;
    std::shared_ptr<bool> m_alive{std::make_shared<bool>(true)};
};

}  // namespace platform
