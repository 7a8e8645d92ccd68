#pragma once

#include <condition_variable>
#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace platform::test {

// A one-thread HTTP/1.1 server on 127.0.0.1 at a free port, answering one connection at a time.
class LoopbackServer {
public:
    struct Request {
        std::string method;
        std::string target;
        // Names in lower case.
        std::map<std::string, std::string> headers;
        std::string body;
    };
    struct Reply {
        int status{200};
        std::string body;
        // Never answers; holds the connection until the client gives up or the server stops.
        bool hang{false};
    };
    using Handler = std::function<Reply(const Request&)>;

    explicit LoopbackServer(Handler handler);
    ~LoopbackServer();
    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    int port() const { return m_port; }
    std::string Url(const std::string& target) const;
    std::vector<Request> requests();
    // Blocks until `count` requests arrived (or a few seconds passed); whether they did.
    bool WaitForRequests(size_t count);

    // A port that nobody listens on.
    static int ClosedPort();

private:
    void Serve();
    void Handle(int connection);
    bool WaitReadable(int fd);

    Handler m_handler;
    int m_listener{-1};
    int m_wake[2]{-1, -1};
    int m_port{0};
    std::mutex m_mutex;
    std::condition_variable m_arrived;
    std::vector<Request> m_requests;
    std::thread m_thread;
};

}  // namespace platform::test
