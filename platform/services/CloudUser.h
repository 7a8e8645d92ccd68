#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace platform {

struct CloudUser {
    std::string id;
    // Empty for an anonymous account.
    std::string username;
    bool anonymous{true};
    // The user's own keyed values (a JSON object), as far as they were read.
    nlohmann::json fields{nlohmann::json::object()};
};

}  // namespace platform
