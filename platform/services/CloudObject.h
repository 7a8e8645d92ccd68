#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace platform {

struct CloudObject {
    std::string className;
    // Empty until the object was first saved.
    std::string id;
    // Keyed values (a JSON object).
    nlohmann::json fields{nlohmann::json::object()};
};

}  // namespace platform
