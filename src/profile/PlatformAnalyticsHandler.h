#pragma once

#include <memory>
#include <string>

#include "platform/routine/Routine.h"
#include "profile/PlatformAnalyticsService.h"
#include "profile/StatisticsHandler.h"

// The link to the engine's analytics service. It becomes ready once, after the engine's services
// have started and the consent check passed; a declined check leaves it not ready for the run.
class PlatformAnalyticsHandler : public StatisticsHandler {
public:
    static inline const std::string CHAIN_NAME{"PlatformAnalytics"};

    explicit PlatformAnalyticsHandler(std::unique_ptr<PlatformAnalyticsService> service);

    bool isReady{false};

    // Starts the service on the routine host; the first call only.
    void InitPlatformAnalytics();

    using StatisticsHandler::Handler;
    std::string Handler(const std::string& request, const std::string& chainNames) override;
    std::string Handler(const std::string& request, const AnalyticsDictionary& dics,
                        const std::string& chainNames) override;

private:
    platform::Routine CR_InitPlatformAnalytics();

    std::unique_ptr<PlatformAnalyticsService> m_service;
    bool m_initStarted{false};
};
