/*
 * Passes an event along a chain of links and collects their labels in a trace on the way. The
 * Handler overloads end in PassOn, which calls the next link and returns what that link returns,
 * so the first caller receives the trace of the whole chain.
 */
#include "profile/StatisticsHandler.h"

#include "profile/ZorvicDebug.h"

// Returns the link just added, not this one, so a.SetNext(&b)->SetNext(&c) builds the order a, b,
// c.
IHandler* StatisticsHandler::SetNext(IHandler* handler) {
    nextHandler = handler;
    return handler;
}

std::string StatisticsHandler::Handler(const std::string& request, const std::string& chainNames) {
    return PassOn(request, nullptr, chainNames);
}

std::string StatisticsHandler::Handler(const std::string& request, const AnalyticsMessage& msg,
                                       const std::string& chainNames) {
    // Goes through the virtual dictionary overload, so a derived link that overrides it also gets
    // parameters that arrive inside a message.
    if (auto* dics = std::get_if<AnalyticsDictionary>(&msg)) return Handler(request, *dics, chainNames);
    return PassOn(request, &msg, chainNames);
}

std::string StatisticsHandler::Handler(const std::string& request, const AnalyticsDictionary& dics,
                                       const std::string& chainNames) {
    AnalyticsMessage msg{dics};
    return PassOn(request, &msg, chainNames);
}

std::string StatisticsHandler::GetChainName(const std::string& chainNames) const {
    // Trace "A" and label "B" give "A→B"; the first label stands alone.
    return chainNames.empty() ? chainName : FString::Format("{0}→{1}", chainNames, chainName);
}

bool StatisticsHandler::ShouldSend(bool ready) const {
    if (isPass) return false;
    if (!ready) ZorvicDebug::LogFormat("{0}尚未准备好，不发送事件", chainName);
    return ready;
}

std::string StatisticsHandler::PassOn(const std::string& request, const AnalyticsMessage* msg,
                                      const std::string& chainNames) {
    std::string trace = isPass ? chainNames : GetChainName(chainNames);
    if (nextHandler) {
        return msg ? nextHandler->Handler(request, *msg, trace) : nextHandler->Handler(request, trace);
    }
    ZorvicDebug::Log("责任链已经执行完毕：" + trace);
    return trace;
}
