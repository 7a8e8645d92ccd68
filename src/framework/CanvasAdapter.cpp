/*
 * Fits the canvas scaler to the screen and records the canvas size that results. Awake reads the
 * reference size before the first fit, because ResetCanvasScaler compares the screen with it;
 * without a scaler the size is still computed, from the default fields.
 */
#include "framework/CanvasAdapter.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/ui/CanvasScaler.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(CanvasAdapter);

void CanvasAdapter::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("scaler", scaler);
}

void CanvasAdapter::Awake() {
    Instance = this;
    if (!scaler) scaler = node()->GetComponent<CanvasScaler>();
    if (scaler) {
        width = scaler->referenceResolution().x;
        height = scaler->referenceResolution().y;
    }
    ResetCanvasScaler();
}

void CanvasAdapter::Update() {
    if (Time::frameCount() % 30 == 0) ResetCanvasScaler();
}

void CanvasAdapter::ResetCanvasScaler() {
    float screenW = Screen::width(), screenH = Screen::height();
    // A window being created or minimised reports no size: keep the last fit.
    if (screenW <= 0 || screenH <= 0) return;
    // With a 1080 × 1920 reference, a 1200 × 1600 screen (0.75 against 0.5625) matches height and
    // gives 1440 × 1920; a 1080 × 2400 screen matches width and gives 1080 × 2400.
    if (screenW / screenH > width / height) {
        if (scaler) scaler->SetMatchWidthOrHeight(1);
        currentWidth = height * screenW / screenH;
        currentHeight = height;
    } else {
        if (scaler) scaler->SetMatchWidthOrHeight(0);
        currentWidth = width;
        currentHeight = width * screenH / screenW;
    }
}
