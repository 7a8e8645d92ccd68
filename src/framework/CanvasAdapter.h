#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class CanvasScaler;
}

// Keeps the 1080 × 1920 reference canvas on any screen: matches width on tall screens and height on
// wide ones, and re-fits every 30th frame so a rotation or a resize is followed.
class CanvasAdapter : public platform::Component {
    PLATFORM_COMPONENT(CanvasAdapter)
public:
    static inline platform::Ref<CanvasAdapter> Instance;

    platform::Ref<platform::CanvasScaler> scaler;
    float width{1080};
    float height{1920};
    float currentWidth{1080};
    float currentHeight{1920};

    void ResetCanvasScaler();
    float GetWidth() const { return currentWidth; }
    float GetHeight() const { return currentHeight; }

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;
    void Update() override;
};
