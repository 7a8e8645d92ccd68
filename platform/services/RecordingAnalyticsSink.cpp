/*
 * Answers lookups over the recorded events with linear scans that match names exactly, case
 * included.
 */
#include "platform/services/RecordingAnalyticsSink.h"

#include <algorithm>

namespace platform {

int RecordingAnalyticsSink::Count(std::string_view name) const {
    return static_cast<int>(
        std::count_if(m_events.begin(), m_events.end(), [&](auto& e) { return e.name == name; }));
}

// The result points into the vector, so it is good only until the next Send or Clear.
const RecordingAnalyticsSink::Event* RecordingAnalyticsSink::Last(std::string_view name) const {
    for (auto it = m_events.rbegin(); it != m_events.rend(); ++it)
        if (it->name == name) return &*it;
    return nullptr;
}

}  // namespace platform
