#pragma once

#include <memory>
#include <string>

#include "platform/core/Math.h"
#include "platform/render/Painter.h"
#include "platform/render/Texture2D.h"

namespace platform {

class SurfaceBackend;

// An offscreen picture that painters draw into: the screen's frame buffer, a render target or a
// capture. Pixels are kept by the drawing backend (RenderBackend); read them back with ReadPixels.
// Without a backend the surface stays empty.
class RenderSurface {
public:
    RenderSurface(int width, int height);
    ~RenderSurface();
    RenderSurface(const RenderSurface&) = delete;
    RenderSurface& operator=(const RenderSurface&) = delete;

    int width() const;
    int height() const;
    void Resize(int width, int height);
    void Clear(Color color);
    // How many threads replay a painter's drawing (1: the calling thread alone; 0, the default:
    // the shared pool). The picture is the same either way.
    void SetThreadCount(int threads);

    // A painter for this surface; its drawing is complete when it is destroyed.
    std::unique_ptr<Painter> BeginPaint();

    // Pixels of `rect` (bottom-left origin, clamped to the surface) as an RGBA8 texture.
    TexturePtr ReadPixels(RectInt rect) const;
    TexturePtr ReadAll() const { return ReadPixels({0, 0, width(), height()}); }
    bool SavePng(const std::string& path) const;

    // Premultiplied 32-bit ARGB rows from the top, `stride()` bytes apart (for presenting).
    const uint8_t* pixels() const;
    int stride() const;

private:
    std::unique_ptr<SurfaceBackend> m_pixels;  // null without a drawing backend
};

}  // namespace platform
