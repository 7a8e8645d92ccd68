#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace platform {

// The one thread that writes the files AtomicFile::Queue hands over, oldest first. A write that
// is still waiting is replaced by a newer one of the same file, so only the newest content is
// written. The thread never waits for anyone: callers wait for it.
class FileWriter {
public:
    using Sink = std::function<bool(std::string_view)>;
    using Produce = std::function<bool(const Sink&)>;
    // How a job reaches the disk (AtomicFile's write, without waiting for this writer).
    using WriteFile = bool (*)(const std::string& path, const Produce& produce, int mode);

    explicit FileWriter(WriteFile write);
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // False when the last write of `path` failed (this one is queued all the same, and the
    // failure is forgotten: this write carries the content again).
    bool Queue(const std::string& path, Produce produce, int mode);
    // Until no write of `path` waits or runs. Returns at once on the writer thread itself.
    void Wait(const std::string& path);
    // Until every queued write is done; false when the last write of some file failed.
    bool WaitAll();
    // Drops the waiting writes and waits for the one running.
    void Drop();
    // WaitAll, then ends the thread (a later Queue starts it again) and forgets the failures; the
    // result is WaitAll's.
    bool Stop();

private:
    struct Job {
        std::string path;
        Produce produce;
        int mode{0};
    };

    void Run();
    bool IsWriterThread() const { return std::this_thread::get_id() == m_thread.get_id(); }
    bool Holds(const std::string& path) const;

    WriteFile m_write{nullptr};
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_done;
    // Oldest first, at most one a file.
    std::deque<Job> m_waiting;
    // The file being written; empty when none is.
    std::string m_running;
    // Files whose last write failed and that were not queued again since.
    std::set<std::string> m_failed;
    // Replaced contents let go on the writer thread: a large store's copy is not cheap to free.
    std::vector<Produce> m_replaced;
    bool m_stopping{false};
    std::thread m_thread;
};

}  // namespace platform
