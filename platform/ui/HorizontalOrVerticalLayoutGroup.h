#pragma once

#include "platform/ui/LayoutGroup.h"

namespace platform {

// Children in a row or a column, `spacing` apart. With "control child size" the group sets the
// children's sizes from their layout sizes (min, preferred, then flexible shares of what is left);
// otherwise it keeps their sizes and only places them. "Force expand" gives every child a
// flexible share of at least 1.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float spacing() const { return m_spacing; }
    void SetSpacing(float v) { SetSetting(m_spacing, v); }
    bool childControlWidth() const { return m_childControl[0]; }
    bool childControlHeight() const { return m_childControl[1]; }
    void SetChildControlWidth(bool v) { SetSetting(m_childControl[0], v); }
    void SetChildControlHeight(bool v) { SetSetting(m_childControl[1], v); }
    bool childForceExpandWidth() const { return m_childForceExpand[0]; }
    bool childForceExpandHeight() const { return m_childForceExpand[1]; }
    void SetChildForceExpandWidth(bool v) { SetSetting(m_childForceExpand[0], v); }
    void SetChildForceExpandHeight(bool v) { SetSetting(m_childForceExpand[1], v); }

    void VisitFields(FieldVisitor& v) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : m_vertical(vertical) {}

    void ComputeInput(int axis) override;
    void ApplyLayout(int axis) override;

private:
    struct ChildSizes {
        float min{0};
        float preferred{0};
        float flexible{0};
    };
    ChildSizes GetChildSizes(const Node& child, int axis) const;

    bool m_vertical{false};
    float m_spacing{0};
    bool m_childControl[2]{false, false};
    bool m_childForceExpand[2]{true, true};
};

}  // namespace platform
