#pragma once

#include <string_view>

#include "platform/services/AnalyticsSink.h"

// The hosted analytics service's application handle.
class HostedAnalyticsApp {
public:
    virtual ~HostedAnalyticsApp() = default;

    // Any thread.
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void LogEvent(std::string_view name, const platform::AnalyticsParams& parameters) = 0;
};
