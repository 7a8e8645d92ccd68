#pragma once

#include <cstdint>

namespace platform {

// The one source of random draws. Seed it for reproducible runs and tests.
class Random {
public:
    static void InitState(uint64_t seed);
    // An integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    static int Range(int minInclusive, int maxExclusive);
    // A real in the closed range [min, max].
    static float Range(float min, float max);
    // A real in [0, 1].
    static float value();
    static uint64_t NextBits();
};

}  // namespace platform
