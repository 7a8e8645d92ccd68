#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/Graphic.h"

namespace platform {

// Clips the node's children to its rectangle, or to the alpha of its image's sprite (or raw
// image's texture) when useSpriteAlpha is set. Touches outside the clip miss the children too.
class Mask : public Component, public RaycastFilter {
    PLATFORM_COMPONENT(Mask)
public:
    // Whether the node's own graphic is drawn (it always shapes the clip).
    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool v);
    bool useSpriteAlpha() const { return m_useSpriteAlpha; }
    void SetUseSpriteAlpha(bool v);

    // Pushes exactly one clip, of the mask's shape or of what lies outside it; the painter is in
    // the node's local space.
    void PushClip(Painter& painter, bool outside = false) const;
    bool IsRaycastLocationValid(Vec2 screenPoint) const override;

    void VisitFields(FieldVisitor& v) override;

private:
    void Changed();

    bool m_showMaskGraphic{true};
    bool m_useSpriteAlpha{true};
};

}  // namespace platform
