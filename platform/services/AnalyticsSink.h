#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace platform {

// Parameters in the order the caller gave them.
using AnalyticsParams = std::vector<std::pair<std::string, std::string>>;

// Somewhere usage events go: a file, a test's list, a hosted service.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(std::string_view event, const AnalyticsParams& params) = 0;
};

}  // namespace platform
