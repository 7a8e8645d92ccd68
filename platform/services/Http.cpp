/*
 * Carries web requests over libcurl's multi interface on one worker thread. Send queues a request,
 * starts the worker on first use and wakes it; Run takes the queue, sets up an easy handle for
 * each request, drives the transfers together and posts their outcomes through m_delivery. The
 * queue and the stop flag are shared under m_mutex, while the transfers belong to the worker
 * alone. The destructor must join the worker before it frees the multi handle.
 */
#include "platform/services/Http.h"

#include <curl/curl.h>

#include <cctype>
#include <cmath>
#include <list>
#include <string_view>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

// One request in flight. libcurl holds pointers to this object, its error buffer and the request
// body, so it must stay at one address while the easy handle lives; Run keeps it in a std::list
// for that.
struct Transfer {
    CURL* easy{nullptr};
    curl_slist* headers{nullptr};
    HttpRequest request;
    Http::Completion done;
    std::string answer;
    bool tooLong{false};
    char error[CURL_ERROR_SIZE]{};
};

// libcurl calls this for each piece of the body. With a limit of 100 and 90 bytes collected, a
// piece of 10 is kept and one of 11 ends the transfer; tooLong lets Finish tell this from other
// write errors.
size_t Collect(char* data, size_t size, size_t count, void* user) {
    auto& t = *static_cast<Transfer*>(user);
    size_t bytes = size * count;
    if (t.answer.size() + bytes > t.request.maxAnswerBytes) {
        t.tooLong = true;
        return 0;  // stops the transfer with a write error
    }
    t.answer.append(data, bytes);
    return bytes;
}

const char* MethodName(HttpMethod method) {
    switch (method) {
        case HttpMethod::Get:
            return "GET";
        case HttpMethod::Post:
            return "POST";
        case HttpMethod::Put:
            return "PUT";
        case HttpMethod::Delete:
            return "DELETE";
    }
    return "GET";
}

bool StartsWithHttps(std::string_view url) {
    constexpr std::string_view scheme{"https://"};
    if (url.size() < scheme.size()) return false;
    for (size_t i = 0; i < scheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != scheme[i]) return false;
    return true;
}

// Addresses may carry keys in their query; the log gets the address without it.
std::string ForLog(const HttpRequest& request) {
    // Without a match find_first_of gives npos, and substr keeps the whole address.
    std::string where = request.url.substr(0, request.url.find_first_of("?#"));
    return std::string(MethodName(request.method)) + " " + where;
}

bool Prepare(Transfer& t) {
    t.easy = curl_easy_init();
    if (!t.easy) return false;
    CURL* e = t.easy;
    curl_easy_setopt(e, CURLOPT_URL, t.request.url.c_str());
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // What was asked over TLS is never answered in the clear.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, StartsWithHttps(t.request.url) ? "https" : "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, 5L);
    // Signals and threads do not mix; time-outs work without them.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, Collect);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.error);
    curl_easy_setopt(e, CURLOPT_PRIVATE, &t);
    if (t.request.timeoutSeconds > 0) {
        // libcurl reads 0 ms as no time-out, so 0.0004 s, which rounds to 0, is raised to 1 ms.
        long ms = std::max(1L, std::lround(t.request.timeoutSeconds * 1000));
        curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, ms);
    }
    if (t.request.method == HttpMethod::Post || t.request.method == HttpMethod::Put) {
        curl_easy_setopt(e, CURLOPT_POST, 1L);
        // libcurl does not copy the body, only points to it. The explicit size lets it contain
        // zero bytes.
        curl_easy_setopt(e, CURLOPT_POSTFIELDS, t.request.body.data());
        curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(t.request.body.size()));
    }
    // PUT is a POST under another name, so it sends its body the same way; DELETE renames the
    // default GET.
    if (t.request.method == HttpMethod::Put || t.request.method == HttpMethod::Delete)
        curl_easy_setopt(e, CURLOPT_CUSTOMREQUEST, MethodName(t.request.method));
    for (auto& [name, value] : t.request.headers) {
        std::string line = name + ": " + value;
        if (value.empty()) line = name + ";";  // how curl sends a header with no value
        // On failure the append returns null and leaves the old list intact; assigning that null
        // would lose the headers gathered so far.
        if (curl_slist* grown = curl_slist_append(t.headers, line.c_str())) t.headers = grown;
    }
    // An empty "Expect:" stops curl waiting for "100 Continue" before larger bodies.
    if (curl_slist* grown = curl_slist_append(t.headers, "Expect:")) t.headers = grown;
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    return true;
}

// The order of the checks matters: an over-long answer also ends with an error code, so tooLong is
// tested before the general case. A status of 400 or more counts only after a complete transfer,
// and its body is kept for the caller.
HttpResponse Finish(Transfer& t, CURLcode code) {
    HttpResponse r;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &r.status);
    r.body = std::move(t.answer);
    if (code == CURLE_OPERATION_TIMEDOUT) {
        r.error = HttpError::Timeout;
        r.errorText = "timed out";
    } else if (t.tooLong) {
        r.error = HttpError::Connection;
        r.errorText = "the answer is longer than " + std::to_string(t.request.maxAnswerBytes) + " bytes";
        r.body.clear();
    } else if (code != CURLE_OK) {
        r.error = HttpError::Connection;
        r.errorText = t.error[0] ? t.error : curl_easy_strerror(code);
    } else if (r.status >= 400) {
        r.error = HttpError::Status;
        r.errorText = "status " + std::to_string(r.status);
    }
    if (!r.ok()) Log::Warning("Http: " + ForLog(t.request) + " failed: " + r.errorText);
    return r;
}

void Deliver(const MainThreadDelivery& delivery, Http::Completion done, HttpResponse r) {
    delivery.Post([done = std::move(done), r = std::move(r)] {
        if (done) done(r);
    });
}

void DeliverFailure(const MainThreadDelivery& delivery, const HttpRequest& request, Http::Completion done) {
    HttpResponse r{0, "", HttpError::Connection, "cannot start the request"};
    Log::Warning("Http: " + ForLog(request) + " failed: " + r.errorText);
    Deliver(delivery, std::move(done), std::move(r));
}

// The easy handle leaves the multi handle before it is cleaned up, and the headers go last because
// the handle refers to them. A null handle is skipped, which covers a failed Prepare.
void Release(Transfer& t, CURLM* multi) {
    if (t.easy) {
        curl_multi_remove_handle(multi, t.easy);
        curl_easy_cleanup(t.easy);
    }
    curl_slist_free_all(t.headers);
}

}  // namespace

Http& Http::Get() {
    return Runtime::Current().Service<Http>();
}

Http::Http(Runtime&) {}

Http::~Http() {
    {
        // The flag is set before the wake-up, so the worker finds it when its poll returns.
        std::lock_guard lock(m_mutex);
        m_stopping = true;
        if (m_multi) curl_multi_wakeup(m_multi);
    }
    if (m_worker.joinable()) m_worker.join();
    if (m_multi) curl_multi_cleanup(m_multi);
}

void Http::Send(HttpRequest request, Completion done) {
    // Held throughout, so concurrent calls create one multi handle and one worker between them.
    std::lock_guard lock(m_mutex);
    if (!m_multi) {
        static std::once_flag once;
        std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
        m_multi = curl_multi_init();
        if (!m_multi) {
            DeliverFailure(m_delivery, request, std::move(done));
            return;
        }
    }
    m_queue.push_back({std::move(request), std::move(done)});
    if (!m_worker.joinable()) m_worker = std::thread([this] { Run(); });
    curl_multi_wakeup(m_multi);
}

void Http::SendGet(std::string url, Headers headers, double timeoutSeconds, Completion done) {
    Send({HttpMethod::Get, std::move(url), std::move(headers), "", timeoutSeconds}, std::move(done));
}

void Http::SendPost(std::string url, std::string body, Headers headers, double timeoutSeconds,
                    Completion done) {
    Send({HttpMethod::Post, std::move(url), std::move(headers), std::move(body), timeoutSeconds},
         std::move(done));
}

void Http::Run() {
    // Read without the lock: Send sets it before starting the thread, and it is freed only after
    // the join.
    CURLM* multi = m_multi;
    std::list<Transfer> active;
    for (;;) {
        std::vector<Pending> incoming;
        {
            std::lock_guard lock(m_mutex);
            if (m_stopping) break;
            incoming.swap(m_queue);
        }
        for (auto& p : incoming) {
            // Placed in the list before Prepare, which hands its address to libcurl.
            Transfer& t = active.emplace_back();
            t.request = std::move(p.request);
            t.done = std::move(p.done);
            if (!Prepare(t) || curl_multi_add_handle(multi, t.easy) != CURLM_OK) {
                DeliverFailure(m_delivery, t.request, std::move(t.done));
                Release(t, multi);
                active.pop_back();
            }
        }
        int running = 0;
        curl_multi_perform(multi, &running);
        int left = 0;
        while (CURLMsg* msg = curl_multi_info_read(multi, &left)) {
            if (msg->msg != CURLMSG_DONE) continue;
            Transfer* t = nullptr;
            curl_easy_getinfo(msg->easy_handle, CURLINFO_PRIVATE, &t);
            // Finish reads the transfer and its handle, so it has to run before Release.
            Deliver(m_delivery, std::move(t->done), Finish(*t, msg->data.result));
            Release(*t, multi);
            active.remove_if([t](const Transfer& x) { return &x == t; });
        }
        // Sleeps until a socket is ready, a wake-up comes or a second has passed. Without the
        // wake-up a new request could wait that whole second.
        curl_multi_poll(multi, nullptr, 0, 1000, nullptr);
    }
    // Reached only when stopping: unfinished transfers are released and their completions dropped.
    for (auto& t : active) Release(t, multi);
}

}  // namespace platform
