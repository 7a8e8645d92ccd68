/*
 * Sends chain events to a hosted service whose dependency check ends on a worker thread. The
 * constructor starts the check; its callback takes the application handle, turns collection on and
 * raises a ready flag in a block shared with the main thread. Each Handler form sends the event if
 * it may, then calls the base form whether or not it sent. An event met before the link is ready
 * is not kept for later.
 */
#include "profile/HostedAnalyticsHandler.h"

#include "platform/core/Log.h"
#include "platform/core/MainThread.h"
#include "profile/AnalyticsDictionaryText.h"
#include "profile/ZorvicDebug.h"

using namespace platform;

HostedAnalyticsHandler::HostedAnalyticsHandler(std::shared_ptr<HostedAnalyticsSdk> sdk)
    : m_sdk(std::move(sdk)) {
    // Set before InitSDK, which copies the name into its log label.
    chainName = CHAIN_NAME;
    isPass = false;
    // Inside a constructor this virtual call runs this class's own version, even for a derived
    // object.
    InitSDK();
}

bool HostedAnalyticsHandler::isReady() const {
    return m_readiness->ready.load(std::memory_order_acquire);
}

std::shared_ptr<HostedAnalyticsApp> HostedAnalyticsHandler::app() const {
    // The flag is tested before the pointer is read: until it is true the worker may still be
    // writing app, and a read would race.
    return isReady() ? m_readiness->app : nullptr;
}

void HostedAnalyticsHandler::InitSDK() {
    if (!m_sdk) return;
    ZorvicDebug::LogFormat("{0}开始初始化", chainName);
    // The library keeps the callback until the check completes: strong handles in it would keep
    // the library (which holds the callback) alive for good when the check never completes.
    std::weak_ptr<HostedAnalyticsSdk> weakSdk = m_sdk;
    std::weak_ptr<Readiness> weakReadiness = m_readiness;
    std::string label = chainName;
    m_sdk->CheckAndFixDependenciesAsync(
        [weakSdk, weakReadiness, label](HostedAnalyticsSdk::DependencyStatus status) {
            // Worker thread. The log's listeners live on the main thread, so the lines go there.
            std::shared_ptr<HostedAnalyticsSdk> sdk = weakSdk.lock();
            // Both handles stay locked to the end of the callback, so neither object can be freed
            // while the worker uses it.
            std::shared_ptr<Readiness> readiness = weakReadiness.lock();
            if (!sdk || !readiness) return;  // the link is gone: a late check changes nothing
            if (status != HostedAnalyticsSdk::DependencyStatus::Available) {
                std::string line = "HostedAnalytics: could not resolve all dependencies: " +
                                   std::string(HostedAnalyticsSdk::StatusName(status));
                MainThread::Post([line] { Log::Error(line); });
                return;
            }
            std::shared_ptr<HostedAnalyticsApp> app = sdk->DefaultInstance();
            if (!app) {
                MainThread::Post([] { Log::Error("HostedAnalytics: the service gave no application"); });
                return;
            }
            // Collection goes on before the flag is raised; LocalHostedAnalytics starts with it
            // off and would drop events sent in between.
            app->SetAnalyticsCollectionEnabled(true);
            readiness->app = std::move(app);
            readiness->ready.store(true, std::memory_order_release);
            // Captures a copy of the name, not this, as the handler may be gone when the main
            // thread runs it.
            MainThread::Post([label] { ZorvicDebug::Log(label + "已经准备好，可以发送事件"); });
        });
}

void HostedAnalyticsHandler::Send(const std::string& request, const AnalyticsParams& params) {
    if (auto handle = app()) handle->LogEvent(request, params);
}

std::string HostedAnalyticsHandler::Handler(const std::string& request, const std::string& chainNames) {
    if (ShouldSend(isReady())) {
        ZorvicDebug::LogFormat("{0}已经准备好，开始发送事件【{1}】", chainName, request);
        Send(request, {});
    }
    return StatisticsHandler::Handler(request, chainNames);
}

std::string HostedAnalyticsHandler::Handler(const std::string& request, const AnalyticsMessage& msg,
                                            const std::string& chainNames) {
    const auto* text = std::get_if<std::string>(&msg);
    // Named parameters are sent by the dictionary form, which the base hands them to.
    if (text && ShouldSend(isReady())) {
        ZorvicDebug::LogFormat("{0}已经准备好，开始发送事件【{1}】，值为【{2}】", chainName, request, *text);
        // A text "5" goes out as the single parameter default = "5".
        Send(request, {{"default", *text}});
    }
    return StatisticsHandler::Handler(request, msg, chainNames);
}

std::string HostedAnalyticsHandler::Handler(const std::string& request, const AnalyticsDictionary& dics,
                                            const std::string& chainNames) {
    if (ShouldSend(isReady())) {
        AnalyticsParams params = AnalyticsDictionaryText::Params(dics);
        ZorvicDebug::LogFormat("{0}已经准备好，发送事件【{1}】", chainName,
                               AnalyticsDictionaryText::Describe(params));
        Send(request, params);
    }
    return StatisticsHandler::Handler(request, dics, chainNames);
}
