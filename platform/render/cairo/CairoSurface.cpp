/*
 * Holds an image of premultiplied pixels and carries out display lists on it. BeginPaint hands out
 * a painter whose destructor passes its list to Execute, which runs the list's jobs and then
 * replays it, in one pass or in bands on several threads. Clear only notes a colour, which Execute
 * or Settle writes later, so code that reads pixels has to call Settle first. The surface must
 * outlive its painters, as their callback holds a plain pointer to it.
 */
#include "platform/render/cairo/CairoSurface.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/WorkerPool.h"
#include "platform/render/ImageCodec.h"
#include "platform/render/cairo/CairoPainter.h"
#include "platform/render/cairo/PixelConvert.h"

namespace platform {
namespace {

// Below this many drawing commands, waking threads costs more than it saves.
constexpr size_t kMinCommandsForBands = 8;
// Bands a thread on average; more bands even out uneven work.
constexpr int kBandsPerThread = 3;

}  // namespace

CairoSurface::CairoSurface(int width, int height) {
    Make(width, height);
}

void CairoSurface::Make(int w, int h) {
    // A noted clear belongs to the old pixels; the new surface starts out transparent.
    m_pendingClear.reset();
    m_width = std::max(0, w);
    m_height = std::max(0, h);
    // A zero-sized image surface is valid in Cairo and simply holds nothing.
    m_surface = AdoptSurface(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, m_width, m_height));
    if (!m_surface)
        Log::Error("render: cannot make a " + std::to_string(w) + "x" + std::to_string(h) + " surface");
}

void CairoSurface::Resize(int width, int height) {
    // The same size keeps the pixels, while any other size replaces them with a blank surface.
    if (width == m_width && height == m_height) return;
    Make(width, height);
}

void CairoSurface::SetThreadCount(int threads) {
    // 0 lets Execute use the pool's threads plus the calling one; negative counts become 0.
    m_threads = std::max(0, threads);
}

void CairoSurface::Clear(Color color) {
    Color32 c = Color32::FromColor(color);
    m_pendingClear = PixelConvert::Premultiply(c.r, c.g, c.b, c.a);
}

// Needs a noted clear. Flushing and marking dirty are left to the caller, so that bands can fill
// their own rows side by side.
void CairoSurface::FillRows(int y0, int y1) {
    uint8_t* data = cairo_image_surface_get_data(m_surface.get());
    int stride = cairo_image_surface_get_stride(m_surface.get());
    for (int y = y0; y < y1; ++y)
        std::fill_n(reinterpret_cast<uint32_t*>(data + static_cast<size_t>(y) * stride), m_width,
                    *m_pendingClear);
}

void CairoSurface::Settle() {
    if (!m_pendingClear || !m_surface) return;
    cairo_surface_flush(m_surface.get());
    FillRows(0, m_height);
    cairo_surface_mark_dirty(m_surface.get());
    m_pendingClear.reset();
}

void CairoSurface::Execute(const DisplayList& list) {
    if (!m_surface || list.empty()) return;
    WorkerPool& pool = WorkerPool::Shared();
    int parallelism = m_threads > 0 ? m_threads : pool.threadCount() + 1;
    // Jobs draw the pictures that the list's blits copy, so they have to be finished before a
    // replay starts.
    pool.Run(static_cast<int>(list.jobCount()), parallelism,
             [&](int i) { list.RunJob(static_cast<size_t>(i)); });
    // With a clear to fill in, even a short list goes to the bands, which then share the filling.
    bool fewCommands = list.drawCount() < kMinCommandsForBands && !m_pendingClear;
    // Bands also need two rows for each thread: 4 threads draw a surface of 7 rows in a single
    // pass.
    if (parallelism <= 1 || fewCommands || m_height < 2 * parallelism) {
        Settle();
        cairo_t* cr = cairo_create(m_surface.get());
        list.Replay(cr, {0, 0, m_width, m_height});
        cairo_destroy(cr);
        return;
    }
    // Every band draws through its own surface over the same pixels, with the same
    // coordinates, clipped to its rows: the result is the one a single pass gives.
    cairo_surface_flush(m_surface.get());
    uint8_t* data = cairo_image_surface_get_data(m_surface.get());
    int stride = cairo_image_surface_get_stride(m_surface.get());
    int bands = std::min(m_height, parallelism * kBandsPerThread);
    pool.Run(bands, parallelism, [&](int i) {
        // Each band ends where the next begins, so no row is missed or drawn twice: 100 rows in 12
        // bands start at 0, 8, 16, 25 and so on.
        int y0 = m_height * i / bands, y1 = m_height * (i + 1) / bands;
        cairo_surface_t* s =
            cairo_image_surface_create_for_data(data, CAIRO_FORMAT_ARGB32, m_width, m_height, stride);
        // The fill comes before this band's drawing, which would otherwise be overwritten.
        if (m_pendingClear) FillRows(y0, y1);
        cairo_t* cr = cairo_create(s);
        cairo_rectangle(cr, 0, y0, m_width, y1 - y0);
        cairo_clip(cr);
        list.Replay(cr, {0, y0, m_width, y1});
        cairo_destroy(cr);
        cairo_surface_destroy(s);
    });
    // Reset only after the run, as each band reads the colour.
    m_pendingClear.reset();
    cairo_surface_mark_dirty(m_surface.get());
}

std::unique_ptr<Painter> CairoSurface::BeginPaint() {
    return std::make_unique<CairoPainter>(m_width, m_height,
                                          [this](const DisplayList& list) { Execute(list); });
}

TexturePtr CairoSurface::ReadPixels(RectInt rect) {
    Settle();
    // A rectangle reaching past the surface is cut, and the texture shrinks with it: x -5 with
    // width 20 gives columns 0 up to 15.
    int x0 = std::clamp(rect.x, 0, m_width), x1 = std::clamp(rect.x + rect.width, 0, m_width);
    int y0 = std::clamp(rect.y, 0, m_height), y1 = std::clamp(rect.y + rect.height, 0, m_height);
    bool empty = x1 <= x0 || y1 <= y0;
    auto texture = Texture2D::Create(empty ? 0 : x1 - x0, empty ? 0 : y1 - y0);
    if (!m_surface || empty) return texture;
    cairo_surface_flush(m_surface.get());
    const uint8_t* data = cairo_image_surface_get_data(m_surface.get());
    int stride = cairo_image_surface_get_stride(m_surface.get());
    for (int row = 0; row < texture->height(); ++row) {
        // Texture row 0 is world row y0, which is the surface's row height - 1 - y0.
        const uint8_t* line = data + static_cast<size_t>(m_height - 1 - (y0 + row)) * stride;
        PixelConvert::UnpremultiplyRow(reinterpret_cast<const uint32_t*>(line) + x0,
                                       &texture->data()[static_cast<size_t>(row) * texture->width() * 4],
                                       texture->width());
    }
    texture->Apply();
    return texture;
}

bool CairoSurface::SavePng(const std::string& path) {
    Settle();
    if (!m_surface || m_width == 0 || m_height == 0) return false;
    cairo_surface_flush(m_surface.get());
    const uint8_t* data = cairo_image_surface_get_data(m_surface.get());
    const int stride = cairo_image_surface_get_stride(m_surface.get());
    auto row = [&](int y) {
        return reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    };
    // Alpha is the top byte of a pixel; the search ends after the first row that has one below
    // 255.
    bool opaque = true;
    for (int y = 0; y < m_height && opaque; ++y)
        opaque = std::all_of(row(y), row(y) + m_width, [](uint32_t p) { return p >> 24 == 255; });
    // Converted a row at a time: a screenshot needs no copy of the screen.
    return ImageCodec::WritePng(
        m_width, m_height, opaque,
        [&](int y, uint8_t* scratch) {
            PixelConvert::UnpremultiplyRow(row(y), scratch, m_width);
            return static_cast<const uint8_t*>(scratch);
        },
        path);
}

// Rows run from the top, stride() bytes apart. The pointer lasts until Resize makes another
// surface.
const uint8_t* CairoSurface::pixels() {
    if (!m_surface) return nullptr;
    Settle();
    cairo_surface_flush(m_surface.get());
    return cairo_image_surface_get_data(m_surface.get());
}

int CairoSurface::stride() const {
    return m_surface ? cairo_image_surface_get_stride(m_surface.get()) : 0;
}

}  // namespace platform
