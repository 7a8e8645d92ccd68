/*
 * Collects a request's parts through setters that return the request itself, then hands it to a
 * runner. The `runner` reference marks a request as being sent; the runner clears it before
 * calling Complete, which passes the answer to the callback.
 */
#include "profile/ZorvicHttpState.h"

#include "platform/core/Log.h"
#include "profile/ZorvicHttp.h"
#include "profile/ZorvicHttpStateRunner.h"

ZorvicHttpState& ZorvicHttpState::Url(std::string url) {
    requestURL = std::move(url);
    return *this;
}

ZorvicHttpState& ZorvicHttpState::Method(ZorvicHttpMethod m) {
    method = m;
    return *this;
}

ZorvicHttpState& ZorvicHttpState::Header(const std::string& key, const std::string& val) {
    for (auto& [name, value] : requestHeader) {
        // Names are compared exactly, so "content-type" after "Content-Type" adds a second entry
        // instead of replacing the first.
        if (name == key) {
            value = val;
            return *this;
        }
    }
    requestHeader.emplace_back(key, val);
    return *this;
}

ZorvicHttpState& ZorvicHttpState::Body(std::vector<uint8_t> bodyRaw) {
    requestBody = std::move(bodyRaw);
    return *this;
}

ZorvicHttpState& ZorvicHttpState::Complete() {
    if (onComplete) onComplete();
    return *this;
}

ZorvicHttpState& ZorvicHttpState::Send() {
    // Sending the same request twice at once would answer its one response twice.
    if (runner) {
        platform::Log::Error("this state already have a runner to send");
        return *this;
    }
    // shared_from_this needs a request owned by a shared_ptr, as Create makes it; on any other it
    // throws. The runner shares that ownership, so the caller may let go of the request after
    // Send.
    runner = ZorvicHttp::Add(shared_from_this());
    return *this;
}
