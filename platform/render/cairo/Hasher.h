#pragma once

#include <bit>
#include <cstdint>

namespace platform {

// Mixes values into a 64-bit hash for cache keys (not for anything an attacker chooses).
struct Hasher {
    uint64_t value{0xcbf29ce484222325ull};

    void Add(uint64_t v) { value ^= v + 0x9e3779b97f4a7c15ull + (value << 6) + (value >> 2); }
    void Add(double v) { Add(std::bit_cast<uint64_t>(v)); }
    void Add(const void* p) { Add(static_cast<uint64_t>(reinterpret_cast<uintptr_t>(p))); }
};

}  // namespace platform
