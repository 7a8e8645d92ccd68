/*
 * Checks that a write replaces a file whole or leaves the old bytes alone, and that a damaged file
 * can be set aside under a name of its own. The fixture gives each test an empty temporary folder
 * and a recording log. Results are often read straight from the folder rather than through
 * AtomicFile, and listing the folder shows whether a temporary copy was left behind. Failures are
 * provoked with a process-wide file size limit, a maker that gives up, or a plain file where a
 * folder is needed.
 */
#include "platform/services/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/services/TempFolder.h"

namespace platform {
namespace {

class AtomicFileTest : public ::testing::Test {
protected:
    // The clock is shared by the whole process, so a time set by one test would otherwise leak
    // into the next.
    void TearDown() override { Clock::UseSystem(); }

    // Runs `write` with files limited to 64 bytes, as on a disk that fills up mid-write.
    template <class Write>
    static bool WithFullDisk(Write write) {
        rlimit saved{};
        EXPECT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
        // Growing a file past the limit raises SIGXFSZ, which by default ends the process.
        // Ignored, it lets the write call fail with an error that the code under test can handle.
        auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
        rlimit small = saved;
        // Only the soft limit goes down. The hard limit stays, because an unprivileged process
        // could not raise it again afterwards.
        small.rlim_cur = 64;
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
        // The result is kept so that the limit and the handler are restored before the caller
        // checks anything: they apply to every file the process writes.
        bool written = write();
        ::setrlimit(RLIMIT_FSIZE, &saved);
        std::signal(SIGXFSZ, previousHandler);
        return written;
    }

    test::TempFolder dir;
    RecordingLog log;
};

TEST_F(AtomicFileTest, WritesReplacesAndLeavesNoTemporaryBehind) {
    std::string path = dir.File("store.json");
    ASSERT_TRUE(AtomicFile::Write(path, std::string_view("first")));
    ASSERT_TRUE(AtomicFile::Write(path, std::string_view("second, longer")));
    EXPECT_EQ(AtomicFile::Read(path), "second, longer");
    EXPECT_EQ(dir.List(), std::vector<std::string>{"store.json"});

    // Zero bytes and line-end characters show that the content is neither cut at a NUL nor
    // translated as text.
    std::vector<uint8_t> binary{0, 255, 10, 13, 0};
    // Neither "deep" nor "deep/er" exists yet, so the write has to create both.
    ASSERT_TRUE(AtomicFile::Write(dir.File("deep/er/blob.bin"), binary));
    EXPECT_EQ(dir.Get("deep/er/blob.bin"), std::string("\0\xff\n\r\0", 5));
}

TEST_F(AtomicFileTest, ReadOfMissingFileIsNothingWithoutAnError) {
    EXPECT_EQ(AtomicFile::Read(dir.File("absent")), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
}

// The disk fills up mid-write: the old store must survive whole and the half-written copy must go.
TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFile) {
    std::string path = dir.File("store.json");
    ASSERT_TRUE(AtomicFile::Write(path, std::string_view("old contents")));

    bool written = WithFullDisk([&] { return AtomicFile::Write(path, std::string(4096, 'x')); });

    EXPECT_FALSE(written);
    EXPECT_EQ(dir.Get("store.json"), "old contents");
    EXPECT_EQ(dir.List(), std::vector<std::string>{"store.json"});
    EXPECT_TRUE(log.Contains(LogLevel::Error, "store.json"));
}

// A file made in pieces: all of them land in order, and a maker that gives up keeps the old file.
TEST_F(AtomicFileTest, PiecesMakeOneFileAndAFailedMakerKeepsTheOldOne) {
    std::string path = dir.File("store.json");
    ASSERT_TRUE(AtomicFile::Write(path, [](const AtomicFile::Sink& sink) {
        // The empty piece must be accepted too: a false from it would end the && chain and fail
        // the whole write.
        return sink("one, ") && sink("") && sink(std::string(100000, 'x')) && sink(", three");
    }));
    EXPECT_EQ(AtomicFile::Read(path), "one, " + std::string(100000, 'x') + ", three");

    // The piece itself is accepted; it is the maker's final false that must discard the new
    // content.
    EXPECT_FALSE(AtomicFile::Write(path, [](const AtomicFile::Sink& sink) { return sink("half") && false; }));
    // A maker that ignores a refused piece fails as well: here, a piece after the size limit.
    bool written = WithFullDisk([&] {
        return AtomicFile::Write(path, [](const AtomicFile::Sink& sink) {
            sink(std::string(4096, 'y'));
            return true;
        });
    });
    EXPECT_FALSE(written);
    EXPECT_EQ(AtomicFile::Read(path), "one, " + std::string(100000, 'x') + ", three");
    EXPECT_EQ(dir.List(), std::vector<std::string>{"store.json"});
}

TEST_F(AtomicFileTest, WriteIntoAFileInsteadOfAFolderFails) {
    dir.Put("plain", "x");
    EXPECT_FALSE(AtomicFile::Write(dir.File("plain/store.json"), std::string_view("y")));
    EXPECT_EQ(dir.Get("plain"), "x");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(AtomicFileTest, MoveAsideNamesTheCopyByTimeAndNeverOverwritesOne) {
    // The fixed time becomes the suffix 20240309070502, with month, day, hour, minute and second
    // padded to two digits. Both moves happen at this same time, so the second must add "-2" to
    // keep the first copy.
    Clock::Set(DateTime::Make(2024, 3, 9, 7, 5, 2));
    dir.Put("prefs.json", "damaged 1");
    auto first = AtomicFile::MoveAside(dir.File("prefs.json"));
    dir.Put("prefs.json", "damaged 2");
    auto second = AtomicFile::MoveAside(dir.File("prefs.json"));

    EXPECT_EQ(first, dir.File("prefs.json.bad-20240309070502"));
    EXPECT_EQ(second, dir.File("prefs.json.bad-20240309070502-2"));
    EXPECT_EQ(dir.Get("prefs.json.bad-20240309070502"), "damaged 1");
    EXPECT_EQ(dir.Get("prefs.json.bad-20240309070502-2"), "damaged 2");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "prefs.json is damaged"));
    // The second move took the file away, so there is nothing left to set aside.
    EXPECT_EQ(AtomicFile::MoveAside(dir.File("prefs.json")), std::nullopt);
}

}  // namespace
}  // namespace platform
