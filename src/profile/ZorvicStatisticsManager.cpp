/*
 * Sends each analytics event along two links in a fixed order, the platform link first and then
 * the handler at the head of the chain. One shared instance sits in a static slot that is filled
 * on first use and emptied by the runtime's reset. The GameAnalytics overloads differ only in how
 * they package the payload for each link.
 */
#include "profile/ZorvicStatisticsManager.h"

#include "data/GameConfig.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "profile/JsonLinesPlatformAnalytics.h"
#include "profile/LocalHostedAnalytics.h"

namespace {

// The statics are set up on the first call only, so the reset is registered once however often
// this runs.
std::unique_ptr<ZorvicStatisticsManager>& Front() {
    static std::unique_ptr<ZorvicStatisticsManager> front;
    // Kept for the run, which is the runtime's: the links end (and their workers join) with it.
    static const bool resetRegistered = platform::Runtime::AddReset([] { front.reset(); });
    (void)resetRegistered;
    return front;
}

}  // namespace

ZorvicStatisticsManager& ZorvicStatisticsManager::Instance() {
    auto& front = Front();
    if (!front) front = std::make_unique<ZorvicStatisticsManager>();
    return *front;
}

// Destroys the previous front, so a reference taken from Instance earlier must not be used
// afterwards.
void ZorvicStatisticsManager::SetInstance(std::unique_ptr<ZorvicStatisticsManager> front) {
    Front() = std::move(front);
}

ZorvicStatisticsManager::ZorvicStatisticsManager()
    : ZorvicStatisticsManager(std::make_unique<JsonLinesPlatformAnalytics>(),
                              std::make_shared<LocalHostedAnalytics>()) {}

// m_head is a plain pointer to the handler m_hosted owns. Members initialise in declaration order,
// so m_hosted must stay declared before m_head.
ZorvicStatisticsManager::ZorvicStatisticsManager(std::unique_ptr<PlatformAnalyticsService> platformService,
                                                 std::shared_ptr<HostedAnalyticsSdk> hostedSdk)
    : m_platform(std::make_unique<PlatformAnalyticsHandler>(std::move(platformService))),
      m_hosted(std::make_unique<HostedAnalyticsHandler>(std::move(hostedSdk))),
      m_head(m_hosted.get()) {}

void ZorvicStatisticsManager::GameAnalytics(const std::string& eventName) {
    m_platform->Handler(eventName, std::string());
    m_head->Handler(eventName, std::string());
}

void ZorvicStatisticsManager::GameAnalytics(const std::string& eventName, const std::string& msg) {
    AnalyticsMessage message{msg};
    m_platform->Handler(eventName, message, std::string());
    m_head->Handler(eventName, message, std::string());
}

// The platform link takes the dictionary itself; the chain takes it wrapped in the message type
// that also carries plain text.
void ZorvicStatisticsManager::GameAnalytics(const std::string& eventName, const AnalyticsDictionary& dics) {
    m_platform->Handler(eventName, dics, std::string());
    AnalyticsMessage message{dics};
    m_head->Handler(eventName, message, std::string());
}

void ZorvicStatisticsManager::Init() {
    m_platform->InitPlatformAnalytics();
}

void ZorvicStatisticsManager::GameAnalyticsOnline() {
    if (!GameConfig::IsDebugMode()) {
        platform::Log::Warning("the online sheet is for debug builds only");
        return;
    }
    // The callback asks for Instance instead of capturing this, so the event goes to whichever
    // front is current when the key arrives.
    DebugOnline().GetOnlineEventKey([](const std::string& key) {
        platform::Log::Info("我们测试的在线数据Key为：>" + key + "<");
        Instance().GameAnalytics(key);
    });
}

DebugOnlineDataStatistics& ZorvicStatisticsManager::DebugOnline() {
    if (!m_debugOnline) m_debugOnline = std::make_unique<DebugOnlineDataStatistics>();
    return *m_debugOnline;
}
