#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/RenderSurface.h"

namespace platform {

class Runtime;

// Owns the screen's frame and draws the canvases into it in the Render phase (a runtime service).
// A frame in which nothing visible changed is not drawn at all: the picture is only redrawn when
// the runtime's visual version moved since the last drawing.
class ScreenRenderer {
public:
    explicit ScreenRenderer(Runtime& runtime);
    ~ScreenRenderer();
    ScreenRenderer(const ScreenRenderer&) = delete;
    ScreenRenderer& operator=(const ScreenRenderer&) = delete;

    // The current runtime's screen renderer.
    static ScreenRenderer& current();

    Color clearColor() const { return m_clearColor; }
    void SetClearColor(Color c);

    // Draws when the picture is stale; true when it drew.
    bool Redraw();
    // The drawn screen as it was last drawn (for presenting).
    RenderSurface& frame() { return *m_frame; }
    // Pixels of the up-to-date screen (bottom-left origin); draws first when stale.
    TexturePtr ReadPixels(RectInt rect);
    bool SaveScreenshot(const std::string& path);

    // How many times the screen was drawn.
    int drawCount() const { return m_drawCount; }

private:
    Runtime& m_runtime;
    int m_hook{0};
    std::unique_ptr<RenderSurface> m_frame;
    Color m_clearColor{Color::Black()};
    uint64_t m_drawnVersion{0};
    int m_drawCount{0};
};

}  // namespace platform
