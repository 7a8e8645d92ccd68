#pragma once

#include <functional>
#include <optional>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Input.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class Node;
}

class TemplateBase;

// Moves, turns and resizes the selected page element: one finger (or the mouse) moves it, two
// fingers turn it and pinch it, the frame's turn handle turns it about its centre and scales it,
// the width handle widens it. At most one gesture monitor runs at a time; every gesture ends
// with the write-back of the element's placement (UIMessage::OnDragComplete).
class RotateAndResize : public platform::Component {
    PLATFORM_COMPONENT(RotateAndResize)
public:
    // Which resizing the element allows: only a photo grows by pinch and by the turn handle.
    enum class ComponentType { Image = 0, Text = 1, Line = 2 };
    enum class FingerIE { zero = 0, OneFinger = 1, TwoFinger = 2, OneFingerWithHoldButton = 3 };

    // One-finger moves keep x within this distance of the page's centre line.
    static constexpr float MOVE_LIMIT_X{600};

    // --- set on the item template ---------------------------------------------------------------
    ComponentType componentType{ComponentType::Image};

    // --- state ----------------------------------------------------------------------------------
    platform::Ref<platform::Node> rectParentTransform{};
    platform::Touch touch1{};
    platform::Touch touch2{};
    platform::Touch oldTouch1{};
    platform::Touch oldTouch2{};
    // In the parent's local space.
    platform::Vec2 mouse{};
    platform::Vec2 oldMouse{};
    platform::Vec2 fixedMouse{};
    platform::Vec3 fixedEulerAngles{};
    platform::RoutineHandle ie{};
    FingerIE finger_num{FingerIE::zero};
    float rate{1};
    bool select{false};
    platform::Ref<TemplateBase> templateBase{};
    float MinSize{50};
    float MaxSize{1080};
    float Delta{15};
    bool holdRotation{false};
    bool holdHorizontal{false};
    std::function<void()> onHorizontalScalUpdate{};

    // --- operations -----------------------------------------------------------------------------
    void SetSelect(TemplateBase* view);
    void CancelSelect();
    // Touches when there are any, else 1 while the primary mouse button is held.
    static int CheckInputCount();
    static bool CheckInputEnable();
    static platform::Vec2 GetInputPos();
    // Degrees from a to b, positive counter-clockwise; 0 when either has no length.
    static float SignedAngle(platform::Vec2 a, platform::Vec2 b);
    bool monitorRunning() const;

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
    void OnDisable() override;

private:
    void TwoFingerStep();
    void TurnHandleStep();
    void WidthHandleStep();
    // Starts the monitor of that kind unless it runs already; a null routine only stops the one
    // running (a kind that has no monitor for this element).
    void StartMonitor(FingerIE kind, std::optional<platform::Routine> monitor);
    void EndGesture();
    // A monitor that ends by itself (the fingers changed, moving not allowed, a handle let go).
    void EndedByItself();
    platform::Routine OneFingerMove();
    platform::Routine MouseMove();
    platform::Routine Pinch();
    platform::Routine ProportionalResize();
    platform::Routine WidthResize();
    platform::Routine ResizeFromPivot(bool RotateAndResize::*held, bool proportional);
    // The pointer in the parent's local space; false when it has none (a collapsed parent).
    bool PointerInParent(platform::Vec2& local) const;
    platform::RectTransform& Rect();
    void SetWidth(float width, bool keepRate);

    // Something was moved, turned or resized since the gesture began: its end writes it back.
    bool m_changed{false};
    // A handle drag has taken its pivot (never read from the point (0, 0)).
    bool m_handleStarted{false};
};
