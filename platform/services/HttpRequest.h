#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace platform {

enum class HttpMethod { Get, Post, Put, Delete };

struct HttpRequest {
    HttpMethod method{HttpMethod::Get};
    // http or https only.
    std::string url;
    std::vector<std::pair<std::string, std::string>> headers;
    // Sent as is with POST and PUT.
    std::string body;
    // The whole exchange, connecting included; 0 or less waits for ever.
    double timeoutSeconds{30};
    // A longer answer is cut off and fails: a broken or hostile server cannot fill the memory.
    size_t maxAnswerBytes{32u << 20};
};

}  // namespace platform
