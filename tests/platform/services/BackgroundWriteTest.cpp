#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/AtomicFile.h"
#include "platform/services/Gate.h"
#include "platform/services/TempFolder.h"

namespace platform {
namespace {

using test::Gate;

class BackgroundWriteTest : public ::testing::Test {
protected:
    void SetUp() override { AtomicFile::SetBackground(true); }
    void TearDown() override {
        gate.Open();
        AtomicFile::SetBackground(false);
    }

    // A write of "held" that keeps the writer busy until the gate opens: what is queued after it
    // waits.
    void HoldWriter() {
        ASSERT_TRUE(AtomicFile::Queue(dir.File("held"), [this](const AtomicFile::Sink& sink) {
            gate.Wait();
            return sink("held");
        }));
    }
    // The text of `label`, recorded as made when the writer runs it (read only after a wait).
    std::function<bool(const AtomicFile::Sink&)> Content(std::string label) {
        return [this, label](const AtomicFile::Sink& sink) {
            made.push_back(label);
            return sink(label);
        };
    }
    // Many pieces, so that whoever does not wait for it sees the old file.
    static bool Large(const AtomicFile::Sink& sink) {
        for (int i = 0; i < 1000; ++i)
            if (!sink(std::string(4096, static_cast<char>('a' + i % 26)))) return false;
        return true;
    }
    static size_t LargeSize() { return 1000 * 4096; }

    test::TempFolder dir;
    RecordingLog log;
    Gate gate;
    std::vector<std::string> made;
};

TEST_F(BackgroundWriteTest, WaitingWritesOfOneFileAreReplacedByTheNewest) {
    HoldWriter();
    for (std::string label : {"a1", "a2"}) ASSERT_TRUE(AtomicFile::Queue(dir.File("a"), Content(label)));
    ASSERT_TRUE(AtomicFile::Queue(dir.File("b"), Content("b1")));
    ASSERT_TRUE(AtomicFile::Queue(dir.File("a"), Content("a3")));
    EXPECT_FALSE(std::filesystem::exists(dir.File("a")));

    gate.Open();
    EXPECT_TRUE(AtomicFile::Flush());
    // The newest content of "a" keeps the place in line of the first one queued.
    EXPECT_EQ(made, (std::vector<std::string>{"a3", "b1"}));
    EXPECT_EQ(dir.Get("a"), "a3");
    EXPECT_EQ(dir.Get("b"), "b1");
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"a", "b", "held"}));
}

// Everything that looks at a file waits for its queued write: nobody sees the old bytes, and no
// write still running has its temporary file taken for a stale one.
TEST_F(BackgroundWriteTest, WhatLooksAtAFileSeesItsNewestBytes) {
    const std::string path = dir.File("store.json");
    struct Case {
        const char* name;
        // Runs right after the queued write; returns what the file holds in the end.
        std::function<std::string()> look;
        std::string expected;
    };
    std::vector<Case> cases = {
        {"read", [&] { return AtomicFile::Read(path).value_or("none"); }, "large"},
        {"move aside",
         [&] {
             auto aside = AtomicFile::MoveAside(path);
             return aside ? AtomicFile::Read(*aside).value_or("none") : "none";
         },
         "large"},
        {"stale temporaries",
         [&] {
             EXPECT_EQ(AtomicFile::RemoveStaleTemporaries(path), 0);
             return AtomicFile::Read(path).value_or("none");
         },
         "large"},
        {"a write at once",
         [&] {
             EXPECT_TRUE(AtomicFile::Write(path, std::string_view("newest")));
             AtomicFile::Flush();
             return AtomicFile::Read(path).value_or("none");
         },
         "newest"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_TRUE(AtomicFile::Write(path, std::string_view("old")));
        ASSERT_TRUE(AtomicFile::Queue(path, &Large));
        std::string seen = c.look();
        if (c.expected == "large") {
            ASSERT_EQ(seen.size(), LargeSize());
            EXPECT_EQ(seen.substr(0, 3), "aaa");
            EXPECT_EQ(seen.back(), 'a' + 999 % 26);
        } else {
            EXPECT_EQ(seen, c.expected);
        }
        EXPECT_TRUE(AtomicFile::Flush());
        for (const std::string& name : dir.List()) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
        for (const std::string& name : dir.List()) std::filesystem::remove(dir.File(name));
    }
}

TEST_F(BackgroundWriteTest, AFailedWriteReachesItsOwnerUntilTheFileIsWritten) {
    const std::string path = dir.File("store.json");
    ASSERT_TRUE(AtomicFile::Write(path, std::string_view("old")));
    ASSERT_TRUE(AtomicFile::Queue(path, [](const AtomicFile::Sink& sink) { return sink("half") && false; }));

    EXPECT_FALSE(AtomicFile::Flush());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "store.json"));
    EXPECT_EQ(dir.Get("store.json"), "old");
    // Asking again tells the same: the file still lacks its last content.
    EXPECT_FALSE(AtomicFile::Flush());
    // Another file's fortune is its own.
    EXPECT_TRUE(AtomicFile::Queue(dir.File("other.json"), Content("other")));

    // The next save of the file hears of it, and carries the content again.
    EXPECT_FALSE(AtomicFile::Queue(path, Content("whole")));
    EXPECT_TRUE(AtomicFile::Flush());
    EXPECT_EQ(dir.Get("store.json"), "whole");
    EXPECT_TRUE(AtomicFile::Queue(path, Content("again")));
    EXPECT_TRUE(AtomicFile::Flush());
}

// The user's data wipe: the write under way lands before the files go, the waiting one never
// runs, and nothing queued later brings anything back.
TEST_F(BackgroundWriteTest, RefusingWritesDropsTheWaitingOnesBeforeTheWipe) {
    Runtime runtime;  // its end lets writing start again
    Gate started;
    ASSERT_TRUE(AtomicFile::Queue(dir.File("running"), [&started](const AtomicFile::Sink& sink) {
        started.Open();
        while (!AtomicFile::WritesRefused()) std::this_thread::yield();
        return sink("running");
    }));
    ASSERT_TRUE(AtomicFile::Queue(dir.File("waiting"), Content("waiting")));

    started.Wait();
    AtomicFile::RefuseWrites();
    EXPECT_EQ(dir.List(), std::vector<std::string>{"running"});
    std::filesystem::remove(dir.File("running"));

    EXPECT_FALSE(AtomicFile::Queue(dir.File("waiting"), Content("later")));
    AtomicFile::Flush();
    EXPECT_TRUE(made.empty());
    EXPECT_TRUE(dir.List().empty());
}

TEST_F(BackgroundWriteTest, TheRuntimesEndWaitsForEveryWriteAndWritesAtOnceFromThen) {
    {
        Runtime runtime;
        ASSERT_TRUE(AtomicFile::Queue(dir.File("store.json"), &Large));
        ASSERT_TRUE(AtomicFile::Queue(dir.File("other.json"), Content("other")));
    }
    EXPECT_EQ(std::filesystem::file_size(dir.File("store.json")), LargeSize());
    EXPECT_EQ(dir.Get("other.json"), "other");
    EXPECT_EQ(dir.List(), (std::vector<std::string>{"other.json", "store.json"}));

    EXPECT_FALSE(AtomicFile::background());
    ASSERT_TRUE(AtomicFile::Queue(dir.File("after.json"), Content("after")));
    EXPECT_EQ(dir.Get("after.json"), "after");
}

}  // namespace
}  // namespace platform
