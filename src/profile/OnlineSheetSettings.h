#pragma once

#include <optional>
#include <string>

// Where the debug fetch finds the online sheet and the token that opens it. Never built in: the
// environment (ANALYTICS_SHEET_URL, ANALYTICS_SHEET_TOKEN) wins over the data folder's
// "debug_settings.json" ({"analyticsSheetUrl": ..., "analyticsSheetToken": ...}).
class OnlineSheetSettings {
public:
    static constexpr const char* kUrlVariable{"ANALYTICS_SHEET_URL"};
    static constexpr const char* kTokenVariable{"ANALYTICS_SHEET_TOKEN"};
    static constexpr const char* kFileName{"debug_settings.json"};

    std::string url;
    std::string token;

    // Nullopt, logged without the token, when either value is missing.
    static std::optional<OnlineSheetSettings> Read();
};
