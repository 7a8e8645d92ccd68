#pragma once

#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post };

struct HttpRequest {
    HttpMethod method{HttpMethod::Get};
    // http or https only.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent as is with POST.
    std::string body;
    // The whole exchange, connecting included; 0 or less waits for ever.
    double timeoutSeconds{30};
};

}  // namespace platform
