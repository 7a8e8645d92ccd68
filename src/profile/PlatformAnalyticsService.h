#pragma once

#include <string_view>

#include "platform/core/AsyncOperation.h"
#include "profile/AnalyticsDictionary.h"

// The engine's own analytics service as the platform link uses it. Its operations complete on the
// main thread.
class PlatformAnalyticsService {
public:
    virtual ~PlatformAnalyticsService() = default;

    // Starts the engine's services.
    virtual platform::AsyncOperationPtr InitializeServices() = 0;
    // Fails when the consents the service needs are not given.
    virtual platform::AsyncOperationPtr CheckForRequiredConsents() = 0;
    virtual void CustomEvent(std::string_view name, const AnalyticsDictionary& parameters) = 0;
};
