#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class Image;
}

// A dimming overlay: fades in to a light dim after a delay, and out at once.
class FadeInOut : public platform::Component {
    PLATFORM_COMPONENT(FadeInOut)
public:
    static constexpr float DIM_ALPHA{0.3f};
    static constexpr float FADE_SECONDS{0.5f};

    float delayTime{1.0f};
    platform::Ref<platform::Image> image{};
    platform::Color color{0, 0, 0, 1};
    float alpha{0};

    void FadeIn();
    void FadeOut();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Update() override;
};
