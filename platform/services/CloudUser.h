#pragma once

#include <string>

namespace platform {

struct CloudUser {
    std::string id;
    // Empty for an anonymous account.
    std::string username;
    bool anonymous{true};
};

}  // namespace platform
