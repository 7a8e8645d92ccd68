#pragma once

#include <functional>
#include <string>

#include "platform/services/UrlLauncher.h"

namespace platform {

// Opens addresses with the desktop's default browser through `xdg-open`. The address is one
// argument of a program started directly: no shell ever reads it.
class XdgOpenLauncher : public UrlLauncher {
public:
    explicit XdgOpenLauncher(std::string program = "xdg-open") : m_program(std::move(program)) {}

    bool Launch(const std::string& url) override;

    // Called from a background thread with the program's exit status once it ended.
    std::function<void(int status)> onExit;

private:
    std::string m_program;
};

}  // namespace platform
