#pragma once

#include <condition_variable>
#include <mutex>

namespace platform::test {

// Holds a thread (the file writer's, in a test) until another opens it.
class Gate {
public:
    void Open() {
        std::lock_guard lock(m_mutex);
        m_open = true;
        m_opened.notify_all();
    }
    void Wait() {
        std::unique_lock lock(m_mutex);
        m_opened.wait(lock, [this] { return m_open; });
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_opened;
    bool m_open{false};
};

}  // namespace platform::test
