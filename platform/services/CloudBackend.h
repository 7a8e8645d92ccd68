#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/CloudObject.h"
#include "platform/services/CloudResult.h"
#include "platform/services/CloudUser.h"

namespace platform {

// A hosted backend: user accounts and stored objects. Every operation answers once, on the main
// thread in a later frame, with a CloudResult code first.
class CloudBackend {
public:
    using UserCallback = std::function<void(int result, const CloudUser& user)>;
    using ObjectCallback = std::function<void(int result, const CloudObject& object)>;
    using QueryCallback = std::function<void(int result, const std::vector<CloudObject>& objects)>;
    using ResultCallback = std::function<void(int result)>;

    virtual ~CloudBackend() = default;

    // The signed-in user, kept from the last run.
    virtual std::optional<CloudUser> currentUser() const = 0;
    virtual void SignUpAnonymously(UserCallback done) = 0;
    virtual void SignUp(const std::string& username, const std::string& password, UserCallback done) = 0;
    virtual void LogIn(const std::string& username, const std::string& password, UserCallback done) = 0;
    virtual void LogOut() = 0;

    // A new object (empty id) gets an id; the stored object comes back.
    virtual void Save(const CloudObject& object, ObjectCallback done) = 0;
    virtual void Fetch(const std::string& className, const std::string& id, ObjectCallback done) = 0;
    // The objects of a class whose fields equal every member of `where` ("id" matches the object
    // id), ordered by id; an empty `where` matches all.
    virtual void Query(const std::string& className, const nlohmann::json& where, QueryCallback done) = 0;
    virtual void Delete(const std::string& className, const std::string& id, ResultCallback done) = 0;
};

}  // namespace platform
