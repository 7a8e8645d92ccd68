/*
 * Keeps a root node's rectangle matched to the screen and lists the canvas with the CanvasRegistry
 * between OnEnable and OnDisable. The registry then calls back into Fit on each of its updates,
 * and drawing and hit testing take their canvases from its sorted list.
 */
#include "platform/ui/Canvas.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/CanvasRegistry.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/EventSystem.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(Canvas);

void Canvas::SetSortingOrder(int order) {
    if (m_sortingOrder == order) return;
    m_sortingOrder = order;
    if (node()) node()->OnTransformChanged();
}

float Canvas::scaleFactor() const {
    auto* scaler = GetComponent<CanvasScaler>();
    return scaler ? scaler->scaleFactor() : 1.0f;
}

bool Canvas::isRootCanvas() const {
    if (!node()) return false;
    for (Node* p = node()->parent(); p; p = p->parent())
        if (p->GetComponent<Canvas>()) return false;
    return true;
}

// Acts only on a node without a parent. A 1080 x 1920 screen at scale 2 gives a size of 540 x 960,
// which the local scale of 2 brings back to the full screen.
void Canvas::Fit() {
    if (!node() || node()->parent()) return;
    Vec2 screen = Runtime::Current().screenSize();
    float scale = scaleFactor();
    RectTransform& rt = rectTransform();
    rt.SetPivot({0.5f, 0.5f});
    rt.SetLocalEulerAngles({});
    rt.SetLocalScale({scale, scale, 1});
    rt.SetSizeDelta(screen / scale);
    rt.SetAnchoredPosition(screen * 0.5f);
}

void Canvas::ForceUpdateCanvases() {
    Runtime::Current().Service<CanvasRegistry>().UpdateCanvases();
}

void Canvas::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("sortingOrder", m_sortingOrder);
}

void Canvas::Awake() {
    // A UI without an event system would ignore every touch.
    Runtime::Current().Service<EventSystem>();
}

void Canvas::OnEnable() {
    Runtime::Current().Service<CanvasRegistry>().Add(this);
    Fit();
}

void Canvas::OnDisable() {
    // FindService may give null, so a canvas disabled when there is no registry has nothing to
    // leave.
    if (auto* registry = Runtime::Current().FindService<CanvasRegistry>()) registry->Remove(this);
}

}  // namespace platform
