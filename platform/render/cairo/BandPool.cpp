/*
 * Runs numbered jobs from 0 to count - 1 on a few waiting threads together with the calling
 * thread. Run publishes the job under the mutex and raises the generation; woken threads and the
 * caller then take indexes from one shared counter in Drain. Run returns only after each thread
 * that joined has left.
 */
#include "platform/render/cairo/BandPool.h"

#include <algorithm>

namespace platform {

BandPool& BandPool::Shared() {
    // The caller drains too, so one thread fewer is made: 8 cores give 7, and an unknown count of
    // 0 gives none.
    static BandPool pool(static_cast<int>(std::clamp(std::thread::hardware_concurrency(), 1u, 8u)) - 1);
    return pool;
}

BandPool::BandPool(int threads) {
    for (int i = 0; i < threads; ++i) m_threads.emplace_back([this] { Work(); });
}

BandPool::~BandPool() {
    {
        std::lock_guard lock(m_mutex);
        m_stop = true;
    }
    m_wake.notify_all();
    for (auto& t : m_threads) t.join();
}

void BandPool::Run(int count, int parallelism, const std::function<void(int)>& job) {
    if (count <= 0) return;
    std::lock_guard run(m_runMutex);
    int helpers = std::min({parallelism - 1, count - 1, threadCount()});
    if (helpers <= 0) {
        for (int i = 0; i < count; ++i) job(i);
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
    m_done.wait(lock, [this] { return m_busy == 0; });
    m_job = nullptr;
}

void BandPool::Drain() {
    for (int i = m_next++; i < m_count; i = m_next++) (*m_job)(i);
}

void BandPool::Work() {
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
