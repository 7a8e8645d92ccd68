#pragma once

#include <string>

#include "platform/services/AnalyticsSink.h"

namespace platform {

// Appends each event as one JSON line: {"time":"yyyy-MM-dd HH:mm:ss","event":...,"params":{...}}
// with the local clock's time; parameters are JSON texts, numbers and booleans as they were given.
class JsonLinesAnalyticsSink : public AnalyticsSink {
public:
    static constexpr std::string_view kFileName{"analytics.jsonl"};

    explicit JsonLinesAnalyticsSink(std::string path) : m_path(std::move(path)) {}

    void Send(std::string_view event, const AnalyticsParams& params) override;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
    bool m_failed{false};
};

}  // namespace platform
