#pragma once

#include <string>
#include <vector>

#include "platform/services/AnalyticsSink.h"

namespace platform {

// Keeps every event; for tests.
class RecordingAnalyticsSink : public AnalyticsSink {
public:
    struct Event {
        std::string name;
        AnalyticsParams params;
    };

    void Send(std::string_view event, const AnalyticsParams& params) override {
        m_events.push_back({std::string(event), params});
    }

    const std::vector<Event>& events() const { return m_events; }
    int Count(std::string_view name) const;
    // The last event of that name, or nullptr.
    const Event* Last(std::string_view name) const;
    void Clear() { m_events.clear(); }

private:
    std::vector<Event> m_events;
};

}  // namespace platform
