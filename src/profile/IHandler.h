#pragma once

#include <string>
#include <variant>

#include "profile/AnalyticsDictionary.h"

// What an event carries beside its name: one text, or named parameters.
using AnalyticsMessage = std::variant<std::string, AnalyticsDictionary>;

// One link of the analytics chain. The request is the event's name; every form returns the
// trace of the links that handled it.
class IHandler {
public:
    virtual ~IHandler() = default;

    virtual void InitSDK() = 0;
    // Returns the handler, so links can be set one after another. Not owned.
    virtual IHandler* SetNext(IHandler* handler) = 0;
    virtual std::string Handler(const std::string& request, const std::string& chainNames) = 0;
    virtual std::string Handler(const std::string& request, const AnalyticsMessage& msg,
                                const std::string& chainNames) = 0;
};
