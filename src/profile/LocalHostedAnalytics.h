#pragma once

#include <atomic>
#include <memory>
#include <thread>

#include "platform/services/AnalyticsSink.h"
#include "profile/HostedAnalyticsSdk.h"

// The hosted analytics service on this platform: the dependency check passes on a worker thread,
// and events go to `sink` while collection is on (nowhere without one).
class LocalHostedAnalytics : public HostedAnalyticsSdk {
public:
    explicit LocalHostedAnalytics(std::shared_ptr<platform::AnalyticsSink> sink = nullptr);
    ~LocalHostedAnalytics() override;
    LocalHostedAnalytics(const LocalHostedAnalytics&) = delete;
    LocalHostedAnalytics& operator=(const LocalHostedAnalytics&) = delete;

    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override;
    std::shared_ptr<HostedAnalyticsApp> DefaultInstance() override { return m_app; }

    // Returns once the check in flight, if any, has completed.
    void WaitForCheck();

private:
    class App : public HostedAnalyticsApp {
    public:
        explicit App(std::shared_ptr<platform::AnalyticsSink> sink) : m_sink(std::move(sink)) {}
        void SetAnalyticsCollectionEnabled(bool enabled) override { m_collecting.store(enabled); }
        void LogEvent(std::string_view name, const platform::AnalyticsParams& parameters) override;

    private:
        std::shared_ptr<platform::AnalyticsSink> m_sink;
        std::atomic<bool> m_collecting{false};
    };

    std::shared_ptr<App> m_app;
    std::thread m_worker;
};
