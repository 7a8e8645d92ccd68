#pragma once

#include <memory>
#include <string>

#include "profile/AnalyticsDictionary.h"
#include "profile/DebugOnlineDataStatistics.h"
#include "profile/HostedAnalyticsHandler.h"
#include "profile/PlatformAnalyticsHandler.h"

// The one front every subsystem sends its analytics events through: each event goes to the
// platform link, then to the chain that starts with the hosted link. Made on first use and kept
// for the run, so a restart keeps the links and their readiness.
class ZorvicStatisticsManager {
public:
    static ZorvicStatisticsManager& Instance();
    // Replaces the front; null makes the next Instance build the usual one. For tests.
    static void SetInstance(std::unique_ptr<ZorvicStatisticsManager> front);

    // The services of this platform: analytics.jsonl and the local hosted service.
    ZorvicStatisticsManager();
    ZorvicStatisticsManager(std::unique_ptr<PlatformAnalyticsService> platformService,
                            std::shared_ptr<HostedAnalyticsSdk> hostedSdk);

    void GameAnalytics(const std::string& eventName);
    // The platform link passes a text on without sending it; the hosted link sends it as "default".
    void GameAnalytics(const std::string& eventName, const std::string& msg);
    void GameAnalytics(const std::string& eventName, const AnalyticsDictionary& dics);

    // Starts the platform link's service.
    void Init();
    // Debug builds: sends the event named by the online sheet.
    void GameAnalyticsOnline();

    PlatformAnalyticsHandler& platformHandler() { return *m_platform; }
    HostedAnalyticsHandler& hostedHandler() { return *m_hosted; }

private:
    DebugOnlineDataStatistics& DebugOnline();

    std::unique_ptr<PlatformAnalyticsHandler> m_platform;
    std::unique_ptr<HostedAnalyticsHandler> m_hosted;
    IHandler* m_head{nullptr};
    std::unique_ptr<DebugOnlineDataStatistics> m_debugOnline;
};
