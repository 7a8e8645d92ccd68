#pragma once

#include <string>

#include "profile/IHandler.h"

// A link that sends each event to its service when that is ready, adds its label to the trace
// and hands the event on; the last link logs the finished trace. The base sends nothing.
class StatisticsHandler : public IHandler {
public:
    // A passed link neither sends nor joins the trace.
    bool isPass{false};
    std::string chainName;
    IHandler* nextHandler{nullptr};

    void InitSDK() override {}
    IHandler* SetNext(IHandler* handler) override;
    std::string Handler(const std::string& request, const std::string& chainNames) override;
    // Named parameters inside the message go to the dictionary form.
    std::string Handler(const std::string& request, const AnalyticsMessage& msg,
                        const std::string& chainNames) override;
    virtual std::string Handler(const std::string& request, const AnalyticsDictionary& dics,
                                const std::string& chainNames);

    // The trace with this link's label added.
    std::string GetChainName(const std::string& chainNames) const;

protected:
    // Whether this link sends now; a link whose service is not ready says so.
    bool ShouldSend(bool ready) const;

private:
    std::string PassOn(const std::string& request, const AnalyticsMessage* msg,
                       const std::string& chainNames);
};
