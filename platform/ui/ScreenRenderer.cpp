/*
 * Keeps an off-screen frame in step with the runtime's visual version. The Render phase hook,
 * ReadPixels and SaveScreenshot all go through Redraw, which updates the canvases, compares
 * versions and paints only when they differ.
 */
#include "platform/ui/ScreenRenderer.h"

#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/render/Painter.h"
#include "platform/render/TextureResidency.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/CanvasRenderer.h"

namespace platform {

namespace {
int Pixels(float v) {
    // At least one pixel, so a screen size that rounds to zero still gives a surface with an area.
    return std::max(1, static_cast<int>(std::lround(v)));
}
}  // namespace

ScreenRenderer::ScreenRenderer(Runtime& runtime)
    : m_runtime(runtime),
      m_frame(
          std::make_unique<RenderSurface>(Pixels(runtime.screenSize().x), Pixels(runtime.screenSize().y))) {
    m_hook = runtime.OnPhase(FramePhase::Render, [this] { Redraw(); });
}

ScreenRenderer::~ScreenRenderer() {
    // The hook captured this object, so it must not outlive it.
    m_runtime.RemovePhaseHook(m_hook);
}

ScreenRenderer& ScreenRenderer::current() {
    return Runtime::Current().Service<ScreenRenderer>();
}

void ScreenRenderer::SetClearColor(Color c) {
    if (m_clearColor == c) return;
    m_clearColor = c;
    // Without the new version Redraw would take the frame as current and keep the old colour.
    m_runtime.MarkVisualChange();
}

bool ScreenRenderer::Redraw() {
    // Layout first: it may itself change what is visible.
    m_runtime.Service<CanvasRegistry>().UpdateCanvases();
    if (m_drawnVersion == m_runtime.visualVersion()) return false;
    Vec2 screen = m_runtime.screenSize();
    // Whole pixels are compared, so a change from 1080.2 to 1080.4 does not resize the surface.
    if (m_frame->width() != Pixels(screen.x) || m_frame->height() != Pixels(screen.y))
        m_frame->Resize(Pixels(screen.x), Pixels(screen.y));
    m_frame->Clear(m_clearColor);
    TextureResidency::Shared().StartPaint(m_runtime.time().frameCount);
    {
        // The painter is destroyed at the end of this scope, before the frame counts as drawn and
        // can be read.
        std::unique_ptr<Painter> painter = m_frame->BeginPaint();
        CanvasRenderer::Render(*painter);
    }
    // The version is read again here, so changes marked while painting count as drawn and do not
    // cause another drawing by themselves.
    m_drawnVersion = m_runtime.visualVersion();
    ++m_drawCount;
    return true;
}

TexturePtr ScreenRenderer::ReadPixels(RectInt rect) {
    Redraw();
    return m_frame->ReadPixels(rect);
}

bool ScreenRenderer::SaveScreenshot(const std::string& path) {
    Redraw();
    if (m_frame->SavePng(path)) return true;
    Log::Error("ScreenRenderer: could not save the screenshot " + path);
    return false;
}

}  // namespace platform
