/*
 * Checks that work posted from another thread waits for the next tick, then runs once on the main
 * thread, between the Update and Routines phases of that frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "platform/core/MainThread.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

TEST(MainThreadTest, WorkPostedFromAWorkerRunsOnTheNextTick) {
    Runtime runtime;
    std::vector<std::string> journal;
    runtime.OnPhase(FramePhase::Update, [&] { journal.push_back("update"); });
    runtime.OnPhase(FramePhase::Routines, [&] { journal.push_back("routines"); });
    std::thread worker([&] {
        EXPECT_FALSE(MainThread::IsMainThread());
        MainThread::Post(
            [&] { journal.push_back(MainThread::IsMainThread() ? "posted on main" : "posted elsewhere"); });
    });
    // Joining first means that Post has returned before the tick, and that no other thread is
    // running while the journal is read.
    worker.join();
    EXPECT_TRUE(journal.empty());
    EXPECT_TRUE(MainThread::IsMainThread());

    runtime.Tick(1.0 / 64);
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "posted on main", "routines"}));

    journal.clear();
    runtime.Tick(1.0 / 64);
    EXPECT_EQ(journal, (std::vector<std::string>{"update", "routines"}));
}

}  // namespace
}  // namespace platform
