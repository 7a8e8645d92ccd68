/*
 * Stacks children along one axis and aligns them across it, with the same code for rows and
 * columns. ComputeInput gathers the children's sizes into totals for an axis, and ApplyLayout
 * compares those totals with the actual size to share out the space, so the totals must be current
 * by then. Both read child sizes through GetChildSizes, which keeps them in agreement.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {

HorizontalOrVerticalLayoutGroup::ChildSizes HorizontalOrVerticalLayoutGroup::GetChildSizes(const Node& child,
                                                                                           int axis) const {
    ChildSizes s;
    if (m_childControl[axis]) {
        s.min = LayoutUtility::GetMinSize(child, axis);
        s.preferred = LayoutUtility::GetPreferredSize(child, axis);
        s.flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        Vec2 d = child.rectTransform().sizeDelta();
        s.min = s.preferred = axis == 0 ? d.x : d.y;
    }
    // This covers uncontrolled children too: their slot grows while they keep their own size
    // inside it.
    if (m_childForceExpand[axis]) s.flexible = std::max(s.flexible, 1.0f);
    return s;
}

void HorizontalOrVerticalLayoutGroup::ComputeInput(int axis) {
    float padding = PaddingAlong(axis);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0;
    // True for a row's height and a column's width, where the largest child decides instead of the
    // sum.
    bool alongOtherAxis = m_vertical != (axis == 1);
    for (Node* child : rectChildren()) {
        ChildSizes s = GetChildSizes(*child, axis);
        if (alongOtherAxis) {
            totalMin = std::max(s.min + padding, totalMin);
            totalPreferred = std::max(s.preferred + padding, totalPreferred);
            totalFlexible = std::max(s.flexible, totalFlexible);
        } else {
            totalMin += s.min + m_spacing;
            totalPreferred += s.preferred + m_spacing;
            totalFlexible += s.flexible;
        }
    }
    // The loop added a gap after the last child as well: three children of 50 with spacing 10
    // reach 180, and the real run is 170.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= m_spacing;
        totalPreferred -= m_spacing;
    }
    SetLayoutInput(totalMin, std::max(totalMin, totalPreferred), totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::ApplyLayout(int axis) {
    float size = Size(axis);
    bool control = m_childControl[axis];
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOtherAxis = m_vertical != (axis == 1);
    auto place = [&](Node& child, float pos, float childSize) {
        if (control) {
            LayoutUtility::SetInsetAndSizeFromParentEdge(child, axis, pos, childSize);
        } else {
            Vec2 d = child.rectTransform().sizeDelta();
            float own = axis == 0 ? d.x : d.y;
            // Aligns the child within its slot: 60 wide in a slot of 100 at alignment 0.5 shifts
            // it by 20.
            LayoutUtility::SetInsetAndSizeFromParentEdge(child, axis, pos + (childSize - own) * alignment);
        }
    };

    if (alongOtherAxis) {
        float inner = size - PaddingAlong(axis);
        for (Node* child : rectChildren()) {
            ChildSizes s = GetChildSizes(*child, axis);
            // A flexible child may fill the inner space, while others stop at their preferred
            // size.
            float required = std::clamp(inner, s.min, s.flexible > 0 ? size : s.preferred);
            place(*child, GetStartOffset(axis, required), required);
        }
        return;
    }

    float pos = PaddingStart(axis);
    float flexibleMultiplier = 0;
    float surplus = size - totalPreferred(axis);
    // Size 300 against a preferred 200 with total flexibility 2 adds 50 per unit. When no child is
    // flexible, the whole run is shifted by the alignment instead.
    if (surplus > 0) {
        if (totalFlexible(axis) == 0)
            pos = GetStartOffset(axis, totalPreferred(axis) - PaddingAlong(axis));
        else
            flexibleMultiplier = surplus / totalFlexible(axis);
    }
    // Between the two totals children shrink by one common fraction: size 150 with totals 100 and
    // 200 gives 0.5, so a child of 40 to 80 gets 60.
    float minMaxLerp = 0;
    if (totalMin(axis) != totalPreferred(axis))
        minMaxLerp = math::Clamp01((size - totalMin(axis)) / (totalPreferred(axis) - totalMin(axis)));
    for (Node* child : rectChildren()) {
        ChildSizes s = GetChildSizes(*child, axis);
        float childSize = math::Lerp(s.min, s.preferred, minMaxLerp) + s.flexible * flexibleMultiplier;
        place(*child, pos, childSize);
        pos += childSize + m_spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::VisitFields(FieldVisitor& v) {
    LayoutGroup::VisitFields(v);
    v.Field("spacing", m_spacing);
    v.Field("childControlWidth", m_childControl[0]);
    v.Field("childControlHeight", m_childControl[1]);
    v.Field("childForceExpandWidth", m_childForceExpand[0]);
    v.Field("childForceExpandHeight", m_childForceExpand[1]);
}

}  // namespace platform
