#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/Material.h"

namespace platform {

class Painter;

// Something drawn on a canvas. The canvas walk calls Draw with the painter already mapped to this
// node's local space; pointer hits are tested against HitTest (the rectangle by default).
class Graphic : public Component {
    PLATFORM_COMPONENT(Graphic)
public:
    Color color() const { return m_color; }
    void SetColor(Color c);
    float alpha() const { return m_color.a; }
    void SetAlpha(float a) { SetColor({m_color.r, m_color.g, m_color.b, a}); }
    bool raycastTarget() const { return m_raycastTarget; }
    void SetRaycastTarget(bool v) { m_raycastTarget = v; }
    // A named image filter applied when drawing (null: none).
    const MaterialPtr& material() const { return m_material; }
    void SetMaterial(MaterialPtr m);

    virtual void Draw(Painter&) {}
    virtual bool HitTest(Vec2 localPoint) const;
    // Drawn only outside the nearest mask above it instead of inside (an overlay with a hole).
    virtual bool drawsOutsideMasks() const { return false; }

    void VisitFields(FieldVisitor& v) override;

protected:
    // Something this graphic draws changed.
    void SetDirty();

    Color m_color{Color::White()};
    bool m_raycastTarget{true};
    MaterialPtr m_material;
};

// Implemented by components that decide whether a screen point may hit graphics on their node
// (custom hit shapes, inverted masks).
class RaycastFilter {
public:
    virtual ~RaycastFilter() = default;
    virtual bool IsRaycastLocationValid(Vec2 screenPoint) const = 0;
};

}  // namespace platform
