#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Math.h"

namespace platform {

class Canvas;
class Runtime;

// The runtime's enabled canvases. Brings them up to date (fit to the screen, layouts rebuilt)
// after the frame's updates, and whenever drawing or hit testing asks, but only when something
// visible changed since the last time.
class CanvasRegistry {
public:
    explicit CanvasRegistry(Runtime& runtime);
    ~CanvasRegistry();
    CanvasRegistry(const CanvasRegistry&) = delete;
    CanvasRegistry& operator=(const CanvasRegistry&) = delete;

    void Add(Canvas* canvas);
    void Remove(Canvas* canvas);

    // Enabled root canvases in drawing order: lowest sorting order first, ties in enabling order.
    std::vector<Canvas*> SortedCanvases() const;

    void UpdateCanvases();

private:
    Runtime& m_runtime;
    std::vector<Canvas*> m_canvases;
    uint64_t m_nextSequence{0};
    uint64_t m_updatedVersion{0};
    int m_hook{0};
};

}  // namespace platform
