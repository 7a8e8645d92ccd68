#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "platform/services/HttpRequest.h"
#include "platform/services/HttpResponse.h"
#include "platform/services/MainThreadDelivery.h"

namespace platform {

class Runtime;

// Web requests on a worker thread. Every completion runs on the main thread, during a later
// frame's main-thread queue; none runs after the service is gone. TLS certificates and host names
// are checked; redirects are followed, but never from https to plain http.
class Http {
public:
    using Completion = std::function<void(const HttpResponse&)>;
    using Headers = std::vector<std::pair<std::string, std::string>>;

    static Http& Get();

    explicit Http(Runtime&);
    // Abandons transfers in flight; their completions never run.
    ~Http();
    Http(const Http&) = delete;
    Http& operator=(const Http&) = delete;

    void Send(HttpRequest request, Completion done);
    void SendGet(std::string url, Headers headers, double timeoutSeconds, Completion done);
    void SendPost(std::string url, std::string body, Headers headers, double timeoutSeconds, Completion done);

private:
    struct Pending {
        HttpRequest request;
        Completion done;
    };

    void Run();

    std::mutex m_mutex;
    std::vector<Pending> m_queue;
    bool m_stopping{false};
    void* m_multi{nullptr};
    std::thread m_worker;
    MainThreadDelivery m_delivery;
};

}  // namespace platform
