/*
 * Implements the start, consent and event steps by handing events to the runtime's analytics,
 * where a sink writes them to a file. Both steps return operations that are already complete, so
 * the waiting routine can go on to its result test.
 */
#include "profile/JsonLinesPlatformAnalytics.h"

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "platform/services/JsonLinesAnalyticsSink.h"
#include "profile/AnalyticsDictionaryText.h"

using namespace platform;

namespace {

AsyncOperationPtr Completed(bool success) {
    auto op = std::make_shared<AsyncOperation>();
    op->Complete(success);
    return op;
}

}  // namespace

AsyncOperationPtr JsonLinesPlatformAnalytics::InitializeServices() {
    // A failed operation here makes PlatformAnalyticsHandler log an error and never become ready.
    if (!Runtime::HasCurrent()) return Completed(false);
    Analytics::Get().AddSink(
        std::make_shared<JsonLinesAnalyticsSink>(Application::DataFile(JsonLinesAnalyticsSink::kFileName)));
    return Completed(true);
}

AsyncOperationPtr JsonLinesPlatformAnalytics::CheckForRequiredConsents() {
    return Completed(true);
}

void JsonLinesPlatformAnalytics::CustomEvent(std::string_view name, const AnalyticsDictionary& parameters) {
    if (Runtime::HasCurrent()) Analytics::Get().Send(name, AnalyticsDictionaryText::Typed(parameters));
}
