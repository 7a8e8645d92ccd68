/*
 * Checks a target, records it and passes it to the launcher. Open and OpenFolder have separate
 * checks and meet in Launch, so opened() lists accepted targets only.
 */
#include "platform/services/UrlOpener.h"

#include <algorithm>
#include <filesystem>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

constexpr size_t kMaxLength = 8192;

// Folds only the text's ASCII capitals, so the prefix must be given in lower case.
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
    // Taken as unsigned, since a signed byte above 0x7f would be negative and count as a control
    // character.
    if (std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; }))
        return false;
    // Zero doubles as "no scheme matched".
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
    return Launch(url);
}

bool UrlOpener::OpenFolder(std::string_view path) {
    std::error_code error;
    // Spaces are allowed here, unlike in web addresses.
    bool plain = std::none_of(path.begin(), path.end(), [](unsigned char c) { return c < ' ' || c == 0x7f; });
    // Absolute, so the opener can never read it as one of its options.
    if (!plain || path.empty() || path.front() != '/' || !std::filesystem::is_directory(path, error)) {
        Log::Warning("UrlOpener: no folder to open at \"" + std::string(path.substr(0, 200)) + "\"");
        return false;
    }
    return Launch(path);
}

bool UrlOpener::Launch(std::string_view target) {
    // Recorded before launching, so a failed launch is listed too.
    m_opened.emplace_back(target);
    if (!m_launcher) {
        // The log leaves out query and fragment; the record keeps them.
        Log::Info("UrlOpener: would open " + std::string(target.substr(0, target.find_first_of("?#"))));
        return true;
    }
    return m_launcher->Launch(std::string(target));
}

}  // namespace platform
