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

    // After the user's data was wiped: every later write fails (logged) until the runtime ends, so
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
