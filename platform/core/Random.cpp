/*
 * Draws random numbers from one process-wide generator behind a mutex. InitState expands a seed
 * into the four state words, Next steps them, and the ranged draws reduce what NextBits returns.
 * Without InitState the fixed starting words give the same sequence in each run.
 */
#include "platform/core/Random.h"

#include <mutex>

namespace platform {
namespace {

// xoshiro256** seeded through splitmix64: fast, well mixed and the same on every machine.
struct State {
    std::mutex mutex;
    uint64_t s[4]{0x9E3779B97F4A7C15ull, 0xBF58476D1CE4E5B9ull, 0x94D049BB133111EBull, 0x2545F4914F6CDD1Dull};
};

State& Get() {
    static State state;
    return state;
}

uint64_t SplitMix(uint64_t& x) {
    uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

uint64_t Rotl(uint64_t x, int k) {
    // k must lie in 1..63, since a shift by 64 is undefined.
    return (x << k) | (x >> (64 - k));
}

uint64_t Next(State& st) {
    uint64_t* s = st.s;
    const uint64_t result = Rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = Rotl(s[3], 45);
    return result;
}

}  // namespace

void Random::InitState(uint64_t seed) {
    auto& st = Get();
    std::lock_guard lock(st.mutex);
    // SplitMix advances the seed by reference, so the four words differ and cannot all be zero, a
    // state Next could never leave.
    for (auto& word : st.s) word = SplitMix(seed);
}

uint64_t Random::NextBits() {
    auto& st = Get();
    std::lock_guard lock(st.mutex);
    return Next(st);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // Rejection keeps every value equally likely.
    uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t r;
    do r = NextBits();
    while (r >= limit);
    return static_cast<int>(minInclusive + static_cast<int64_t>(r % span));
}

float Random::value() {
    // 24 bits over [0, 2^24] inclusive of both ends.
    uint64_t r = NextBits() % ((1ull << 24) + 1);
    return static_cast<float>(r) / static_cast<float>(1u << 24);
}

float Random::Range(float min, float max) {
    return min + (max - min) * value();
}

}  // namespace platform
