/*
 * Spins the icon each frame and keeps the handle from lying left of the end point. Each half is
 * skipped when a node it needs is not set.
 */
#include "framework/UILoadingHandle.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(UILoadingHandle);

void UILoadingHandle::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("startPoint", startPoint);
    v.Field("endPoint", endPoint);
    v.Field("handle", handle);
    v.Field("icon", icon);
    v.Field("speed", speed);
}

void UILoadingHandle::Update() {
    if (Node* i = icon.get()) {
        Vec3 e = i->rectTransform().localEulerAngles();
        // Scaling by frame time keeps the pace independent of the frame rate: at speed 1, a 0.1
        // second frame turns 18 degrees.
        i->rectTransform().SetLocalRotationZ(e.z - 180.0f * speed * Time::deltaTime());
    }
    Node* h = handle.get();
    Node* end = endPoint.get();
    if (h && end) {
        Vec3 p = h->rectTransform().localPosition();
        float endX = end->rectTransform().localPosition().x;
        // With the end at x 50, a handle at 20 jumps to 50 and one at 60 stays. Height and depth
        // come from this object's own position.
        if (p.x < endX) {
            Vec3 own = node()->rectTransform().localPosition();
            h->rectTransform().SetLocalPosition({endX, own.y, own.z});
        }
    }
}
