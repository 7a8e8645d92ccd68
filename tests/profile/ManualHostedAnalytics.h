#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/RecordingAnalyticsSink.h"
#include "profile/HostedAnalyticsSdk.h"

namespace app::test {

// The hosted analytics service whose dependency check completes, on a thread of its own, when
// the test says; events are recorded while collection is on.
class ManualHostedAnalytics : public HostedAnalyticsSdk,
                              public HostedAnalyticsApp,
                              public std::enable_shared_from_this<ManualHostedAnalytics> {
public:
    void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) override {
        std::lock_guard lock(m_mutex);
        m_done = std::move(done);
    }
    std::shared_ptr<HostedAnalyticsApp> DefaultInstance() override {
        handleThread = std::this_thread::get_id();
        return shared_from_this();
    }
    void SetAnalyticsCollectionEnabled(bool enabled) override { collecting.store(enabled); }
    void LogEvent(std::string_view name, const platform::AnalyticsParams& parameters) override {
        if (collecting.load()) sink.Send(name, parameters);
    }

    // Runs the check's completion on a worker thread and waits for it.
    void CompleteOnWorker(DependencyStatus status) {
        std::function<void(DependencyStatus)> done;
        {
            std::lock_guard lock(m_mutex);
            done = std::move(m_done);
        }
        std::thread worker([&] {
            if (done) done(status);
        });
        worker.join();
    }

    platform::RecordingAnalyticsSink sink;
    std::atomic<bool> collecting{false};
    std::thread::id handleThread;

private:
    std::mutex m_mutex;
    std::function<void(DependencyStatus)> m_done;
};

}  // namespace app::test
