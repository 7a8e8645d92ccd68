#include "platform/render/RenderSurface.h"

#include <algorithm>
#include <optional>

#include "platform/core/Log.h"
#include "platform/render/BandPool.h"
#include "platform/render/CairoPainter.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/PixelConvert.h"

namespace platform {
namespace {

// Below this many drawing commands, waking threads costs more than it saves.
constexpr size_t kMinCommandsForBands = 8;
// Bands a thread on average; more bands even out uneven work.
constexpr int kBandsPerThread = 3;

}  // namespace

struct RenderSurface::Impl {
    CairoSurfacePtr surface;
    int width{0};
    int height{0};
    int threads{0};  // 0: as many as the shared pool offers
    // A clear not done yet: the bands of the next painting do it, each its own rows.
    std::optional<uint32_t> pendingClear;

    void Make(int w, int h) {
        pendingClear.reset();
        width = std::max(0, w);
        height = std::max(0, h);
        // A zero-sized image surface is valid in Cairo and simply holds nothing.
        surface = AdoptSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
        if (!surface)
            Log::Error("render: cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " surface");
    }

    void FillRows(int y0, int y1) {
        uint8_t* data = cairo_image_surface_get_data(surface.get());
        int stride = cairo_image_surface_get_stride(surface.get());
        for (int y = y0; y < y1; ++y)
            std::fill_n(reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride), width,
                        *pendingClear);
    }

    // Makes the pixels what they should be now.
    void Settle() {
        if (!pendingClear || !surface) return;
        cairo_surface_flush(surface.get());
        FillRows(0, height);
        cairo_surface_mark_dirty(surface.get());
        pendingClear.reset();
    }

    void Execute(const DisplayList& list) {
        if (!surface || list.empty()) return;
        BandPool& pool = BandPool::Shared();
        int parallelism = threads > 0 ? threads : pool.threadCount() + 1;
        pool.Run(static_cast<int>(list.jobCount()), parallelism,
                 [&](int i) { list.RunJob(static_cast<size_t>(i)); });
        bool fewCommands = list.drawCount() < kMinCommandsForBands && !pendingClear;
        if (parallelism <= 1 || fewCommands || height < 2 * parallelism) {
            Settle();
            cairo_t* cr = cairo_create(surface.get());
            list.Replay(cr, {0, 0, width, height});
            cairo_destroy(cr);
            return;
        }
        // Every band draws through its own surface over the same pixels, with the same
        // coordinates, clipped to its rows: the result is the one a single pass gives.
        cairo_surface_flush(surface.get());
        uint8_t* data = cairo_image_surface_get_data(surface.get());
        int stride = cairo_image_surface_get_stride(surface.get());
        int bands = std::min(height, parallelism * kBandsPerThread);
        pool.Run(bands, parallelism, [&](int i) {
            int y0 = height * i / bands, y1 = height * (i + 1) / bands;
            cairo_surface_t* s =
                cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, width, height, stride);
            if (pendingClear) FillRows(y0, y1);
            cairo_t* cr = cairo_create(s);
            cairo_rectangle(cr, 0, y0, width, y1 - y0);
            cairo_clip(cr);
            list.Replay(cr, {0, y0, width, y1});
            cairo_destroy(cr);
            cairo_surface_destroy(s);
        });
        pendingClear.reset();
        cairo_surface_mark_dirty(surface.get());
    }
};

RenderSurface::RenderSurface(int width, int height) : m_impl(std::make_unique<Impl>()) {
    m_impl->Make(width, height);
}

RenderSurface::~RenderSurface() = default;

int RenderSurface::width() const {
    return m_impl->width;
}
int RenderSurface::height() const {
    return m_impl->height;
}

void RenderSurface::Resize(int width, int height) {
    if (width == m_impl->width && height == m_impl->height) return;
    m_impl->Make(width, height);
}

void RenderSurface::SetThreadCount(int threads) {
    m_impl->threads = std::max(0, threads);
}

void RenderSurface::Clear(Color color) {
    Color32 c = Color32::FromColor(color);
    m_impl->pendingClear = PixelConvert::Premultiply(c.r, c.g, c.b, c.a);
}

std::unique_ptr<Painter> RenderSurface::BeginPaint() {
    Impl* impl = m_impl.get();
    return std::make_unique<CairoPainter>(impl->width, impl->height,
                                          [impl](const DisplayList& list) { impl->Execute(list); });
}

TexturePtr RenderSurface::ReadPixels(RectInt rect) const {
    m_impl->Settle();
    const Impl& impl = *m_impl;
    int x0 = std::clamp(rect.x, 0, impl.width), x1 = std::clamp(rect.x + rect.width, 0, impl.width);
    int y0 = std::clamp(rect.y, 0, impl.height), y1 = std::clamp(rect.y + rect.height, 0, impl.height);
    bool empty = x1 <= x0 || y1 <= y0;
    auto texture = Texture2D::Create(empty ? 0 : x1 - x0, empty ? 0 : y1 - y0);
    if (!impl.surface || empty) return texture;
    cairo_surface_flush(impl.surface.get());
    const uint8_t* data = cairo_image_surface_get_data(impl.surface.get());
    int stride = cairo_image_surface_get_stride(impl.surface.get());
    for (int row = 0; row < texture->height(); ++row) {
        // Texture row 0 is world row y0, which is the surface's row height - 1 - y0.
        const uint8_t* line = data + static_cast<size_t>(impl.height - 1 - (y0 + row)) * stride;
        PixelConvert::UnpremultiplyRow(reinterpret_cast<const uint32_t*>(line) + x0,
                                       &texture->data()[static_cast<size_t>(row) * texture->width() * 4],
                                       texture->width());
    }
    texture->Apply();
    return texture;
}

bool RenderSurface::SavePng(const std::string& path) const {
    TexturePtr all = ReadAll();
    if (!all || all->width() == 0 || all->height() == 0) {
        Log::Error("render: nothing to save to " + path);
        return false;
    }
    if (!ImageCodec::WritePng(*all, path)) {
        Log::Error("render: cannot write " + path);
        return false;
    }
    return true;
}

const uint8_t* RenderSurface::pixels() const {
    if (!m_impl->surface) return nullptr;
    m_impl->Settle();
    cairo_surface_flush(m_impl->surface.get());
    return cairo_image_surface_get_data(m_impl->surface.get());
}

int RenderSurface::stride() const {
    return m_impl->surface ? cairo_image_surface_get_stride(m_impl->surface.get()) : 0;
}

}  // namespace platform
