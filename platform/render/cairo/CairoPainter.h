#pragma once

// The painter of a CairoSurface; only platform/render/cairo includes this.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/render/Painter.h"
#include "platform/render/cairo/DisplayList.h"
#include "platform/render/cairo/PictureCache.h"

namespace platform {

// Records what graphics draw as commands in surface pixels (y down, origin upper-left) and hands
// the list over when it is destroyed. Textures, filters and text bitmaps are prepared here, on the
// drawing thread, so that replaying only reads them.
class CairoPainter final : public Painter {
public:
    using Finish = std::function<void(const DisplayList&)>;

    CairoPainter(int width, int height, Finish finish);
    ~CairoPainter() override;

    void SetTransform(const Affine2D& localToWorld) override;
    void DrawImage(const Texture2D& texture, Rect src, Rect dst, Color tint,
                   const Material* material) override;
    void FillRect(Rect dst, Color color) override;
    void DrawText(std::string_view text, const TextStyle& style, Rect box, Color color,
                  std::shared_ptr<void>& cache) override;
    void DrawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                       const Material* material) override;
    void PushClipRect(Rect local) override;
    void PushClipPolygon(std::span<const Vec2> local) override;
    void PushClipAlpha(const Texture2D& texture, Rect src, Rect dst, bool inverted) override;
    void PushClipOutside(Rect local) override;
    void PopClip() override;
    void PushOpacity(float alpha) override;
    void PopOpacity() override;

    const DisplayList& list() const { return m_list; }

private:
    struct Placement {
        CairoSurfacePtr surface;
        cairo_matrix_t toSource{};
        DeviceQuad quad{};
        std::optional<uint32_t> flat;  // as TextureSource::Variant has it
    };

    DevicePoint ToDevice(Vec2 local) const;
    DeviceQuad ToDevice(Rect local) const;
    // The quad a rectangle covers on the surface (upright ones on whole pixels).
    DeviceQuad Covered(Rect local) const;
    // The pixels a command touches, or an empty box when it lies outside the clip or the surface.
    PixelBox Visible(PixelBox bounds) const;
    bool Place(const Texture2D& texture, Rect src, Rect dst, const Material* material, Color32 tint,
               Placement& out) const;
    void PushClip(std::vector<DevicePoint> polygon);
    // An image command, or a blit where it needs no sampling or a picture of it is kept (for images
    // of an `owner`, the texture's source), or a flat colour where the surface is `flat`.
    void AddImage(CairoSurfacePtr surface, const cairo_matrix_t& toSource, const DeviceQuad& quad,
                  double alpha, PixelBox bounds, const std::shared_ptr<void>& owner,
                  std::optional<uint32_t> flat = std::nullopt);
    // A blit of the kept picture of `draw` (asking for it to be drawn first when it is new), or false.
    bool AddPicture(PictureCache::Look look, int64_t wholeX, int64_t wholeY, PixelBox whole, PixelBox bounds,
                    CopyJob::Draw& draw);

    int m_width{0};
    int m_height{0};
    cairo_matrix_t m_device{};  // local → surface pixels
    DisplayList m_list;
    std::vector<float> m_opacity{1.0f};
    std::vector<PixelBox> m_clipBounds;
    Finish m_finish;
    uint64_t m_serial{0};
};

}  // namespace platform
