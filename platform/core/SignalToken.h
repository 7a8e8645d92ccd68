#pragma once

#include <cstdint>

namespace platform {

// Names one connection of a `Signal`. Ids are unique across every signal, so a token handed to
// the wrong signal disconnects nothing. An empty token names nothing.
struct SignalToken {
    uint64_t id{0};

    explicit operator bool() const { return id != 0; }

    // Main thread only, as signals are.
    static SignalToken Next() {
        static uint64_t last = 0;
        return SignalToken{++last};
    }
};

}  // namespace platform
