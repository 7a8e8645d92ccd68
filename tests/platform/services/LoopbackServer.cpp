/*
 * Runs a small HTTP server on a thread of its own, so that tests can talk to a real socket. The
 * thread accepts a connection, reads one request, asks the handler for a reply, records the
 * request, sends the reply and closes before it accepts the next. Waits for a connection or for
 * request bytes poll a wake pipe as well, and the destructor writes to that pipe to end them. The
 * recorded requests are shared with the test's thread under the mutex, while the handler runs on
 * the server's thread without it.
 */
#include "platform/services/LoopbackServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>

namespace platform::test {
namespace {

int BindLoopback(int& port) {
    int fd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 lets the system pick a free port, which is why getsockname has to ask for the number
    // afterwards.
    address.sin_port = 0;
    if (fd < 0 || ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return -1;
    socklen_t size = sizeof address;
    ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &size);
    port = ntohs(address.sin_port);
    return fd;
}

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    return text;
}

}  // namespace

LoopbackServer::LoopbackServer(Handler handler) : m_handler(std::move(handler)) {
    m_listener = BindLoopback(m_port);
    if (m_listener >= 0) ::listen(m_listener, 8);
    if (::pipe(m_wake) != 0) m_wake[0] = m_wake[1] = -1;
    // Started last, because Serve uses the listener and the wake pipe at once.
    m_thread = std::thread([this] { Serve(); });
}

LoopbackServer::~LoopbackServer() {
    // The byte is never read, so the pipe stays readable: it ends a wait inside Handle and then
    // the one in Serve too. The descriptors are closed only after the join, since the thread polls
    // them until then.
    if (m_wake[1] >= 0) (void)!::write(m_wake[1], "x", 1);
    m_thread.join();
    for (int fd : {m_listener, m_wake[0], m_wake[1]})
        if (fd >= 0) ::close(fd);
}

std::string LoopbackServer::Url(const std::string& target) const {
    return "http://127.0.0.1:" + std::to_string(m_port) + target;
}

std::vector<LoopbackServer::Request> LoopbackServer::requests() {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

bool LoopbackServer::WaitForRequests(size_t count) {
    std::unique_lock lock(m_mutex);
    return m_arrived.wait_for(lock, std::chrono::seconds(5), [&] { return m_requests.size() >= count; });
}

int LoopbackServer::ClosedPort() {
    int port = 0;
    int fd = BindLoopback(port);
    if (fd >= 0) ::close(fd);
    return port;
}

// Waits for `fd` or the wake pipe; false when the server is stopping.
bool LoopbackServer::WaitReadable(int fd) {
    pollfd fds[2] = {{fd, POLLIN, 0}, {m_wake[0], POLLIN, 0}};
    if (::poll(fds, 2, -1) <= 0) return false;
    // A stop wins even when `fd` is readable at the same moment.
    return !(fds[1].revents & POLLIN);
}

void LoopbackServer::Serve() {
    while (WaitReadable(m_listener)) {
        int connection = ::accept4(m_listener, nullptr, nullptr, SOCK_CLOEXEC);
        if (connection < 0) continue;
        Handle(connection);
        ::close(connection);
    }
}

void LoopbackServer::Handle(int connection) {
    std::string data;
    char buffer[4096];
    size_t headerEnd = std::string::npos;
    size_t length = 0;
    Request request;
    for (;;) {
        // The 4 is the blank line "\r\n\r\n". With the headers ending at 50 and a Content-Length
        // of 10, 64 bytes must be in.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + length) break;
        if (!WaitReadable(connection)) return;
        ssize_t n = ::read(connection, buffer, sizeof buffer);
        if (n <= 0) return;
        data.append(buffer, static_cast<size_t>(n));
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            size_t lineEnd = data.find("\r\n");
            std::string first = data.substr(0, lineEnd);
            request.method = first.substr(0, first.find(' '));
            // For "GET /items?id=7 HTTP/1.1" the last space is at 15, so the target is the 15 - 3
            // - 1 = 11 characters from position 4.
            request.target =
                first.substr(request.method.size() + 1, first.rfind(' ') - request.method.size() - 1);
            for (size_t at = lineEnd + 2; at < headerEnd;) {
                size_t end = data.find("\r\n", at);
                std::string line = data.substr(at, end - at);
                size_t colon = line.find(':');
                std::string value = line.substr(colon + 1);
                value.erase(0, value.find_first_not_of(' '));
                request.headers[Lower(line.substr(0, colon))] = value;
                at = end + 2;
            }
            if (auto it = request.headers.find("content-length"); it != request.headers.end())
                length = std::stoul(it->second);
        }
    }
    request.body = data.substr(headerEnd + 4, length);
    Reply reply = m_handler(request);
    {
        // Recorded after the handler and before the reply goes out, so a test that holds its
        // answer is sure to find the request in the list.
        std::lock_guard lock(m_mutex);
        m_requests.push_back(request);
    }
    m_arrived.notify_all();
    if (reply.hang) {
        // Returns when the client hangs up (readable at end of stream) or the server stops.
        WaitReadable(connection);
        return;
    }
    std::string answer = "HTTP/1.1 " + std::to_string(reply.status) +
                         " Answer\r\nContent-Type: text/plain\r\nConnection: close\r\nContent-Length: " +
                         std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body;
    for (size_t sent = 0; sent < answer.size();) {
        // A send may take only part of the data, hence the loop. MSG_NOSIGNAL turns a client that
        // hung up into an error return instead of a SIGPIPE, which would end the test process.
        ssize_t n = ::send(connection, answer.data() + sent, answer.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return;
        sent += static_cast<size_t>(n);
    }
}

}  // namespace platform::test
