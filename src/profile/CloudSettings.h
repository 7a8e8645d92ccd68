#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/services/CloudEndpoint.h"

// Where the cloud copy lives, from the environment or else from a settings file beside the data
// folder, never from the source: without a complete, acceptable setting the application is
// Offline. Nothing of it is ever logged but the file's path.
//
//   PAWJOURNAL_CLOUD_URL, PAWJOURNAL_CLOUD_APP_ID, PAWJOURNAL_CLOUD_REST_KEY
//   <data folder>.cloud.json: {"url": "...", "applicationId": "...", "restKey": "..."}
class CloudSettings {
public:
    static constexpr std::string_view ENV_URL{"PAWJOURNAL_CLOUD_URL"};
    static constexpr std::string_view ENV_APP_ID{"PAWJOURNAL_CLOUD_APP_ID"};
    static constexpr std::string_view ENV_REST_KEY{"PAWJOURNAL_CLOUD_REST_KEY"};

    // A variable that is set wins over the file, key by key.
    static std::optional<platform::CloudEndpoint> Read();
    static std::string FilePath();

    // http(s) only, and plain http only to this machine: the keys and the session travel with
    // every request.
    static bool IsAcceptableUrl(std::string_view url);
};
