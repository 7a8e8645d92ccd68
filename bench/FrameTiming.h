#pragma once

// Frame benches time a frame against copying the finished frame once, measured in the same run, so
// the figure holds on a loaded machine.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BenchSupport.h"
#include "platform/render/RenderSurface.h"

namespace bench {

// Runs `frame` once an iteration and copies `surface` once after it; reports the medians and their
// ratio.
template <class F>
void TimeFrames(benchmark::State& state, F&& frame, platform::RenderSurface& surface) {
    std::vector<uint8_t> copy(static_cast<size_t>(surface.stride()) * surface.height());
    std::vector<double> frames, copies;
    for (auto _ : state) {
        frames.push_back(Time(frame));
        copies.push_back(Time([&] {
            std::memcpy(copy.data(), surface.pixels(), copy.size());
            benchmark::DoNotOptimize(copy.data());
            benchmark::ClobberMemory();
        }));
    }
    double median = MedianMs(frames), once = MedianMs(copies);
    state.counters["frame_ms"] = median;
    state.counters["copy_ms"] = once;
    state.counters["frame_per_copy"] = once > 0 ? median / once : 0;
}

}  // namespace bench
