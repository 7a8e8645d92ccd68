#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/UrlLauncher.h"

namespace platform {

class Runtime;

// Opens web pages outside the application. Only well-formed http and https addresses go out;
// each one is recorded. Headless runs record without launching anything.
class UrlOpener {
public:
    static UrlOpener& Get();

    explicit UrlOpener(Runtime&) {}

    // False (and a warning) for anything but an http(s) address, or when the launch failed.
    bool Open(std::string_view url);
    const std::vector<std::string>& opened() const { return m_opened; }

    void SetLauncher(std::unique_ptr<UrlLauncher> launcher) { m_launcher = std::move(launcher); }

    // "http://" or "https://" (any case), a host, and no spaces or control characters.
    static bool IsOpenable(std::string_view url);

private:
    std::unique_ptr<UrlLauncher> m_launcher;
    std::vector<std::string> m_opened;
};

}  // namespace platform
