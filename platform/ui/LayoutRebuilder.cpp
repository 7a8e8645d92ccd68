/*
 * Walks the node tree twice for each axis, first collecting sizes from the leaves up, then setting
 * rectangles from the root down. Width must be final before heights are collected, because the
 * height of wrapped text depends on it. Inactive branches and disabled or destroyed components
 * take no part in either walk.
 */
#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/Node.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/LayoutItem.h"

namespace platform {
namespace {

bool Usable(const Component& c) {
    return c.enabled() && !c.IsDestroyed();
}

// Goes into inactive branches too; groups there keep the mark until a later pass reaches them.
void MarkDirty(Node& node) {
    for (LayoutGroup* g : node.GetComponents<LayoutGroup>()) g->MarkDirty();
    for (auto& child : node.children()) MarkDirty(*child);
}

void CalculateInputs(Node& node, int axis) {
    if (!node.activeSelf()) return;
    // Children go first because a group's own size is computed from theirs.
    for (auto& child : node.children()) CalculateInputs(*child, axis);
    for (auto& c : node.components())
        if (auto* item = dynamic_cast<LayoutItem*>(c.get()); item && Usable(*c))
            item->CalculateLayoutInput(axis);
}

void SetLayouts(Node& node, int axis) {
    if (!node.activeSelf()) return;
    // Fitters size their node before its group places the children inside it.
    std::vector<LayoutController*> controllers;
    for (auto& c : node.components())
        if (auto* ctl = dynamic_cast<LayoutController*>(c.get()); ctl && Usable(*c))
            controllers.push_back(ctl);
    for (LayoutController* ctl : controllers)
        if (ctl->controlsSelf()) ctl->SetLayout(axis);
    for (LayoutController* ctl : controllers)
        if (!ctl->controlsSelf()) ctl->SetLayout(axis);
    // Children follow once this node's controllers have run, so they work with the rectangles just
    // set.
    for (auto& child : node.children()) SetLayouts(*child, axis);
}

}  // namespace

void LayoutRebuilder::ForceRebuild(Node& root) {
    Rebuild(root, true);
}

void LayoutRebuilder::Rebuild(Node& root, bool force) {
    if (force) MarkDirty(root);
    for (int axis = 0; axis < 2; ++axis) {
        CalculateInputs(root, axis);
        SetLayouts(root, axis);
    }
}

}  // namespace platform
