#pragma once

#include <cstdint>
#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/render/TextStyle.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutItem.h"

namespace platform {

class Node;

struct RectOffset {
    float left{0};
    float right{0};
    float top{0};
    float bottom{0};
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Places the node's active children (those not ignoring layout) inside its padding. A group only
// moves its children again when what it places them by changed (its size, its settings, the
// children and their sizes), so animating a placed child does not fight the layout.
class LayoutGroup : public Component, public LayoutItem, public LayoutController {
public:
    RectOffset padding() const { return m_padding; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return m_childAlignment; }
    void SetChildAlignment(TextAnchor a);

    // The next layout pass places the children whatever changed.
    void MarkDirty();

    void CalculateLayoutInput(int axis) override;
    float minSize(int axis) const override { return m_totalMin[axis]; }
    float preferredSize(int axis) const override { return m_totalPreferred[axis]; }
    float flexibleSize(int axis) const override { return m_totalFlexible[axis]; }
    void SetLayout(int axis) final;

    void VisitFields(FieldVisitor& v) override;

protected:
    virtual void ComputeInput(int axis) = 0;
    virtual void ApplyLayout(int axis) = 0;

    const std::vector<Node*>& rectChildren() const { return m_rectChildren; }
    void SetLayoutInput(float min, float preferred, float flexible, int axis);
    float totalMin(int axis) const { return m_totalMin[axis]; }
    float totalPreferred(int axis) const { return m_totalPreferred[axis]; }
    float totalFlexible(int axis) const { return m_totalFlexible[axis]; }
    // Where content of `requiredSpace` (padding excluded) starts along the axis, by alignment.
    float GetStartOffset(int axis, float requiredSpace) const;
    // 0, 0.5 or 1: left/centre/right, top/middle/bottom.
    float GetAlignmentOnAxis(int axis) const;
    float Size(int axis) const;
    float PaddingAlong(int axis) const { return axis == 0 ? m_padding.horizontal() : m_padding.vertical(); }
    float PaddingStart(int axis) const { return axis == 0 ? m_padding.left : m_padding.top; }
    // A setting changed: lay out again.
    void SettingChanged();
    template <class T>
    void SetSetting(T& field, const T& value) {
        if (field == value) return;
        field = value;
        SettingChanged();
    }

    void OnEnable() override;
    void OnDisable() override;

    RectOffset m_padding{};
    TextAnchor m_childAlignment{TextAnchor::UpperLeft};

private:
    std::vector<uint64_t> Signature(int axis) const;

    std::vector<Node*> m_rectChildren;
    float m_totalMin[2]{0, 0};
    float m_totalPreferred[2]{0, 0};
    float m_totalFlexible[2]{0, 0};
    bool m_dirty[2]{true, true};
    std::vector<uint64_t> m_applied[2];
};

}  // namespace platform
