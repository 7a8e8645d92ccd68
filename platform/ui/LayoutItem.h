#pragma once

namespace platform {

// Something with layout sizes: images, texts, layout groups and LayoutElement overrides. Axis 0
// is horizontal, 1 vertical. A negative size means "no opinion"; among the items of one node the
// highest priority with an opinion wins, the largest value among equal priorities.
class LayoutItem {
public:
    virtual ~LayoutItem() = default;

    // Called children first, the horizontal axis before the vertical one: heights of wrapped text
    // depend on the widths set in between.
    virtual void CalculateLayoutInput(int axis) { (void)axis; }

    virtual float minSize(int axis) const {
        (void)axis;
        return -1;
    }
    virtual float preferredSize(int axis) const {
        (void)axis;
        return -1;
    }
    virtual float flexibleSize(int axis) const {
        (void)axis;
        return -1;
    }
    virtual int layoutPriority() const { return 0; }
};

}  // namespace platform
