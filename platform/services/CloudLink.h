#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace platform {

// A field that points at another stored object (or at a user):
// {"__type": "Pointer", "className": C, "objectId": ID}.
class CloudLink {
public:
    static constexpr std::string_view kUserClass{"_User"};

    static nlohmann::json To(std::string_view className, std::string_view id);
    static nlohmann::json ToUser(std::string_view userId) { return To(kUserClass, userId); }
    // The id a link to an object of `className` names; empty for anything else.
    static std::string IdOf(const nlohmann::json& value, std::string_view className);
};

}  // namespace platform
