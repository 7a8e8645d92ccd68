#pragma once

#include "profile/PlatformAnalyticsService.h"

// The engine's analytics service on this platform: starting it installs the data folder's
// "analytics.jsonl" into the runtime's analytics, one line per event. There is no consent to ask
// for, so both steps complete at once.
class JsonLinesPlatformAnalytics : public PlatformAnalyticsService {
public:
    platform::AsyncOperationPtr InitializeServices() override;
    platform::AsyncOperationPtr CheckForRequiredConsents() override;
    void CustomEvent(std::string_view name, const AnalyticsDictionary& parameters) override;
};
