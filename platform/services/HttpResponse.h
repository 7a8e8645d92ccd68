#pragma once

#include <string>

namespace platform {

enum class HttpError {
    None,
    Connection,  // no answer: refused, unknown host, broken transfer, unsupported address
    Timeout,
    Status,  // the server answered with a status of 400 or more
};

struct HttpResponse {
    // 0 when no answer came.
    long status{0};
    std::string body;
    HttpError error{HttpError::None};
    // For the log; never shown to the user.
    std::string errorText;

    bool ok() const { return error == HttpError::None; }
};

}  // namespace platform
