/*
 * Queues callbacks from any thread under a mutex and runs them, in posting order, on whichever
 * thread calls Drain.
 */
#include "platform/core/MainThread.h"

#include <mutex>
#include <thread>
#include <vector>

namespace platform {
namespace {

struct Queue {
    std::mutex mutex;
    std::vector<std::function<void()>> work;
    // Until Adopt is called, the main thread is the one that first touched the queue.
    std::thread::id main{std::this_thread::get_id()};
};

Queue& Get() {
    static Queue q;
    return q;
}

}  // namespace

void MainThread::Post(std::function<void()> work) {
    auto& q = Get();
    std::lock_guard lock(q.mutex);
    q.work.push_back(std::move(work));
}

int MainThread::Drain() {
    auto& q = Get();
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard lock(q.mutex);
        // Swapping lets jobs post without deadlock; what they post waits for the next Drain.
        batch.swap(q.work);
    }
    for (auto& w : batch) w();
    return static_cast<int>(batch.size());
}

bool MainThread::IsMainThread() {
    return std::this_thread::get_id() == Get().main;
}

void MainThread::Adopt() {
    auto& q = Get();
    std::lock_guard lock(q.mutex);
    q.main = std::this_thread::get_id();
}

}  // namespace platform
