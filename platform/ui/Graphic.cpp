/*
 * Tells the node when what a graphic draws has changed: setters compare first, so storing an equal
 * colour or material causes no notification, and by default the whole rectangle takes hits.
 */
#include "platform/ui/Graphic.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(Graphic);

void Graphic::SetColor(Color c) {
    if (m_color == c) return;
    m_color = c;
    SetDirty();
}

void Graphic::SetMaterial(MaterialPtr m) {
    if (m_material == m) return;
    m_material = std::move(m);
    SetDirty();
}

bool Graphic::HitTest(Vec2 localPoint) const {
    return rectTransform().rect().Contains(localPoint);
}

void Graphic::VisitFields(FieldVisitor& v) {
    v.Field("color", m_color);
    v.Field("raycastTarget", m_raycastTarget);
    v.Field("material", m_material);
}

void Graphic::SetDirty() {
    // A graphic without a node has nothing to notify.
    if (node()) node()->OnTransformChanged();
}

}  // namespace platform
