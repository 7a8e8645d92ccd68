#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace platform {

// Threads for work cut into independent jobs: drawing replayed in horizontal bands, pictures
// decoded and encoded. The calling thread takes part, so a pool of n threads runs n + 1 jobs at
// once. A job that starts another Run does all of that one itself.
class WorkerPool {
public:
    // Made on first use with one thread fewer than the machine's cores, so that the caller makes
    // up the last one.
    static WorkerPool& Shared();

    explicit WorkerPool(int threads);
    ~WorkerPool();
    WorkerPool(const WorkerPool&) = delete;
    WorkerPool& operator=(const WorkerPool&) = delete;

    int threadCount() const { return static_cast<int>(m_threads.size()); }
    // Calls job(0) … job(count - 1), each once, spread over the pool; returns when all are done.
    // `parallelism` caps how many threads (the caller included) work on it.
    void Run(int count, int parallelism, const std::function<void(int)>& job);

private:
    void Work();
    void Drain();

    std::vector<std::thread> m_threads;
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    std::mutex m_runMutex;  // one Run at a time
    const std::function<void(int)>* m_job{nullptr};
    int m_count{0};
    int m_helpers{0};  // how many pool threads may still join this run
    std::atomic<int> m_next{0};
    int m_busy{0};
    uint64_t m_generation{0};
    bool m_stop{false};
};

}  // namespace platform
