#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "profile/HostedAnalyticsApp.h"

// The hosted analytics service's library: a dependency check before anything else.
class HostedAnalyticsSdk {
public:
    enum class DependencyStatus { Available, Missing, Disabled, Failed };

    virtual ~HostedAnalyticsSdk() = default;

    // `done` runs on a worker thread.
    virtual void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) = 0;
    // The default application, once the dependencies are available. Any thread.
    virtual std::shared_ptr<HostedAnalyticsApp> DefaultInstance() = 0;

    static std::string_view StatusName(DependencyStatus status);
};
