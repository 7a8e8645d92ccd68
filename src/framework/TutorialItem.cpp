/*
 * Finds where a tour step's bubble goes and fits the step over a node elsewhere in the scene.
 * FollowTarget looks the node up by path on each call, so it can be repeated to track a moving
 * target.
 */
#include "framework/TutorialItem.h"

#include <cmath>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(TutorialItem);

void TutorialItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("guideText", guideText);
    v.Field("target", target);
}

Node* TutorialItem::GuideNode() const {
    if (Node* child = node()->FindChild(GUIDE_NODE)) return child;
    return node();
}

bool TutorialItem::FollowTarget() {
    if (target.empty()) return false;
    Node* aim = Runtime::Current().scenes().FindNode(target);
    Node* parent = node()->parent();
    if (!aim || !aim->activeInHierarchy() || !parent) return false;
    Rect world = aim->rectTransform().WorldRect();
    const RectTransform& frame = parent->rectTransform();
    // World corners are brought into the parent's space, where the step is laid out. Corners
    // (-100, -40) and (60, 20) give size 160 by 60 and centre (-20, -10); fabs keeps the size
    // positive if an axis is flipped.
    Vec2 lo = frame.InverseTransformPoint(world.min());
    Vec2 hi = frame.InverseTransformPoint(world.max());
    RectTransform& rect = node()->rectTransform();
    rect.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rect.SetPivot({0.5f, 0.5f});
    rect.SetSizeDelta({std::fabs(hi.x - lo.x), std::fabs(hi.y - lo.y)});
    rect.SetLocalPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, rect.localPosition().z});
    return true;
}
