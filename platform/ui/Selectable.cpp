/*
 * Keeps a widget's interactable flag and answers whether input counts right now. A real change of
 * the flag is passed on through the node's transform-changed notice.
 */
#include "platform/ui/Selectable.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/CanvasGroup.h"

namespace platform {

void Selectable::SetInteractable(bool v) {
    if (m_interactable == v) return;
    m_interactable = v;
    if (node()) node()->OnTransformChanged();
}

bool Selectable::IsInteractable() const {
    // The node is dereferenced only after the flag and the active check have passed.
    return m_interactable && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(*node());
}

void Selectable::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("interactable", m_interactable);
}

}  // namespace platform
