/*
 * Settles which of a node's components decides its layout sizes, and writes a placed rectangle
 * back to its transform. The size queries share one lookup over the enabled LayoutItems and fall
 * back to 0 when none has an opinion.
 */
#include "platform/ui/LayoutUtility.h"

#include <algorithm>

#include "platform/core/Node.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutItem.h"

namespace platform {
namespace {

// With 80 at priority 0 and 50 at priority 1 the result is 50, in whichever order the components
// stand; a further 60 at priority 1 raises it to 60.
template <class Getter>
float LayoutProperty(const Node& node, Getter get, float fallback) {
    float value = fallback;
    int priority = -1;
    for (auto& c : node.components()) {
        auto* item = dynamic_cast<LayoutItem*>(c.get());
        if (!item || !c->enabled() || c->IsDestroyed()) continue;
        float v = get(*item);
        // Skipped before the priority is looked at, so an item without an opinion cannot hide a
        // lower one that has it.
        if (v < 0) continue;
        int p = item->layoutPriority();
        if (p > priority) {
            priority = p;
            value = v;
        } else if (p == priority && v > value) {
            value = v;
        }
    }
    return value;
}

float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}

}  // namespace

float LayoutUtility::GetMinSize(const Node& node, int axis) {
    return LayoutProperty(
        node, [axis](const LayoutItem& i) { return i.minSize(axis); }, 0);
}

float LayoutUtility::GetPreferredSize(const Node& node, int axis) {
    float preferred = LayoutProperty(
        node, [axis](const LayoutItem& i) { return i.preferredSize(axis); }, 0);
    return std::max(GetMinSize(node, axis), preferred);
}

float LayoutUtility::GetFlexibleSize(const Node& node, int axis) {
    return LayoutProperty(
        node, [axis](const LayoutItem& i) { return i.flexibleSize(axis); }, 0);
}

bool LayoutUtility::IgnoresLayout(const Node& node) {
    for (LayoutElement* e : node.GetComponents<LayoutElement>())
        if (e->enabled() && e->ignoreLayout()) return true;
    return false;
}

void LayoutUtility::SetInsetAndSizeFromParentEdge(Node& node, int axis, float inset, float size) {
    RectTransform& rt = node.rectTransform();
    // Left edge for x, top edge for y (y points up, so the top is anchor 1).
    float anchor = axis == 0 ? 0.0f : 1.0f;
    Vec2 min = rt.anchorMin(), max = rt.anchorMax(), delta = rt.sizeDelta(), pos = rt.anchoredPosition();
    Axis(min, axis) = anchor;
    // With both anchors on the same edge the size delta is the size itself, independent of the
    // parent's size.
    Axis(max, axis) = anchor;
    if (size >= 0) Axis(delta, axis) = size;
    float s = Axis(delta, axis);
    Vec2 pivots = rt.pivot();
    float pivot = Axis(pivots, axis);
    // The position is that of the pivot, measured from the edge. Inset 10, size 40 and pivot 0.5
    // give 30 for x, and -30 for y, as going down from the top is negative.
    Axis(pos, axis) = axis == 0 ? inset + s * pivot : -inset - s * (1 - pivot);
    rt.SetAnchors(min, max);
    rt.SetSizeDelta(delta);
    rt.SetAnchoredPosition(pos);
}

}  // namespace platform
