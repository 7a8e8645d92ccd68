#pragma once

#include <chrono>
#include <functional>
#include <thread>

#include "platform/core/Runtime.h"

namespace platform::test {

// Steps the runtime frame by frame until `done` holds. Worker threads answer in real time, so the
// bound is real seconds; whether `done` came true.
inline bool TickUntil(Runtime& runtime, const std::function<bool()>& done, double seconds = 5) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        runtime.Tick(1.0 / 64);
        std::this_thread::yield();
    }
    return true;
}

}  // namespace platform::test
