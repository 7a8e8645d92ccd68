#pragma once

#include "platform/render/Texture2D.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutItem.h"

namespace platform {

// A texture (a photo, a capture) drawn over the node's rectangle. The uv rectangle picks the part
// shown, in fractions of the texture; a negative width or height shows it mirrored.
class RawImage : public Graphic, public LayoutItem {
    PLATFORM_COMPONENT(RawImage)
public:
    const TexturePtr& texture() const { return m_texture; }
    void SetTexture(TexturePtr texture);
    Rect uvRect() const { return m_uvRect; }
    void SetUvRect(Rect r);

    // uvRect in texels.
    Rect sourceRect() const;
    // The texture's alpha under a local point (0 outside the rectangle, 1 without a texture).
    float AlphaAt(Vec2 localPoint) const;
    void SetNativeSize();

    void Draw(Painter& painter) override;

    float minSize(int axis) const override;
    float preferredSize(int axis) const override;

    void VisitFields(FieldVisitor& v) override;

private:
    TexturePtr m_texture;
    Rect m_uvRect{0, 0, 1, 1};
};

}  // namespace platform
