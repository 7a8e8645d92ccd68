/*
 * Replaces files whole: the content goes to a temporary sibling, which is then renamed over the
 * target. Direct writes pass through WriteWithMode, queued ones through the FileWriter's thread,
 * and both end in WriteFile. Two process-wide flags steer this: one sends Queue to the writer
 * thread, the other refuses writes until the runtime's reset. Read, MoveAside and
 * RemoveStaleTemporaries first wait for queued writes of their path, so that they work on its
 * newest content.
 */
#include "platform/services/AtomicFile.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <optional>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/FileStamp.h"
#include "platform/services/FileWriter.h"

namespace platform {
namespace {

namespace fs = std::filesystem;

// Call it straight after the failing call, since later library calls may overwrite errno.
std::string ErrnoText() {
    return std::strerror(errno);
}

// write may take only part of the bytes, so the loop goes on from where it stopped; a signal's
// interruption is retried. On failure errno tells the caller why.
bool WriteAll(int fd, std::string_view bytes) {
    size_t done = 0;
    while (done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        done += static_cast<size_t>(n);
    }
    return true;
}

constexpr std::string_view kTemporaryMark{".tmp-"};

// For "save.json" in process 512 the first name is "save.json.tmp-512-0". The process id keeps
// processes apart, the counter keeps threads and repeated writes apart. RemoveStaleTemporaries
// parses this form, so change both together.
std::string TemporaryName(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    return path + std::string(kTemporaryMark) + std::to_string(::getpid()) + "-" + std::to_string(counter++);
}

// The writer's process id in a temporary name's tail "<pid>-<n>", or nothing for another name.
std::optional<pid_t> TemporaryWriter(std::string_view tail) {
    // from_chars stops quietly at the first character that is no digit, so the end is checked too:
    // "512-0" yields 512, while "512-0x" and "-0" yield nothing.
    auto whole = [](std::string_view digits, auto& value) {
        auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        return !digits.empty() && error == std::errc{} && end == digits.data() + digits.size();
    };
    size_t dash = tail.find('-');
    pid_t pid = 0;
    unsigned long long n = 0;
    if (dash == std::string_view::npos || !whole(tail.substr(0, dash), pid) ||
        !whole(tail.substr(dash + 1), n))
        return std::nullopt;
    return pid;
}

// Signal 0 delivers nothing and only checks the process. EPERM means that it exists but may not be
// signalled by this user.
bool ProcessRuns(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// Process-wide, as the files are: once the user's data is wiped nothing may write it back.
std::atomic<bool> writesRefused{false};
std::atomic<bool> writeInBackground{false};

// The write itself: the writer thread runs it without waiting for itself.
bool WriteFile(const std::string& path, const FileWriter::Produce& produce, int mode);

// Made on first use and never destroyed: static destruction may not wait for a thread.
FileWriter& Writer() {
    static FileWriter* writer = new FileWriter(&WriteFile);
    return *writer;
}

// The runtime's end is the application's end: everything queued reaches the disk first.
const bool resetRegistered = Runtime::AddReset([] {
    // The writer stops before the refusal is lifted; the other way round, a write still waiting
    // could bring back wiped data.
    AtomicFile::SetBackground(false);
    writesRefused = false;
});

bool WriteFile(const std::string& path, const FileWriter::Produce& produce, int mode) {
    // Checked here as well as in Queue, because a write may have been queued before the refusal
    // began.
    if (writesRefused) {
        Log::Info("AtomicFile: writing is over for this run, " + path + " is not written");
        return false;
    }
    fs::path target(path);
    std::error_code ec;
    if (target.has_parent_path()) {
        fs::create_directories(target.parent_path(), ec);
        if (ec) {
            Log::Error("AtomicFile: cannot create folder for " + path + ": " + ec.message());
            return false;
        }
    }
    std::string temporary = TemporaryName(path);
    // O_EXCL fails rather than reuse an existing file. The mode applies from creation, so private
    // content is at no moment readable by others.
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) {
        Log::Error("AtomicFile: cannot create " + temporary + ": " + ErrnoText());
        return false;
    }
    // No fsync: stores are written at every change, and the rename alone keeps a crashing app
    // from ever leaving a torn file (the file system orders replace-by-rename).
    bool written = true;
    std::string error;
    // After one failed piece the sink refuses all later ones, which keeps the first error text and
    // avoids writing with a gap. The extra test of written catches a produce that ignores the
    // refusal and returns true.
    bool ok = produce([&](std::string_view piece) {
                  if (written && !WriteAll(fd, piece)) {
                      written = false;
                      error = ErrnoText();
                  }
                  return written;
              }) &&
              written;
    if (!ok && error.empty()) error = "the content could not be made";
    // close can report a write error that was held back, so it must come before the rename. An
    // earlier error keeps its own text.
    if (::close(fd) != 0 && ok) {
        ok = false;
        error = ErrnoText();
    }
    // The temporary lies in the target's folder, hence on the same file system, where rename
    // replaces the old file in one step.
    if (ok && std::rename(temporary.c_str(), path.c_str()) != 0) {
        ok = false;
        error = ErrnoText();
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        Log::Error("AtomicFile: cannot write " + path + ": " + error);
        return false;
    }
    return true;
}

}  // namespace

// The lambda holds only a view of the bytes. That is enough because WriteWithMode finishes the
// write before it returns; Queue could not take such a lambda.
bool AtomicFile::Write(const std::string& path, std::string_view bytes) {
    return WriteWithMode(
        path, [bytes](const Sink& sink) { return sink(bytes); }, 0644);
}

bool AtomicFile::Write(const std::string& path, const std::function<bool(const Sink&)>& produce) {
    return WriteWithMode(path, produce, 0644);
}

bool AtomicFile::WritePrivate(const std::string& path, std::string_view bytes) {
    return WriteWithMode(
        path, [bytes](const Sink& sink) { return sink(bytes); }, 0600);
}

bool AtomicFile::WriteWithMode(const std::string& path, const std::function<bool(const Sink&)>& produce,
                               int mode) {
    // A queued older content must not land over this one.
    WaitFor(path);
    return WriteFile(path, produce, mode);
}

void AtomicFile::SetBackground(bool on) {
    (void)resetRegistered;
    // The flag drops only after Stop returns, so until then WaitFor and Flush on other threads
    // still ask the writer.
    if (!on && writeInBackground) Writer().Stop();
    writeInBackground = on;
}

bool AtomicFile::background() {
    return writeInBackground;
}

bool AtomicFile::Queue(const std::string& path, std::function<bool(const Sink&)> produce) {
    // Without the writer thread the result is that of the write itself, not of queueing it.
    if (!writeInBackground) return WriteWithMode(path, produce, 0644);
    if (writesRefused) {
        Log::Info("AtomicFile: writing is over for this run, " + path + " is not written");
        return false;
    }
    if (Writer().Queue(path, std::move(produce), 0644)) return true;
    Log::Error("AtomicFile: the last write of " + path + " failed; it is written again");
    return false;
}

bool AtomicFile::Flush() {
    return !writeInBackground || Writer().WaitAll();
}

void AtomicFile::WaitFor(const std::string& path) {
    if (writeInBackground) Writer().Wait(path);
}

void AtomicFile::RefuseWrites() {
    // The flag is set before the queue is dropped, so a write that slips in after Drop is still
    // refused by WriteFile.
    writesRefused = true;
    if (writeInBackground) Writer().Drop();
}

bool AtomicFile::WritesRefused() {
    return writesRefused;
}

bool AtomicFile::Write(const std::string& path, const std::vector<uint8_t>& bytes) {
    return Write(path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

std::optional<std::string> AtomicFile::Read(const std::string& path) {
    WaitFor(path);
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        if (errno != ENOENT) Log::Error("AtomicFile: cannot open " + path + ": " + ErrnoText());
        return std::nullopt;
    }
    // Read straight into a text of the file's size (one more byte shows it did not grow meanwhile).
    struct stat info {};
    // A failed fstat or a reported size of 0 counts as unknown; the loop below then grows the
    // buffer as needed.
    size_t expected = ::fstat(fd, &info) == 0 && info.st_size > 0 ? static_cast<size_t>(info.st_size) : 0;
    // For a 100-byte file the buffer has 101 bytes: the first read fills 100, the second returns 0
    // and ends the loop without growing it.
    std::string bytes(expected + 1, '\0');
    size_t used = 0;
    for (;;) {
        // The buffer must have room before each read, since a read of 0 bytes returns 0 and would
        // look like the end of the file. A full 101 bytes grow to 16586.
        if (used == bytes.size()) bytes.resize(bytes.size() * 2 + 16384);
        ssize_t n = ::read(fd, bytes.data() + used, bytes.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            Log::Error("AtomicFile: cannot read " + path + ": " + ErrnoText());
            ::close(fd);
            return std::nullopt;
        }
        if (n == 0) break;
        used += static_cast<size_t>(n);
    }
    ::close(fd);
    bytes.resize(used);
    return bytes;
}

int AtomicFile::RemoveStaleTemporaries(const std::string& path) {
    // A queued write's temporary is this process's too, and alive.
    WaitFor(path);
    fs::path target(path);
    fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    const std::string prefix = target.filename().string() + std::string(kTemporaryMark);
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    // A folder that is missing or cannot be listed counts as having nothing to remove.
    if (ec) return 0;
    int removed = 0;
    for (const auto& entry : it) {
        std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix)) continue;
        auto writer = TemporaryWriter(std::string_view(name).substr(prefix.size()));
        // Names that do not end in "<pid>-<n>" are left alone, and so are those whose id belongs
        // to another running process.
        if (!writer || (*writer != ::getpid() && ProcessRuns(*writer))) continue;
        if (fs::remove(entry.path(), ec)) {
            ++removed;
            Log::Info("AtomicFile: removed " + entry.path().string() +
                      ", left by a write that never finished");
        }
    }
    return removed;
}

std::optional<std::string> AtomicFile::MoveAside(const std::string& path) {
    WaitFor(path);
    std::string base = path + ".bad-" + FileStamp::Now();
    // A second damaged copy within the same second must not replace the first.
    std::string aside = base;
    std::error_code ec;
    // Later copies get "-2", "-3" and so on. An error from exists reads as "not there" and ends
    // the search.
    for (int n = 2; fs::exists(aside, ec); ++n) aside = base + "-" + std::to_string(n);
    if (std::rename(path.c_str(), aside.c_str()) != 0) {
        Log::Error("AtomicFile: cannot move " + path + " aside: " + ErrnoText());
        return std::nullopt;
    }
    Log::Error("AtomicFile: " + path + " is damaged; kept as " + aside);
    return aside;
}

}  // namespace platform
