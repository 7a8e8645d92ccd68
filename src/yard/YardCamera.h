#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class CanvasScaler;
class Node;
}  // namespace platform

// The yard's orthographic camera: the canvas on its node draws the yard world (its `world`
// child) so that the camera's view, `orthographicSize` world units above and below its position,
// fills the screen's height. World units are 100 canvas units. On its first frame it fits screens
// at least twice as tall as wide, keeping the bottom of the yard where it was.
class YardCamera : public platform::Component {
    PLATFORM_COMPONENT(YardCamera)
public:
    static constexpr float DESIGN_ASPECT{1.7777778f};
    static constexpr float DESIGN_SIZE{9.6f};
    static constexpr float UNITS_PER_WORLD_UNIT{100.0f};

    // --- set in the scene ------------------------------------------------------------------------
    float orthographicSize{DESIGN_SIZE};
    platform::Vec3 localPosition{0, 1, -10};
    platform::Ref<platform::CanvasScaler> scaler{};
    platform::Ref<platform::Node> world{};

    // The fit for a screen of that many pixels: only the whole-number quotient of height by width
    // counts, so a 9:19.5 screen fits as 1:2 would.
    void FitScreen(platform::Vec2 screen);
    // Makes the canvas show the current view.
    void ApplyView();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Start() override;
};
