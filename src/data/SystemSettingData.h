#pragma once

#include <string_view>

// Fixed addresses of the application's outside pages.
struct SystemSettingData {
    // The application's page in the store, opened by the settings' rating entry.
    static constexpr std::string_view AndroidStoreURL{"https://pawjournal.example/store"};
};
