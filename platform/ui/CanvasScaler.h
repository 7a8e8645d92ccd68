#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace platform {

// How a canvas on the same node scales with the screen: the reference resolution is fitted by
// width (match 0), by height (match 1) or in between (interpolated in log space, so a match of
// 0.5 treats doubling the width and halving the height alike).
class CanvasScaler : public Component {
    PLATFORM_COMPONENT(CanvasScaler)
public:
    Vec2 referenceResolution() const { return m_referenceResolution; }
    void SetReferenceResolution(Vec2 v);
    float matchWidthOrHeight() const { return m_matchWidthOrHeight; }
    void SetMatchWidthOrHeight(float v);

    // Screen pixels per canvas unit for the current screen.
    float scaleFactor() const;
    float ScaleFactorFor(Vec2 screen) const;

    void VisitFields(FieldVisitor& v) override;

private:
    void Changed();

    Vec2 m_referenceResolution{1080, 1920};
    float m_matchWidthOrHeight{0};
};

}  // namespace platform
