#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/services/AnalyticsSink.h"

namespace platform {

class Runtime;

// Hands each usage event to every installed sink; with none installed events go nowhere.
class Analytics {
public:
    static Analytics& Get();

    explicit Analytics(Runtime&) {}

    void AddSink(std::shared_ptr<AnalyticsSink> sink);
    void RemoveSink(const AnalyticsSink* sink);

    void Send(std::string_view event, const AnalyticsParams& params = {});

private:
    std::vector<std::shared_ptr<AnalyticsSink>> m_sinks;
};

}  // namespace platform
