/*
 * Forwards surface calls to the pixels that the constructor obtains from the installed backend. If
 * there was none then, m_pixels stays null for the surface's whole life, so the methods check it
 * and fall back to zero, null, an empty texture or doing nothing.
 */
#include "platform/render/RenderSurface.h"

#include "platform/core/Log.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/NullPainter.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/SurfaceBackend.h"

namespace platform {

RenderSurface::RenderSurface(int width, int height) {
    if (RenderBackend* backend = RenderBackend::Get()) m_pixels = backend->MakeSurface(width, height);
}

// Defined here because destroying the unique_ptr needs the complete SurfaceBackend, which the
// header only declares.
RenderSurface::~RenderSurface() = default;

int RenderSurface::width() const {
    return m_pixels ? m_pixels->width() : 0;
}

int RenderSurface::height() const {
    return m_pixels ? m_pixels->height() : 0;
}

void RenderSurface::Resize(int width, int height) {
    if (m_pixels) m_pixels->Resize(width, height);
}

void RenderSurface::SetThreadCount(int threads) {
    if (m_pixels) m_pixels->SetThreadCount(threads);
}

void RenderSurface::Clear(Color color) {
    if (m_pixels) m_pixels->Clear(color);
}

std::unique_ptr<Painter> RenderSurface::BeginPaint() {
    // Gives callers a painter that ignores drawing, rather than null.
    if (!m_pixels) return std::make_unique<NullPainter>();
    return m_pixels->BeginPaint();
}

TexturePtr RenderSurface::ReadPixels(RectInt rect) const {
    if (!m_pixels) return Texture2D::Create(0, 0);
    return m_pixels->ReadPixels(rect);
}

bool RenderSurface::SavePng(const std::string& path) const {
    // An empty surface fails here, before the backend is asked to write a file.
    if (!m_pixels || width() == 0 || height() == 0) {
        Log::Error("render: nothing to save to " + path);
        return false;
    }
    if (!m_pixels->SavePng(path)) {
        Log::Error("render: cannot write " + path);
        return false;
    }
    return true;
}

const uint8_t* RenderSurface::pixels() const {
    return m_pixels ? m_pixels->pixels() : nullptr;
}

int RenderSurface::stride() const {
    return m_pixels ? m_pixels->stride() : 0;
}

}  // namespace platform
