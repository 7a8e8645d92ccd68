/*
 * Passes chain events to the engine's analytics service once a routine has started it and the
 * consent check has passed. InitPlatformAnalytics must be called first, since the constructor
 * starts nothing. Both Handler forms then call the base form, whether or not the event was sent.
 */
#include "profile/PlatformAnalyticsHandler.h"

#include "profile/AnalyticsDictionaryText.h"
#include "profile/QxHost.h"
#include "profile/ZorvicDebug.h"

using namespace platform;

PlatformAnalyticsHandler::PlatformAnalyticsHandler(std::unique_ptr<PlatformAnalyticsService> service)
    : m_service(std::move(service)) {
    chainName = CHAIN_NAME;
}

void PlatformAnalyticsHandler::InitPlatformAnalytics() {
    // Once per run: a declined consent is not asked again at a restart.
    if (isReady || m_initStarted || !m_service) return;
    // Set before the routine starts, so a call made while it waits starts no second one; it stays
    // set after a failure, so there is no retry.
    m_initStarted = true;
    QxHost::Instance().StartRoutine(CR_InitPlatformAnalytics(), "InitPlatformAnalytics");
}

Routine PlatformAnalyticsHandler::CR_InitPlatformAnalytics() {
    ZorvicDebug::LogFormat("{0}开始初始化", chainName);
    AsyncOperationPtr services = m_service->InitializeServices();
    co_await services;
    if (!services || !services->succeeded()) {
        ZorvicDebug::LogErrorFormat("{0}初始化失败", chainName);
        co_return;
    }
    AsyncOperationPtr consents = m_service->CheckForRequiredConsents();
    co_await consents;
    // A declined consent is no fault: the link just never sends.
    if (!consents || !consents->succeeded()) co_return;
    isReady = true;
}

std::string PlatformAnalyticsHandler::Handler(const std::string& request, const std::string& chainNames) {
    if (ShouldSend(isReady)) {
        ZorvicDebug::LogFormat("{0}已经准备好，开始发送事件【{1}】", chainName, request);
        m_service->CustomEvent(request, {});
    }
    return StatisticsHandler::Handler(request, chainNames);
}

std::string PlatformAnalyticsHandler::Handler(const std::string& request, const AnalyticsDictionary& dics,
                                              const std::string& chainNames) {
    if (ShouldSend(isReady)) {
        ZorvicDebug::LogFormat("{0}已经准备好，发送事件【{1}】", chainName,
                               AnalyticsDictionaryText::Describe(AnalyticsDictionaryText::Params(dics)));
        // The service gets the dictionary as it is; the converted parameters above serve the log
        // alone.
        m_service->CustomEvent(request, dics);
    }
    return StatisticsHandler::Handler(request, dics, chainNames);
}
