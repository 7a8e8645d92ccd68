#pragma once

#include <cstdint>
#include <cstring>
#include <string_view>

// Eight bytes of JSON text at a time, for the store writer and reader: most texts hold nothing
// that needs a second look.
class JsonBytes {
public:
    // Whether any of the eight bytes at `at` is a control character, a quote, a backslash or not ASCII.
    static bool AnySpecial(const char* at) {
        uint64_t bytes = 0;
        std::memcpy(&bytes, at, 8);
        constexpr uint64_t kOnes = 0x0101010101010101, kHigh = 0x8080808080808080;
        auto zeroIn = [](uint64_t v) { return (v - kOnes) & ~v & kHigh; };
        uint64_t below = (bytes - kOnes * 0x20) & ~bytes & kHigh;
        return (below | zeroIn(bytes ^ (kOnes * '"')) | zeroIn(bytes ^ (kOnes * '\\')) | (bytes & kHigh)) !=
               0;
    }
    // How many bytes from `from` are plain (ASCII, no control character, quote or backslash),
    // counted eight at a time: the next byte may be plain too.
    static size_t PlainRun(std::string_view text, size_t from) {
        size_t i = from;
        while (i + 8 <= text.size() && !AnySpecial(text.data() + i)) i += 8;
        return i - from;
    }
};
