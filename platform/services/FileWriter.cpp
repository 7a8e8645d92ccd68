/*
 * Writes files on one background thread, which Queue starts when none is running, also after a
 * Stop. Jobs wait under m_mutex, at most one per path, and Run takes them in order and writes with
 * the lock released. m_waiting and m_running together tell the waiting calls when a path is
 * finished. A failure stays in m_failed until a later write of that path succeeds, Queue reports
 * it or Stop clears it.
 */
#include "platform/services/FileWriter.h"

#include <algorithm>
#include <utility>

namespace platform {

FileWriter::FileWriter(WriteFile write) : m_write(write) {}

FileWriter::~FileWriter() {
    Stop();
}

// False tells of an earlier failed write of this path, and only once; the new job is queued either
// way.
bool FileWriter::Queue(const std::string& path, Produce produce, int mode) {
    std::lock_guard lock(m_mutex);
    bool reported = m_failed.erase(path) > 0;
    auto waiting =
        std::find_if(m_waiting.begin(), m_waiting.end(), [&](const Job& job) { return job.path == path; });
    if (waiting != m_waiting.end()) {
        // The newer content takes over the old job's place in the queue. The old content is handed
        // to the writer thread, so the caller does not pay for destroying it.
        m_replaced.push_back(std::move(waiting->produce));
        waiting->produce = std::move(produce);
        waiting->mode = mode;
    } else {
        m_waiting.push_back({path, std::move(produce), mode});
    }
    if (!m_thread.joinable()) {
        m_stopping = false;
        m_thread = std::thread([this] { Run(); });
    }
    m_wake.notify_one();
    return !reported;
}

// Reads shared state, so the caller must hold m_mutex.
bool FileWriter::Holds(const std::string& path) const {
    return m_running == path ||
           std::any_of(m_waiting.begin(), m_waiting.end(), [&](const Job& job) { return job.path == path; });
}

void FileWriter::Wait(const std::string& path) {
    // A wait on the writer thread could never end, since m_running is cleared only after the write
    // returns.
    if (IsWriterThread()) return;
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return !Holds(path); });
}

bool FileWriter::WaitAll() {
    if (IsWriterThread()) return true;
    std::unique_lock lock(m_mutex);
    m_done.wait(lock, [&] { return m_waiting.empty() && m_running.empty(); });
    return m_failed.empty();
}

void FileWriter::Drop() {
    // Declared outside the locked block so that the dropped contents are destroyed after the mutex
    // is released. A write already running is waited for, not cancelled.
    std::deque<Job> dropped;
    {
        std::unique_lock lock(m_mutex);
        dropped.swap(m_waiting);
        m_done.wait(lock, [&] { return m_running.empty(); });
    }
}

bool FileWriter::Stop() {
    // Queued jobs are finished first, and the result is taken before m_failed is cleared.
    bool ok = WaitAll();
    {
        std::lock_guard lock(m_mutex);
        m_stopping = true;
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
    m_thread = std::thread();
    m_failed.clear();
    return ok;
}

void FileWriter::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [&] { return m_stopping || !m_waiting.empty() || !m_replaced.empty(); });
        std::vector<Produce> replaced;
        replaced.swap(m_replaced);
        if (!m_waiting.empty()) {
            Job job = std::move(m_waiting.front());
            m_waiting.pop_front();
            m_running = job.path;
            lock.unlock();
            replaced.clear();
            bool written = m_write(job.path, job.produce, job.mode);
            lock.lock();
            // A later write that lands makes up for an earlier one that failed: the file is whole.
            if (written)
                m_failed.erase(m_running);
            else
                m_failed.insert(m_running);
            // Cleared only after the outcome is recorded, so WaitAll cannot miss a failure.
            m_running.clear();
            m_done.notify_all();
            // The content is let go here, on this thread, once nobody waits for it any more.
            lock.unlock();
            job = {};
            lock.lock();
        } else if (!replaced.empty()) {
            lock.unlock();
            replaced.clear();
            lock.lock();
        } else if (m_stopping) {
            return;
        }
    }
}

}  // namespace platform
