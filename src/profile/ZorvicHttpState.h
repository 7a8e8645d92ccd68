#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/Ref.h"
#include "profile/ZorvicHttpMethod.h"
#include "profile/ZorvicHttpResponse.h"

class ZorvicHttpStateRunner;

// One request of the server client, described with chained setters and sent by a runner of its
// own:
//   ZorvicHttp::Create(url, ZorvicHttpMethod::POST)->Header("Content-Type", "application/json")
//       .Body(bytes).OnResponse<ZorvicServerResponse>(onAnswer).Send();
class ZorvicHttpState : public std::enable_shared_from_this<ZorvicHttpState> {
public:
    static constexpr double DefaultHttpTimeOut{8};

    using Headers = std::vector<std::pair<std::string, std::string>>;

    double Timeout{DefaultHttpTimeOut};
    std::string requestURL;
    ZorvicHttpMethod method{ZorvicHttpMethod::GET};
    // In the order first set.
    Headers requestHeader;
    std::vector<uint8_t> requestBody;
    // Copied to the response; nothing here enciphers.
    bool IsEncrypt{false};
    std::shared_ptr<ZorvicHttpResponse> response;
    std::function<void()> onComplete;
    platform::Ref<ZorvicHttpStateRunner> runner;

    ZorvicHttpState& Url(std::string url);
    ZorvicHttpState& Method(ZorvicHttpMethod m);
    // Replaces the value of a header already set.
    ZorvicHttpState& Header(const std::string& key, const std::string& val);
    ZorvicHttpState& Body(std::vector<uint8_t> bodyRaw);
    // The answer arrives as a T (ZorvicHttpResponse or one derived from it).
    template <class T>
    ZorvicHttpState& OnResponse(std::function<void(T&)> callback) {
        static_assert(std::is_base_of_v<ZorvicHttpResponse, T>);
        auto typed = std::make_shared<T>();
        typed->isEncrypt = IsEncrypt;
        response = typed;
        onComplete = [typed, callback = std::move(callback)] {
            if (callback) callback(*typed);
        };
        return *this;
    }
    ZorvicHttpState& Complete();
    // Hands the request to a new runner; while one sends it, a second Send is refused (logged).
    ZorvicHttpState& Send();

    // The text form: the address.
    const std::string& ToString() const { return requestURL; }
};
