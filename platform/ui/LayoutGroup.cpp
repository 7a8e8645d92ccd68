/*
 * Gathers the children to be placed, derives the group's own sizes from them and repositions them
 * only when needed. CalculateLayoutInput must run before SetLayout on an axis, since both the
 * signature and the derived class's ApplyLayout work from the gathered list. The actual measuring
 * and placing is left to ComputeInput and ApplyLayout.
 */
#include "platform/ui/LayoutGroup.h"

#include <bit>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/LayoutUtility.h"

namespace platform {

void LayoutGroup::SetPadding(RectOffset p) {
    SetSetting(m_padding, p);
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    SetSetting(m_childAlignment, a);
}

void LayoutGroup::MarkDirty() {
    m_dirty[0] = m_dirty[1] = true;
}

void LayoutGroup::SettingChanged() {
    MarkDirty();
    if (node()) node()->OnTransformChanged();
}

void LayoutGroup::OnEnable() {
    SettingChanged();
}

void LayoutGroup::OnDisable() {
    SettingChanged();
}

void LayoutGroup::CalculateLayoutInput(int axis) {
    // The list is built in the horizontal pass and reused for the vertical one, so axis 0 has to
    // come first.
    if (axis == 0) {
        m_rectChildren.clear();
        for (auto& child : node()->children())
            if (child->activeSelf() && !child->IsDestroyed() && !LayoutUtility::IgnoresLayout(*child))
                m_rectChildren.push_back(child.get());
    }
    ComputeInput(axis);
}

void LayoutGroup::SetLayoutInput(float min, float preferred, float flexible, int axis) {
    m_totalMin[axis] = min;
    m_totalPreferred[axis] = preferred;
    m_totalFlexible[axis] = flexible;
}

float LayoutGroup::Size(int axis) const {
    Rect r = rectTransform().rect();
    return axis == 0 ? r.width : r.height;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int a = static_cast<int>(m_childAlignment);
    return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpace) const {
    // Space left over is shared out by alignment: width 200, padding 10 on both sides and content
    // 100 leave 80, so centred content starts at 10 + 40 = 50. Content that is too large makes the
    // surplus negative and, unless aligned to the start, moves out past the padding.
    float surplus = Size(axis) - (requiredSpace + PaddingAlong(axis));
    return PaddingStart(axis) + surplus * GetAlignmentOnAxis(axis);
}

std::vector<uint64_t> LayoutGroup::Signature(int axis) const {
    std::vector<uint64_t> s;
    auto put = [&s](float f) { s.push_back(std::bit_cast<uint32_t>(f)); };
    Rect r = rectTransform().rect();
    put(r.width);
    put(r.height);
    for (Node* child : m_rectChildren) {
        // Pointers in order make an added, removed or reordered child count as a change. Child
        // positions are left out, so moving a child does not trigger a new placement.
        s.push_back(reinterpret_cast<uintptr_t>(child));
        const RectTransform& rt = child->rectTransform();
        Vec2 delta = rt.sizeDelta(), pivot = rt.pivot();
        put(axis == 0 ? delta.x : delta.y);
        put(axis == 0 ? pivot.x : pivot.y);
        put(LayoutUtility::GetMinSize(*child, axis));
        put(LayoutUtility::GetPreferredSize(*child, axis));
        put(LayoutUtility::GetFlexibleSize(*child, axis));
    }
    return s;
}

void LayoutGroup::SetLayout(int axis) {
    // Taken before ApplyLayout, so child sizes that ApplyLayout alters show up as a change in the
    // next pass.
    std::vector<uint64_t> signature = Signature(axis);
    if (!m_dirty[axis] && signature == m_applied[axis]) return;
    ApplyLayout(axis);
    m_dirty[axis] = false;
    m_applied[axis] = std::move(signature);
}

void LayoutGroup::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    std::vector<float> padding;
    v.Field("padding", padding);  // left, right, top, bottom
    // Any count other than four leaves the current padding as it is.
    if (padding.size() == 4) m_padding = {padding[0], padding[1], padding[2], padding[3]};
    v.Field("childAlignment", m_childAlignment);
}

}  // namespace platform
