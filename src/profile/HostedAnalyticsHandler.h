#pragma once

#include <atomic>
#include <memory>
#include <string>

#include "profile/HostedAnalyticsSdk.h"
#include "profile/StatisticsHandler.h"

// The link to the hosted analytics service. Its dependency check starts when the link is made and
// completes on a worker thread, which takes the application handle and then marks the link ready.
class HostedAnalyticsHandler : public StatisticsHandler {
public:
    static inline const std::string CHAIN_NAME{"HostedAnalytics"};

    explicit HostedAnalyticsHandler(std::shared_ptr<HostedAnalyticsSdk> sdk);

    // Main thread; true once the worker has taken the handle.
    bool isReady() const;
    // Null until ready.
    std::shared_ptr<HostedAnalyticsApp> app() const;

    void InitSDK() override;

    using StatisticsHandler::Handler;
    std::string Handler(const std::string& request, const std::string& chainNames) override;
    std::string Handler(const std::string& request, const AnalyticsMessage& msg,
                        const std::string& chainNames) override;
    std::string Handler(const std::string& request, const AnalyticsDictionary& dics,
                        const std::string& chainNames) override;

private:
    // Held by the worker while it completes the check, which may end after the link is gone.
    struct Readiness {
        std::shared_ptr<HostedAnalyticsApp> app;
        // Written after `app` (release) and read before it (acquire).
        std::atomic<bool> ready{false};
    };

    void Send(const std::string& request, const platform::AnalyticsParams& params);

    std::shared_ptr<Readiness> m_readiness{std::make_shared<Readiness>()};
    std::shared_ptr<HostedAnalyticsSdk> m_sdk;
};
