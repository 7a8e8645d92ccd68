/*
 * Runs the dependency callback on one worker thread at a time and passes events to the sink while
 * collection is on.
 */
#include "profile/LocalHostedAnalytics.h"

LocalHostedAnalytics::LocalHostedAnalytics(std::shared_ptr<platform::AnalyticsSink> sink)
    : m_app(std::make_shared<App>(std::move(sink))) {}

LocalHostedAnalytics::~LocalHostedAnalytics() {
    WaitForCheck();
}

void LocalHostedAnalytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done) {
    // Assigning to a thread that is still joinable ends the program, so an earlier check is waited
    // for first.
    WaitForCheck();
    m_worker = std::thread([done = std::move(done)] {
        if (done) done(DependencyStatus::Available);
    });
}

void LocalHostedAnalytics::WaitForCheck() {
    if (!m_worker.joinable()) return;
    // The check's callback may hold the last reference to this object.
    if (m_worker.get_id() == std::this_thread::get_id())
        m_worker.detach();
    else
        m_worker.join();
}

void LocalHostedAnalytics::App::LogEvent(std::string_view name, const platform::AnalyticsParams& parameters) {
    if (m_sink && m_collecting.load()) m_sink->Send(name, parameters);
}
