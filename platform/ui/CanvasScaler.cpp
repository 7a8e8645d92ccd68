/*
 * Turns the screen size and a reference resolution into one scale factor, which Canvas::Fit uses
 * for its node's size and scale. The factor is computed on each call, and setters report real
 * changes through the node.
 */
#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(CanvasScaler);

void CanvasScaler::SetReferenceResolution(Vec2 v) {
    if (m_referenceResolution == v) return;
    m_referenceResolution = v;
    Changed();
}

void CanvasScaler::SetMatchWidthOrHeight(float v) {
    v = math::Clamp01(v);
    if (m_matchWidthOrHeight == v) return;
    m_matchWidthOrHeight = v;
    Changed();
}

float CanvasScaler::scaleFactor() const {
    return ScaleFactorFor(Runtime::Current().screenSize());
}

// With a reference of 1080 x 1920, a 2160 x 1920 screen has logs 1 and 0: match 0 gives 2, match 1
// gives 1 and match 0.5 gives about 1.41.
float CanvasScaler::ScaleFactorFor(Vec2 screen) const {
    // Keeps the logarithms defined, and keeps a caller from dividing by a zero scale.
    if (screen.x <= 0 || screen.y <= 0 || m_referenceResolution.x <= 0 || m_referenceResolution.y <= 0)
        return 1;
    float logWidth = std::log2(screen.x / m_referenceResolution.x);
    float logHeight = std::log2(screen.y / m_referenceResolution.y);
    return std::exp2(math::Lerp(logWidth, logHeight, m_matchWidthOrHeight));
}

void CanvasScaler::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("referenceResolution", m_referenceResolution);
    v.Field("matchWidthOrHeight", m_matchWidthOrHeight);
}

void CanvasScaler::Changed() {
    if (node()) node()->OnTransformChanged();
}

}  // namespace platform
