#pragma once

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/LayoutItem.h"

namespace platform {

// A sprite (or a plain colour without one) drawn over the node's rectangle.
class Image : public Graphic, public LayoutItem {
    PLATFORM_COMPONENT(Image)
public:
    // Tiled is drawn as Simple.
    enum class Type { Simple, Sliced, Tiled, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Fill origins by method:
    //   Horizontal: 0 left, 1 right          Vertical: 0 bottom, 1 top
    //   Radial90:   0 bottom-left, 1 top-left, 2 top-right, 3 bottom-right
    //   Radial180:  0 bottom, 1 left, 2 top, 3 right
    //   Radial360:  0 bottom, 1 right, 2 top, 3 left

    const SpritePtr& sprite() const { return m_sprite; }
    void SetSprite(SpritePtr sprite) { Set(m_sprite, std::move(sprite)); }
    Type type() const { return m_type; }
    void SetType(Type t) { Set(m_type, t); }
    FillMethod fillMethod() const { return m_fillMethod; }
    void SetFillMethod(FillMethod m) { Set(m_fillMethod, m); }
    int fillOrigin() const { return m_fillOrigin; }
    void SetFillOrigin(int origin) { Set(m_fillOrigin, origin); }
    bool fillClockwise() const { return m_fillClockwise; }
    void SetFillClockwise(bool v) { Set(m_fillClockwise, v); }
    float fillAmount() const { return m_fillAmount; }
    void SetFillAmount(float amount) { Set(m_fillAmount, math::Clamp01(amount)); }
    bool fillCenter() const { return m_fillCenter; }
    void SetFillCenter(bool v) { Set(m_fillCenter, v); }
    bool preserveAspect() const { return m_preserveAspect; }
    void SetPreserveAspect(bool v) { Set(m_preserveAspect, v); }
    // Hits need at least this sprite alpha under the point (0: the whole rectangle hits).
    float alphaHitTestMinimumThreshold() const { return m_alphaHitThreshold; }
    void SetAlphaHitTestMinimumThreshold(float v) { m_alphaHitThreshold = v; }

    // Sizes the rectangle to the sprite's size in texels.
    void SetNativeSize();
    // The rectangle the sprite covers: the node's, narrowed when the aspect is preserved.
    Rect drawingRect() const;
    // The sprite's alpha under a local point (0 outside the drawing rectangle, 1 without a sprite).
    float AlphaAt(Vec2 localPoint) const;

    void Draw(Painter& painter) override;
    bool HitTest(Vec2 localPoint) const override;

    float minSize(int axis) const override;
    float preferredSize(int axis) const override;

    void VisitFields(FieldVisitor& v) override;

private:
    void DrawQuad(Painter& painter, Rect src, Rect dst) const;
    void DrawSliced(Painter& painter, Rect dst) const;
    void DrawFilled(Painter& painter, Rect dst) const;
    template <class T>
    void Set(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        SetDirty();
    }

    SpritePtr m_sprite;
    Type m_type{Type::Simple};
    FillMethod m_fillMethod{FillMethod::Radial360};
    int m_fillOrigin{0};
    bool m_fillClockwise{true};
    float m_fillAmount{1};
    bool m_fillCenter{true};
    bool m_preserveAspect{false};
    float m_alphaHitThreshold{0};
};

}  // namespace platform
