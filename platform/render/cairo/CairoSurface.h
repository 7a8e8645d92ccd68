#pragma once

// A surface's pixels in a Cairo image surface; only platform/render/cairo includes this.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/render/SurfaceBackend.h"
#include "platform/render/cairo/CairoSurfacePtr.h"

namespace platform {

class DisplayList;

// Premultiplied ARGB32 pixels, rows from the top. A painter's drawing is replayed when the painter
// is destroyed, in horizontal bands over the shared WorkerPool; a clear waits for the next painting
// or read, so that the bands do it too.
class CairoSurface final : public SurfaceBackend {
public:
    CairoSurface(int width, int height);

    int width() const override { return m_width; }
    int height() const override { return m_height; }
    void Resize(int width, int height) override;
    void Clear(Color color) override;
    void SetThreadCount(int threads) override;
    std::unique_ptr<Painter> BeginPaint() override;
    TexturePtr ReadPixels(RectInt rect) override;
    bool SavePng(const std::string& path) override;
    const uint8_t* pixels() override;
    int stride() const override;

private:
    void Make(int width, int height);
    void FillRows(int y0, int y1);
    // Makes the pixels what they should be now.
    void Settle();
    void Execute(const DisplayList& list);

    CairoSurfacePtr m_surface;
    int m_width{0};
    int m_height{0};
    int m_threads{0};  // 0: as many as the shared pool offers
    // A clear not done yet: the bands of the next painting do it, each its own rows.
    std::optional<uint32_t> m_pendingClear;
};

}  // namespace platform
