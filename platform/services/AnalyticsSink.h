#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace platform {

// A parameter keeps its type: a text, an integer or a boolean.
using AnalyticsParamValue = std::variant<std::string, int64_t, bool>;
// Parameters in the order the caller gave them.
using AnalyticsParams = std::vector<std::pair<std::string, AnalyticsParamValue>>;

// Somewhere usage events go: a file, a test's list, a hosted service.
class AnalyticsSink {
public:
    virtual ~AnalyticsSink() = default;
    virtual void Send(std::string_view event, const AnalyticsParams& params) = 0;
};

}  // namespace platform
