#pragma once

#include <string>

#include "platform/services/AnalyticsSink.h"
#include "profile/AnalyticsDictionary.h"

// Parameters as the services take them: as text (the hosted service and the log) or typed.
class AnalyticsDictionaryText {
public:
    // Integers in decimal, booleans "True" or "False", texts as they are.
    static std::string Value(const AnalyticsValue& value);
    static platform::AnalyticsParams Params(const AnalyticsDictionary& dictionary);
    // The same parameters keeping their types, for the services that take typed values.
    static platform::AnalyticsParams Typed(const AnalyticsDictionary& dictionary);
    // "name=value, name=value".
    static std::string Describe(const platform::AnalyticsParams& params);
};
