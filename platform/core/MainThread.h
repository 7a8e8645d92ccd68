#pragma once

#include <functional>

namespace platform {

// Work handed to the main thread from any thread (web answers, worker completions). The runtime
// runs what was posted at the start of its Routines phase.
class MainThread {
public:
    static void Post(std::function<void()> work);
    // Runs everything posted so far; returns how many ran. Main thread only.
    static int Drain();
    static bool IsMainThread();
    // Marks the calling thread as the main one (the first runtime does this).
    static void Adopt();
};

}  // namespace platform
