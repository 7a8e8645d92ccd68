/*
 * Sends a request from a routine that waits frame by frame for the answer and repeats the sending
 * after a connection error or a time-out. The final answer fills the request's response, then the
 * request is released from its runner, its callback runs and the node is destroyed.
 */
#include "profile/ZorvicHttpStateRunner.h"

#include "platform/core/Node.h"
#include "platform/services/Http.h"
#include "profile/ZorvicHttpState.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ZorvicHttpStateRunner);

namespace {

HttpRequest RequestOf(const ZorvicHttpState& state) {
    HttpRequest request;
    request.method = state.method == ZorvicHttpMethod::POST ? HttpMethod::Post : HttpMethod::Get;
    request.url = state.requestURL;
    request.timeoutSeconds = state.Timeout;
    request.headers = state.requestHeader;
    request.body.assign(state.requestBody.begin(), state.requestBody.end());
    return request;
}

// Only these two outcomes are tried again and end in Error. An answer with status 500, for
// example, goes to Success with its status, and IsHttpSuccess tells it apart.
bool IsConnectionError(const HttpResponse& r) {
    return r.error == HttpError::Connection || r.error == HttpError::Timeout;
}

}  // namespace

void ZorvicHttpStateRunner::Run(std::shared_ptr<ZorvicHttpState> state) {
    httpState = std::move(state);
    StartRoutine(CR_Send());
}

Routine ZorvicHttpStateRunner::CR_Send() {
    HttpResponse answer;
    while (true) {
        // Each try gets a new slot, and the callback shares ownership of it. A late answer
        // therefore writes to memory that still exists, even after the component is destroyed.
        m_inFlight = std::make_shared<std::optional<HttpResponse>>();
        Http::Get().Send(RequestOf(*httpState), [slot = m_inFlight](const HttpResponse& r) { *slot = r; });
        while (!m_inFlight->has_value()) co_await NextFrame{};
        answer = std::move(**m_inFlight);
        // With needRetryCount 1, the first failure finds 0 >= 1 false and raises retryCount to 1;
        // the second finds 1 >= 1 and stops, which makes two sendings at the most.
        if (!IsConnectionError(answer) || retryCount >= needRetryCount) break;
        ++retryCount;
    }
    // There is no response object when OnResponse was not called; the answer is then dropped.
    if (auto& response = httpState->response) {
        if (IsConnectionError(answer))
            response->Error(answer.status, answer.errorText);
        else
            response->Success(answer.status, answer.body);
    }
    // The request may be sent again from its callback: it has no runner any more.
    auto state = httpState;
    state->runner = nullptr;
    state->Complete();
    node()->Destroy();
}
