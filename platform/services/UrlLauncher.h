#pragma once

#include <string>

namespace platform {

// Hands a checked web address or folder to the system (the browser, the file manager).
class UrlLauncher {
public:
    virtual ~UrlLauncher() = default;
    virtual bool Launch(const std::string& url) = 0;
};

}  // namespace platform
