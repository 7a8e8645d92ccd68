#pragma once

namespace platform {

// Places rectangles during a layout pass: a fitter sizes its own node, a layout group places its
// children. Called parents first, for the horizontal axis and then for the vertical one.
class LayoutController {
public:
    virtual ~LayoutController() = default;

    virtual void SetLayout(int axis) = 0;
    // Controllers of their own node run before the node's group places its children.
    virtual bool controlsSelf() const { return false; }
};

}  // namespace platform
