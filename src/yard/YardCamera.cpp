/*
 * Widens an orthographic view for tall screens, then turns its size and position into canvas
 * settings: the scaler's reference height, and a shift of the world node opposite to the camera.
 */
#include "yard/YardCamera.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/CanvasScaler.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(YardCamera);

void YardCamera::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("orthographicSize", orthographicSize);
    v.Field("localPosition", localPosition);
    v.Field("scaler", scaler);
    v.Field("world", world);
}

void YardCamera::Start() {
    FitScreen({Screen::width(), Screen::height()});
}

void YardCamera::FitScreen(Vec2 screen) {
    int width = static_cast<int>(screen.x);
    int height = static_cast<int>(screen.y);
    int q = width > 0 ? height / width : 0;
    if (q >= 2) {
        // At 1080 by 2340 q is 2, so the size becomes 10.8 and y becomes 2.2. The lower edge stays
        // at 2.2 - 10.8 = -8.6, the same as 1 - 9.6.
        orthographicSize = static_cast<float>(q) / DESIGN_ASPECT * DESIGN_SIZE;
        localPosition = {0, orthographicSize - DESIGN_SIZE + 1, -10};
    }
    ApplyView();
}

void YardCamera::ApplyView() {
    if (CanvasScaler* s = scaler.get()) {
        // Fitted by height: the view's height is what the camera keeps on any screen.
        s->SetMatchWidthOrHeight(1);
        s->SetReferenceResolution({s->referenceResolution().x, 2 * orthographicSize * UNITS_PER_WORLD_UNIT});
    }
    if (Node* w = world.get())
        w->rectTransform().SetAnchoredPosition(
            {-localPosition.x * UNITS_PER_WORLD_UNIT, -localPosition.y * UNITS_PER_WORLD_UNIT});
}
