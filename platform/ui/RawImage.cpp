/*
 * Maps the uv rectangle to texels once, in sourceRect, and lets drawing, alpha lookup and
 * preferred size all work from that result. Mirroring travels through as a negative width or
 * height, so code that needs a size takes the absolute value.
 */
#include "platform/ui/RawImage.h"

#include <cmath>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/render/Painter.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(RawImage);

void RawImage::SetTexture(TexturePtr texture) {
    if (m_texture == texture) return;
    m_texture = std::move(texture);
    SetDirty();
}

void RawImage::SetUvRect(Rect r) {
    if (m_uvRect == r) return;
    m_uvRect = r;
    SetDirty();
}

Rect RawImage::sourceRect() const {
    if (!m_texture) return {};
    float w = static_cast<float>(m_texture->width()), h = static_cast<float>(m_texture->height());
    return {m_uvRect.x * w, m_uvRect.y * h, m_uvRect.width * w, m_uvRect.height * h};
}

float RawImage::AlphaAt(Vec2 p) const {
    if (!m_texture) return 1;
    Rect d = rectTransform().rect();
    if (!d.Contains(p) || d.width <= 0 || d.height <= 0) return 0;
    Rect s = sourceRect();
    // The point's fraction across the rectangle is carried over to the source. With a 256 texel
    // texture and uv x 1, width -1, a point a quarter of the way across reads texel 256 - 64 =
    // 192.
    float tx = s.x + (p.x - d.x) / d.width * s.width;
    float ty = s.y + (p.y - d.y) / d.height * s.height;
    // Floor keeps coordinates below zero in their own texel: -0.5 becomes -1, where a plain cast
    // would give 0.
    return m_texture->GetPixel(static_cast<int>(std::floor(tx)), static_cast<int>(std::floor(ty))).a;
}

void RawImage::SetNativeSize() {
    if (!m_texture || !node()) return;
    RectTransform& rt = rectTransform();
    // With both anchors at one point the parent's size no longer contributes, so the size delta is
    // the size itself.
    rt.SetAnchorMax(rt.anchorMin());
    rt.SetSizeDelta({std::abs(preferredSize(0)), std::abs(preferredSize(1))});
}

void RawImage::Draw(Painter& painter) {
    Rect dst = rectTransform().rect();
    if (dst.width == 0 || dst.height == 0) return;
    if (m_texture)
        painter.DrawImage(*m_texture, sourceRect(), dst, m_color, m_material.get());
    else
        painter.FillRect(dst, m_material ? m_material->Apply(m_color) : m_color);
}

float RawImage::minSize(int) const {
    return 0;
}

float RawImage::preferredSize(int axis) const {
    if (!m_texture) return 0;
    Rect s = sourceRect();
    return std::abs(axis == 0 ? s.width : s.height);
}

void RawImage::VisitFields(FieldVisitor& v) {
    Graphic::VisitFields(v);
    v.Field("texture", m_texture);
    std::vector<float> uv;
    v.Field("uvRect", uv);
    // The four numbers are x, y, width and height; a list of another length, such as one left
    // empty, keeps the present rectangle.
    if (uv.size() == 4) m_uvRect = {uv[0], uv[1], uv[2], uv[3]};
}

}  // namespace platform
