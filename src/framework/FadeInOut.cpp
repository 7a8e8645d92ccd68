/*
 * The tween moves only alpha, and Update copies it to the image together with the colour's red,
 * green and blue; the colour's own alpha is not used.
 */
#include "framework/FadeInOut.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Image.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(FadeInOut);

void FadeInOut::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("delayTime", delayTime);
    v.Field("image", image);
    v.Field("color", color);
    v.Field("alpha", alpha);
}

void FadeInOut::Update() {
    if (Image* overlay = image.get()) overlay->SetColor({color.r, color.g, color.b, alpha});
}

void FadeInOut::FadeIn() {
    Tweens::Kill(this);
    // Each fade starts from clear, whatever an earlier one had reached.
    alpha = 0;
    node()->SetActive(true);
    Tweens::To(this, alpha, DIM_ALPHA, FADE_SECONDS, [this](float value) {
        alpha = value;
    }).SetDelay(delayTime);
}

void FadeInOut::FadeOut() {
    // A fade-in still waiting for its delay must not bring the dim back.
    Tweens::Kill(this);
    alpha = 0;
    // Written directly, because the node is switched off next without waiting for an Update.
    if (Image* overlay = image.get()) overlay->SetColor({color.r, color.g, color.b, 0});
    node()->SetActive(false);
}
