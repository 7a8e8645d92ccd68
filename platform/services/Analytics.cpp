/*
 * Passes usage events to the installed sinks, in the order they were added; a null sink is
 * ignored.
 */
#include "platform/services/Analytics.h"

#include "platform/core/Runtime.h"

namespace platform {

Analytics& Analytics::Get() {
    return Runtime::Current().Service<Analytics>();
}

void Analytics::AddSink(std::shared_ptr<AnalyticsSink> sink) {
    if (sink) m_sinks.push_back(std::move(sink));
}

void Analytics::RemoveSink(const AnalyticsSink* sink) {
    std::erase_if(m_sinks, [sink](auto& s) { return s.get() == sink; });
}

void Analytics::Send(std::string_view event, const AnalyticsParams& params) {
    // The copied pointers also keep such a sink alive until its Send returns.
    auto sinks = m_sinks;  // a sink may remove itself
    for (auto& sink : sinks) sink->Send(event, params);
}

}  // namespace platform
