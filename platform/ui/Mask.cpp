/*
 * Shapes one clip for the painter from the node's rectangle or from the texture of its Image or
 * RawImage, and holds touches to the same choice of shape. Image is tried before RawImage in both
 * paths. The setters report a real change to the node through Changed, which does nothing while
 * there is no node.
 */
#include "platform/ui/Mask.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/render/Painter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(Mask);

void Mask::SetShowMaskGraphic(bool v) {
    if (m_showMaskGraphic == v) return;
    m_showMaskGraphic = v;
    Changed();
}

void Mask::SetUseSpriteAlpha(bool v) {
    if (m_useSpriteAlpha == v) return;
    m_useSpriteAlpha = v;
    Changed();
}

void Mask::PushClip(Painter& painter, bool outside) const {
    if (m_useSpriteAlpha) {
        if (auto* image = GetComponent<Image>(); image && image->sprite() && image->sprite()->texture) {
            painter.PushClipAlpha(*image->sprite()->texture, image->sprite()->rect, image->drawingRect(),
                                  outside);
            return;
        }
        if (auto* raw = GetComponent<RawImage>(); raw && raw->texture()) {
            painter.PushClipAlpha(*raw->texture(), raw->sourceRect(), rectTransform().rect(), outside);
            return;
        }
    }
    // This is also the fallback when useSpriteAlpha is set but neither component has a texture, so
    // the painter still receives one clip.
    if (outside)
        painter.PushClipOutside(rectTransform().rect());
    else
        painter.PushClipRect(rectTransform().rect());
}

bool Mask::IsRaycastLocationValid(Vec2 screenPoint) const {
    Affine2D world = rectTransform().WorldMatrix();
    // A zero determinant has no inverse, so a node collapsed by its scale takes no touches.
    if (world.Determinant() == 0) return false;
    Vec2 local = world.Inverse().Apply(screenPoint);
    // The rectangle bounds the touch even in alpha mode, where a point must then also have an
    // alpha above zero.
    if (!rectTransform().rect().Contains(local)) return false;
    if (!m_useSpriteAlpha) return true;
    if (auto* image = GetComponent<Image>()) return image->AlphaAt(local) > 0;
    if (auto* raw = GetComponent<RawImage>()) return raw->AlphaAt(local) > 0;
    return true;
}

void Mask::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("showMaskGraphic", m_showMaskGraphic);
    v.Field("useSpriteAlpha", m_useSpriteAlpha);
}

void Mask::Changed() {
    if (node()) node()->OnTransformChanged();
}

}  // namespace platform
