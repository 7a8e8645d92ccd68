#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/CloudObject.h"
#include "platform/services/CloudStatus.h"
#include "platform/services/CloudUser.h"

namespace platform {

// A hosted backend: user accounts and stored objects. Every operation answers once, on the main
// thread in a later frame, with its status first.
//
// An object a signed-in user creates carries a link to that user under kOwnerKey, and only that
// user may read, change or delete it.
class CloudBackend {
public:
    using UserCallback = std::function<void(const CloudStatus& status, const CloudUser& user)>;
    using ObjectCallback = std::function<void(const CloudStatus& status, const CloudObject& object)>;
    using QueryCallback =
        std::function<void(const CloudStatus& status, const std::vector<CloudObject>& objects)>;
    using StatusCallback = std::function<void(const CloudStatus& status)>;

    static constexpr std::string_view kOwnerKey{"user"};

    virtual ~CloudBackend() = default;

    // The signed-in user kept from the last run, as far as it was kept (its fields come with a
    // log-in).
    virtual std::optional<CloudUser> currentUser() const = 0;
    // The installation's anonymous account: the kept session while it is still good, else a sign-in
    // with the installation's anonymous id (made and kept on first use), which makes the account
    // the first time.
    virtual void LogInAnonymously(UserCallback done) = 0;
    // A named account. A signed-in anonymous account becomes the named one, keeping its objects.
    virtual void SignUp(const std::string& username, const std::string& password, UserCallback done) = 0;
    virtual void LogIn(const std::string& username, const std::string& password, UserCallback done) = 0;
    virtual void LogOut() = 0;
    // Sets the keyed values on the signed-in user; the user comes back with them.
    virtual void SaveUser(const nlohmann::json& fields, UserCallback done) = 0;

    // A new object (empty id) gets an id; the stored object comes back.
    virtual void Save(const CloudObject& object, ObjectCallback done) = 0;
    virtual void Fetch(const std::string& className, const std::string& id, ObjectCallback done) = 0;
    // The objects of a class whose fields equal every member of `where` ("id" matches the object
    // id), ordered by id; an empty `where` matches all that the user may read.
    virtual void Query(const std::string& className, const nlohmann::json& where, QueryCallback done) = 0;
    virtual void Delete(const std::string& className, const std::string& id, StatusCallback done) = 0;
};

}  // namespace platform
