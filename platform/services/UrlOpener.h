#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/UrlLauncher.h"

namespace platform {

class Runtime;

// Opens web pages, and folders in the desktop's file manager, outside the application. Only
// well-formed http and https addresses and existing folders go out; each one is recorded.
// Headless runs record without launching anything.
class UrlOpener {
public:
    static UrlOpener& Get();

    explicit UrlOpener(Runtime&) {}

    // False (and a warning) for anything but an http(s) address, or when the launch failed.
    bool Open(std::string_view url);
    // False (and a warning) for anything but an existing folder named by an absolute path.
    bool OpenFolder(std::string_view path);
    const std::vector<std::string>& opened() const { return m_opened; }

    void SetLauncher(std::unique_ptr<UrlLauncher> launcher) { m_launcher = std::move(launcher); }

    // "http://" or "https://" (any case), a host, and no spaces or control characters.
    static bool IsOpenable(std::string_view url);

private:
    bool Launch(std::string_view target);

    std::unique_ptr<UrlLauncher> m_launcher;
    std::vector<std::string> m_opened;
};

}  // namespace platform
