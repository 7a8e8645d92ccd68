/*
 * Spreads a counted run of jobs over sleeping threads plus the caller. Run publishes the job under
 * m_mutex and bumps m_generation. Threads woken in Work then join the caller in Drain, where
 * m_next hands out each index once. Run returns when m_busy is back to 0.
 */
#include "platform/core/WorkerPool.h"

#include <algorithm>

namespace platform {

WorkerPool& WorkerPool::Shared() {
    static WorkerPool pool(static_cast<int>(std::max(std::thread::hardware_concurrency(), 1u)) - 1);
    return pool;
}

WorkerPool::WorkerPool(int threads) {
    for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { Work(); });
}

WorkerPool::~WorkerPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (auto& t : m_threads) t.join();
}

namespace {

// Set while a thread works on a run: a job that starts another run does that one itself.
thread_local bool t_working = false;

}  // namespace

void WorkerPool::Run(int count, int parallelism, const std::function<void(int)>& job) {
    if (count <= 0) return;
    // Checked before m_runMutex is taken: a job calling Run again would otherwise wait for a lock
    // that its own outer run holds.
    if (t_working) {
        for (int i = 0; i < count; ++i) job(i);
        return;
    }
    std::lock_guard run(m_runMutex);
    t_working = true;
    // With parallelism 4, count 3 and 7 threads this gives min(3, 2, 7) = 2 helpers; the caller
    // does the rest.
    int helpers = std::min({parallelism - 1, count - 1, threadCount()});
    if (helpers <= 0) {
        for (int i = 0; i < count; ++i) job(i);
        t_working = false;
        return;
    }
    {
        std::lock_guard lock(m_mutex);
        m_job = &job;
        m_count = count;
        m_helpers = helpers;
        m_next = 0;
        ++m_generation;
    }
    m_wake.notify_all();
    Drain();
    std::unique_lock lock(m_mutex);
    // Threads that have not woken yet are not needed any more.
    m_helpers = 0;
    // Helpers read the job through a pointer to the caller's function, so Run must not return
    // while one is busy.
    m_done.wait(lock, [this] { return m_busy == 0; });
    m_job = nullptr;
    t_working = false;
}

void WorkerPool::Drain() {
    for (int i = m_next++; i < m_count; i = m_next++) (*m_job)(i);
}

void WorkerPool::Work() {
    t_working = true;
    uint64_t seen = 0;
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stop || (m_generation != seen && m_helpers > 0); });
        if (m_stop) return;
        // Remembering the generation keeps a thread from joining the same run twice.
        seen = m_generation;
        --m_helpers;
        ++m_busy;
        lock.unlock();
        Drain();
        lock.lock();
        --m_busy;
        if (m_busy == 0) m_done.notify_all();
    }
}

}  // namespace platform
