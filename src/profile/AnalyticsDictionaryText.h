#pragma once

#include <string>

#include "platform/services/AnalyticsSink.h"
#include "profile/AnalyticsDictionary.h"

// Parameters as text, for the services that take texts only and for the log.
class AnalyticsDictionaryText {
public:
    // Integers in decimal, booleans "True" or "False", texts as they are.
    static std::string Value(const AnalyticsValue& value);
    static platform::AnalyticsParams Params(const AnalyticsDictionary& dictionary);
    // "name=value, name=value".
    static std::string Describe(const platform::AnalyticsParams& params);
};
