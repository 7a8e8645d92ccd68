#include "platform/services/UrlOpener.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

constexpr size_t kMaxLength = 8192;

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() &&
           std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return a == (b >= 'A' && b <= 'Z' ? static_cast<char>(b - 'A' + 'a') : b);
           });
}

}  // namespace

UrlOpener& UrlOpener::Get() {
    return Runtime::Current().Service<UrlOpener>();
}

bool UrlOpener::IsOpenable(std::string_view url) {
    if (url.size() > kMaxLength) return false;
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return false;
    size_t hostStart = 0;
    for (std::string_view scheme : {"http://", "https://"})
        if (StartsWithNoCase(url, scheme)) hostStart = scheme.size();
    if (hostStart == 0) return false;
    std::string_view host = url.substr(hostStart, url.find_first_of("/?#", hostStart) - hostStart);
    return !host.empty() && host.front() != ':' && host.front() != '@';
}

bool UrlOpener::Open(std::string_view url) {
    if (!IsOpenable(url)) {
        Log::Warning("UrlOpener: refusing to open \"" + std::string(url.substr(0, 200)) + "\"");
        return false;
    }
    m_opened.emplace_back(url);
    if (!m_launcher) {
        Log::Info("UrlOpener: would open " + std::string(url.substr(0, url.find_first_of("?#"))));
        return true;
    }
    return m_launcher->Launch(std::string(url));
}

}  // namespace platform
