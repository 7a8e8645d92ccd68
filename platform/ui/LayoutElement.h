/*
 * Holds size overrides per axis and hands them out through the LayoutItem interface, where they
 * compete by priority with the other items on the node. The named setters all go through Set,
 * which reports real changes to the node, while ignoreLayout is a separate switch.
 */
#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/ui/LayoutItem.h"

namespace platform {

// Overrides the layout sizes of its node (negative: leave to the other components), or leaves the
// node out of its parent's layout altogether.
class LayoutElement : public Component, public LayoutItem {
    PLATFORM_COMPONENT(LayoutElement)
public:
    bool ignoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool v);
    float minWidth() const { return m_min[0]; }
    float minHeight() const { return m_min[1]; }
    float preferredWidth() const { return m_preferred[0]; }
    float preferredHeight() const { return m_preferred[1]; }
    float flexibleWidth() const { return m_flexible[0]; }
    float flexibleHeight() const { return m_flexible[1]; }
    void SetMinWidth(float v) { Set(m_min[0], v); }
    void SetMinHeight(float v) { Set(m_min[1], v); }
    void SetPreferredWidth(float v) { Set(m_preferred[0], v); }
    void SetPreferredHeight(float v) { Set(m_preferred[1], v); }
    void SetFlexibleWidth(float v) { Set(m_flexible[0], v); }
    void SetFlexibleHeight(float v) { Set(m_flexible[1], v); }
    void SetLayoutPriority(int p);

    float minSize(int axis) const override { return m_min[axis]; }
    float preferredSize(int axis) const override { return m_preferred[axis]; }
    float flexibleSize(int axis) const override { return m_flexible[axis]; }
    int layoutPriority() const override { return m_priority; }

    void VisitFields(FieldVisitor& v) override;

private:
    void Set(float& field, float v);

    bool m_ignoreLayout{false};
    // Index 0 is the width and 1 the height. Starting at -1, a new element has no opinion and
    // alters no size until a value is set.
    float m_min[2]{-1, -1};
    float m_preferred[2]{-1, -1};
    float m_flexible[2]{-1, -1};
    // One above LayoutItem's default of 0, so a preferred width of 50 set here beats 80 from an
    // item that keeps the default.
    int m_priority{1};
};

}  // namespace platform
