#pragma once

#include <string>

// Hooks only an iPhone build fills; elsewhere they do nothing.
class IOSTool {
public:
    // The device model; empty on other platforms.
    static std::string iPhoneModel() { return {}; }
    // Opens the store's rating page.
    static void RateGame() {}
    // The platform's tracking-authorisation request, once before the loading scene ends.
    static void ATTracking() {}
};
