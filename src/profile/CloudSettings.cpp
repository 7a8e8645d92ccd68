/*
 * Builds the cloud endpoint in layers: the JSON file first, then the environment on top. The
 * result is handed out only when all three values are present and the address passes the check.
 * Otherwise the caller gets nothing and stays offline.
 */
#include "profile/CloudSettings.h"

#include <cctype>
#include <cstdlib>
#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/services/Application.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/UrlOpener.h"

using platform::Log;

namespace {

std::string Lower(std::string_view text) {
    std::string out(text);
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char above 127 can have.
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

// The host of an http(s) address, without user part or port.
std::string HostOf(std::string_view url) {
    size_t start = url.find("://");
    if (start == std::string_view::npos) return {};
    std::string_view rest = url.substr(start + 3);
    // The path, query and fragment go first, so an "@" or ":" inside them cannot be taken for part
    // of the host.
    rest = rest.substr(0, rest.find_first_of("/?#"));
    // The last "@" ends the user part: "localhost@other:80" gives "other", not "localhost".
    if (size_t at = rest.rfind('@'); at != std::string_view::npos) rest = rest.substr(at + 1);
    // A bracketed IPv6 host contains colons itself, so it is cut after "]" rather than at the
    // port's colon. Without a closing bracket, npos + 1 wraps to 0 and the host comes out empty,
    // which matches nothing.
    if (!rest.empty() && rest.front() == '[') return Lower(rest.substr(0, rest.find(']') + 1));
    return Lower(rest.substr(0, rest.find(':')));
}

void Take(std::string& into, std::string_view variable) {
    const char* value = std::getenv(std::string(variable).c_str());
    // A variable set to an empty text counts as unset and leaves the file's value in place.
    if (value && *value) into = value;
}

}  // namespace

std::string CloudSettings::FilePath() {
    // Trailing slashes are cut so that the file lands beside the folder and not in it: "/a/data/"
    // gives "/a/data.cloud.json".
    std::string folder = platform::Application::persistentDataPath();
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder + ".cloud.json";
}

bool CloudSettings::IsAcceptableUrl(std::string_view url) {
    if (!platform::UrlOpener::IsOpenable(url)) return false;
    if (Lower(url.substr(0, 8)) == "https://") return true;
    std::string host = HostOf(url);
    // The whole host is compared, so a longer name that merely begins with "localhost" is refused.
    return host == "127.0.0.1" || host == "localhost" || host == "[::1]";
}

std::optional<platform::CloudEndpoint> CloudSettings::Read() {
    platform::CloudEndpoint endpoint;
    std::string path = FilePath();
    if (auto text = platform::AtomicFile::Read(path)) {
        auto file = nlohmann::json::parse(*text, nullptr, false);
        if (file.is_object()) {
            endpoint.serverUrl = file.value("url", "");
            endpoint.applicationId = file.value("applicationId", "");
            endpoint.restKey = file.value("restKey", "");
        } else {
            Log::Error("Cloud settings: " + path + " is not a JSON object; it is left out");
        }
    }
    Take(endpoint.serverUrl, ENV_URL);
    Take(endpoint.applicationId, ENV_APP_ID);
    Take(endpoint.restKey, ENV_REST_KEY);
    // No value from either source is the ordinary offline case and is not logged; a partial
    // setting is reported below.
    bool any = !endpoint.serverUrl.empty() || !endpoint.applicationId.empty() || !endpoint.restKey.empty();
    if (!any) return std::nullopt;
    if (!endpoint.complete()) {
        Log::Error(
            "Cloud settings: the address, the application id and the REST key are all needed; staying "
            "offline");
        return std::nullopt;
    }
    if (!IsAcceptableUrl(endpoint.serverUrl)) {
        Log::Error(
            "Cloud settings: the address must be https (plain http only to this machine); staying offline");
        return std::nullopt;
    }
    return endpoint;
}
