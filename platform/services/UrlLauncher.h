#pragma once

#include <string>

namespace platform {

// Hands a checked web address to the system (the browser).
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace platform
