#pragma once

#include <memory>
#include <span>
#include <string_view>

#include "platform/core/Math.h"
#include "platform/render/Material.h"
#include "platform/render/TextStyle.h"
#include "platform/render/Texture2D.h"

namespace platform {

struct Vertex {
    Vec2 position{};  // local space
    Vec2 uv{};        // 0..1 over the texture, v up
    Color color{};
};

// What graphics draw with. Everything is given in the local space set by SetTransform (y up);
// the painter maps world space (screen pixels, origin lower-left) onto its surface. Clips and
// opacities nest.
class Painter {
public:
    virtual ~Painter() = default;

    virtual void SetTransform(const Affine2D& localToWorld) = 0;

    // Texels `src` (bottom-left origin; a negative width or height mirrors) into `dst`.
    virtual void DrawImage(const Texture2D& texture, Rect src, Rect dst, Color tint,
                           const Material* material) = 0;
    virtual void FillRect(Rect dst, Color color) = 0;
    // `cache` belongs to the caller (one per text component): the painter keeps its layout there
    // and rebuilds it only when the text, style, box or scale changed.
    virtual void DrawText(std::string_view text, const TextStyle& style, Rect box, Color color,
                          std::shared_ptr<void>& cache) = 0;
    // Triangles (three vertices each), textured when `texture` is given.
    virtual void DrawTriangles(const Texture2D* texture, std::span<const Vertex> vertices,
                               const Material* material) = 0;

    virtual void PushClipRect(Rect local) = 0;
    virtual void PushClipPolygon(std::span<const Vec2> local) = 0;
    // Clips to the alpha of texels `src` drawn into `dst`; inverted keeps what lies outside.
    virtual void PushClipAlpha(const Texture2D& texture, Rect src, Rect dst, bool inverted) = 0;
    // Keeps what lies outside the rectangle: a hole in what follows.
    virtual void PushClipOutside(Rect local) = 0;
    virtual void PopClip() = 0;

    virtual void PushOpacity(float alpha) = 0;
    virtual void PopOpacity() = 0;
};

}  // namespace platform
