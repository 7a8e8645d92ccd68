#pragma once

#include <string>

#include "platform/services/CloudResult.h"

namespace platform {

// How a cloud operation ended: a CloudResult code and, on failure, the backend's message (for the
// log; never shown to the user).
struct CloudStatus {
    int code{CloudResult::Ok};
    std::string message;

    bool ok() const { return code == CloudResult::Ok; }
};

}  // namespace platform
