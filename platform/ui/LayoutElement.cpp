/*
 * Stores the layout overrides and, when one really changes, calls OnTransformChanged on the node.
 */
#include "platform/ui/LayoutElement.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(LayoutElement);

void LayoutElement::SetIgnoreLayout(bool v) {
    if (m_ignoreLayout == v) return;
    m_ignoreLayout = v;
    // There may be no node yet; the value is then just stored.
    if (node()) node()->OnTransformChanged();
}

void LayoutElement::SetLayoutPriority(int p) {
    if (m_priority == p) return;
    m_priority = p;
    if (node()) node()->OnTransformChanged();
}

void LayoutElement::Set(float& field, float v) {
    // Setting the same value again returns early, so code that sets a size every frame does not
    // keep triggering OnTransformChanged.
    if (field == v) return;
    field = v;
    if (node()) node()->OnTransformChanged();
}

void LayoutElement::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("ignoreLayout", m_ignoreLayout);
    v.Field("minWidth", m_min[0]);
    v.Field("minHeight", m_min[1]);
    v.Field("preferredWidth", m_preferred[0]);
    v.Field("preferredHeight", m_preferred[1]);
    v.Field("flexibleWidth", m_flexible[0]);
    v.Field("flexibleHeight", m_flexible[1]);
    v.Field("layoutPriority", m_priority);
}

}  // namespace platform
