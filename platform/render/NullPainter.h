#pragma once

#include "platform/render/Painter.h"

namespace platform {

// Draws nothing: what a surface without a drawing backend hands out, and a base for painters that
// watch only a few calls.
class NullPainter : public Painter {
public:
    void SetTransform(const Affine2D&) override {}
    void DrawImage(const Texture2D&, Rect, Rect, Color, const Material*) override {}
    void FillRect(Rect, Color) override {}
    void DrawText(std::string_view, const TextStyle&, Rect, Color, std::shared_ptr<void>&) override {}
    void DrawTriangles(const Texture2D*, std::span<const Vertex>, const Material*) override {}
    void PushClipRect(Rect) override {}
    void PushClipPolygon(std::span<const Vec2>) override {}
    void PushClipAlpha(const Texture2D&, Rect, Rect, bool) override {}
    void PushClipOutside(Rect) override {}
    void PopClip() override {}
    void PushOpacity(float) override {}
    void PopOpacity() override {}
};

}  // namespace platform
