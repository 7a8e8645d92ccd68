/*
 * Applies a node's own minimum or preferred layout size to its rectangle, one axis per SetLayout
 * call. The fit modes sit in an array indexed by axis, 0 for horizontal and 1 for vertical, and
 * changing one is reported through the node.
 */
#include "platform/ui/ContentSizeFitter.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(ContentSizeFitter);

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (m_fit[0] == m) return;
    m_fit[0] = m;
    if (node()) node()->OnTransformChanged();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (m_fit[1] == m) return;
    m_fit[1] = m;
    if (node()) node()->OnTransformChanged();
}

void ContentSizeFitter::SetLayout(int axis) {
    FitMode fit = m_fit[axis];
    // An unconstrained axis keeps the size it has.
    if (fit == FitMode::Unconstrained) return;
    float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*node(), axis)
                                         : LayoutUtility::GetPreferredSize(*node(), axis);
    // Resizes under the current anchors, so the fitter does not change how the node is anchored.
    rectTransform().SetSizeWithCurrentAnchors(
        axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

void ContentSizeFitter::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("horizontalFit", m_fit[0]);
    v.Field("verticalFit", m_fit[1]);
}

}  // namespace platform
