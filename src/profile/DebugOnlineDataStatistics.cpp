/*
 * Fetches one event key from an online sheet and hands it to a callback. The request runs as a
 * routine that waits for the HTTP answer, then walks the JSON down to the key. The callback is
 * called only with a key that was found: absent settings end the call silently, while a failed
 * request or an unexpected answer is logged.
 */
#include "profile/DebugOnlineDataStatistics.h"

#include <memory>

#include "data/FJSON.h"
#include "platform/core/AsyncOperation.h"
#include "platform/core/Log.h"
#include "platform/services/Http.h"
#include "profile/OnlineSheetSettings.h"
#include "profile/QxHost.h"

using namespace platform;

void DebugOnlineDataStatistics::GetOnlineEventKey(std::function<void(const std::string&)> callback) {
    auto settings = OnlineSheetSettings::Read();
    if (!settings) return;
    QxHost::Instance().StartRoutine(
        CR_GetOnlineEventKey(std::move(settings->url), std::move(settings->token), std::move(callback)),
        "GetOnlineEventKey");
}

// The texts and the callback are taken by value because the routine outlives its caller's
// statement; references could dangle once it is suspended.
Routine DebugOnlineDataStatistics::CR_GetOnlineEventKey(std::string url, std::string token,
                                                        std::function<void(const std::string&)> callback) {
    // The routine and the request's callback share ownership of both objects, so a late answer
    // still has somewhere to write if the routine is already gone.
    auto answered = std::make_shared<AsyncOperation>();
    auto response = std::make_shared<HttpResponse>();
    Http::Get().SendGet(std::move(url), {{"Authorization", "Bearer " + token}}, kTimeoutSeconds,
                        [answered, response](const HttpResponse& r) {
                            *response = r;
                            // Completion comes after the response is stored, because it lets the
                            // routine go on and read it.
                            answered->Complete(r.ok());
                        });
    co_await answered;
    if (!response->ok()) {
        Log::Error("下载Json表失败: " + response->errorText);
        co_return;
    }
    auto key = ReadEventKey(response->body);
    if (!key) {
        Log::Error("the online sheet's answer has no data.records[0].fields.eventkey");
        co_return;
    }
    if (callback) callback(*key);
}

std::optional<std::string> DebugOnlineDataStatistics::ReadEventKey(std::string_view answer) {
    FJSONObject::Ptr root = FJSON::Deserialize(answer, true);
    if (!root || !root->isDict()) return std::nullopt;
    // Each step checks the kind of value before going deeper, and a null passes down to the end.
    // If "records" is a text and not a list, for instance, everything after it is null and the
    // result is nullopt.
    FJSONObject::Ptr data = root->Get("data");
    FJSONObject::Ptr records = data && data->isDict() ? data->Get("records") : nullptr;
    FJSONObject::Ptr first = records && records->isList() ? records->Get(0) : nullptr;
    FJSONObject::Ptr fields = first && first->isDict() ? first->Get("fields") : nullptr;
    FJSONObject::Ptr key = fields && fields->isDict() ? fields->Get("eventkey") : nullptr;
    // Only a text is accepted: a numeric key is not converted and counts as missing.
    const std::string* text = key ? std::get_if<std::string>(&key->o) : nullptr;
    if (!text) return std::nullopt;
    return *text;
}
