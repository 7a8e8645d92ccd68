/*
 * While a finger or mouse button is down, each update sorts the UI hits under it into Stop, Ops or
 * Empty.
 */
#include "journal/NotepadRaycast.h"

#include "platform/core/Input.h"
#include "platform/core/Runtime.h"
#include "platform/ui/EventSystem.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(NotepadRaycast);

NotepadRaycast::OpsType NotepadRaycast::Classify(Vec2 screen) {
    OpsType result = OpsType::Empty;
    for (const RaycastResult& hit : EventSystem::current().RaycastAll(screen)) {
        if (hit.tag == TAG_BACKGROUND) {
            // Only provisional: a stop hit later in the list still overrides it, so hit order
            // doesn't matter.
            result = OpsType::Ops;
        } else if (hit.tag == TAG_STOP) {
            return OpsType::Stop;
        }
    }
    return result;
}

bool NotepadRaycast::HeldPoint(Vec2& screen) {
    const Input& input = Runtime::Current().input();
    // Touch outranks the mouse, and further fingers are ignored.
    if (input.touchCount() > 0) {
        screen = input.touches().front().position;
        return true;
    }
    if (!input.GetMouseButton()) return false;
    screen = input.mousePosition();
    return true;
}

void NotepadRaycast::Update() {
    Vec2 at{};
    // After release, opsType keeps the last held point's result.
    if (HeldPoint(at)) opsType = Classify(at);
}
