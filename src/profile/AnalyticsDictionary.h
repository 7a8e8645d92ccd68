#pragma once

#include <string>
#include <utility>
#include <variant>
#include <vector>

// An analytics parameter's value: an integer, a text or a boolean.
using AnalyticsValue = std::variant<int, std::string, bool>;
// Named parameters in the order the caller gave them.
using AnalyticsDictionary = std::vector<std::pair<std::string, AnalyticsValue>>;
