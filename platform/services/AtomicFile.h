#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

// The one way stores reach the disk: a crash or a full disk mid-write never leaves a torn file.
class AtomicFile {
public:
    // Writes to a temporary file in the same folder, closes it and renames it over
    // `path`. Creates missing parent folders. On failure the old file is left as it was.
    static bool Write(const std::string& path, std::string_view bytes);
    static bool Write(const std::string& path, const std::vector<uint8_t>& bytes);
    // The same, with the bytes handed over in pieces by `produce` as it makes them, so that a large
    // file never sits whole in memory. `produce` gets a sink for each piece and returns false when
    // it failed (or a piece was refused), which leaves the old file as it was.
    using Sink = std::function<bool(std::string_view)>;
    static bool Write(const std::string& path, const std::function<bool(const Sink&)>& produce);
    // The same, readable by the owner alone: for sessions and secrets.
    static bool WritePrivate(const std::string& path, std::string_view bytes);

    // --- writes off the calling thread ----------------------------------------------------------
    // Whether Queue writes on the writer thread (the application turns this on) or at once, as
    // Write does (the default, for tests and tools). Turning it off waits for every queued write.
    // The runtime's end waits for them too and turns it off.
    static void SetBackground(bool on);
    static bool background();
    // Write on the writer thread: `produce` runs there and must own everything it reads. A write of
    // the same file that is still waiting is replaced, so only the newest content is written.
    // True when queued. False (logged) when writes are refused, or when the last write of this file
    // failed: this write is queued all the same and carries the content again.
    static bool Queue(const std::string& path, std::function<bool(const Sink&)> produce);
    // Until every queued write is done; false when the last write of some file failed.
    static bool Flush();
    // Until no write of `path` is queued or running. Every read, move and write here waits so
    // (never call it from a WorkerPool job: the writer thread may need the pool).
    static void WaitFor(const std::string& path);

    // For the user's data wipe, before it deletes the files: queued writes are dropped, the one
    // running is waited for, and every later write fails (logged) until the runtime ends, so
    // nothing still running (a clock, a pending save) brings any of it back.
    static void RefuseWrites();
    static bool WritesRefused();

    // The whole file; std::nullopt when it does not exist or cannot be read (a missing file is not
    // logged, a read error is).
    static std::optional<std::string> Read(const std::string& path);

    // Removes the temporary files that writes of `path` left when they were killed before their
    // rename: those of this process (none is being written while its owner reads the file) and
    // those of processes that no longer run. Returns how many were removed.
    static int RemoveStaleTemporaries(const std::string& path);

    // Moves a file that cannot be read as a store out of the way ("<path>.bad-<yyyyMMddHHmmss>",
    // local clock) so its owner can start afresh without destroying it. Logs an error; returns the
    // new path.
    static std::optional<std::string> MoveAside(const std::string& path);

private:
    static bool WriteWithMode(const std::string& path, const std::function<bool(const Sink&)>& produce,
                              int mode);
};

}  // namespace platform
