/*
 * Gathers the sheet's address and token, first from the environment and then from a JSON file, and
 * gives both or nothing.
 */
#include "profile/OnlineSheetSettings.h"

#include <cstdlib>

#include "data/FJSON.h"
#include "platform/core/Log.h"
#include "platform/services/Application.h"
#include "platform/services/AtomicFile.h"

namespace {

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable reads as empty, the same as one set to nothing.
    return value ? value : "";
}

}  // namespace

std::optional<OnlineSheetSettings> OnlineSheetSettings::Read() {
    OnlineSheetSettings settings{Environment(kUrlVariable), Environment(kTokenVariable)};
    // The file is read only when a value is missing, and fills only that one: with the address set
    // in the environment and no token, just the token comes from the file.
    if (settings.url.empty() || settings.token.empty()) {
        std::string path = platform::Application::DataFile(kFileName);
        if (auto text = platform::AtomicFile::Read(path)) {
            FJSONObject::Ptr root = FJSON::Deserialize(*text, true);
            if (root && root->isDict()) {
                if (settings.url.empty()) settings.url = root->GetString("analyticsSheetUrl");
                if (settings.token.empty()) settings.token = root->GetString("analyticsSheetToken");
            }
        }
    }
    if (settings.url.empty() || settings.token.empty()) {
        platform::Log::Warning(std::string("the online sheet needs ") + kUrlVariable + " and " +
                               kTokenVariable + " (or " + kFileName +
                               " in the data folder); nothing is fetched");
        return std::nullopt;
    }
    return settings;
}
