#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/EventHandlers.h"

namespace platform {

class Node;

// Moves a content rectangle inside a viewport by dragging and scrolling. Elastic movement lets
// the content be pulled past its edges and springs it back; clamped keeps it inside; inertia
// keeps it gliding after a drag, slowing by `decelerationRate` per second. Handlers are virtual
// and public so that a subclass, or a child that takes drags itself, can forward them.
class ScrollRect : public Component,
                   public InitializePotentialDragHandler,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
    PLATFORM_COMPONENT(ScrollRect)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    // The normalized position after every move.
    Signal<Vec2> onValueChanged;

    Node* content() const { return m_content.get(); }
    void SetContent(Node* n) { m_content = n; }
    // The scroll rect's own node when not set.
    Node* viewport() const;
    void SetViewport(Node* n) { m_viewport = n; }
    bool horizontal() const { return m_horizontal; }
    void SetHorizontal(bool v) { m_horizontal = v; }
    bool vertical() const { return m_vertical; }
    void SetVertical(bool v) { m_vertical = v; }
    MovementType movementType() const { return m_movementType; }
    void SetMovementType(MovementType m) { m_movementType = m; }
    float elasticity() const { return m_elasticity; }
    void SetElasticity(float v) { m_elasticity = v; }
    bool inertia() const { return m_inertia; }
    void SetInertia(bool v) { m_inertia = v; }
    float decelerationRate() const { return m_decelerationRate; }
    void SetDecelerationRate(float v) { m_decelerationRate = v; }
    // Canvas units per wheel step.
    float scrollSensitivity() const { return m_scrollSensitivity; }
    void SetScrollSensitivity(float v) { m_scrollSensitivity = v; }

    Vec2 velocity() const { return m_velocity; }
    void SetVelocity(Vec2 v) { m_velocity = v; }
    void StopMovement() { m_velocity = {}; }
    bool dragging() const { return m_dragging; }

    // 0 shows the content's left / bottom edge, 1 its right / top edge.
    Vec2 normalizedPosition();
    void SetNormalizedPosition(Vec2 p);
    float horizontalNormalizedPosition() { return normalizedPosition().x; }
    float verticalNormalizedPosition() { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }

    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(const PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;
    void OnEndDrag(const PointerEventData& data) override;
    void OnScroll(const PointerEventData& data) override;

    void VisitFields(FieldVisitor& v) override;

protected:
    void LateUpdate() override;
    void OnDisable() override;

private:
    struct Bounds {
        Vec2 min{};
        Vec2 max{};
        Vec2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };

    void UpdateBounds();
    Vec2 CalculateOffset(Vec2 delta) const;
    void SetContentPosition(Vec2 position);
    void SetNormalizedPosition(float value, int axis);
    void NotifyIfMoved();

    Ref<Node> m_content;
    Ref<Node> m_viewport;
    bool m_horizontal{true};
    bool m_vertical{true};
    MovementType m_movementType{MovementType::Elastic};
    float m_elasticity{0.1f};
    bool m_inertia{true};
    float m_decelerationRate{0.135f};
    float m_scrollSensitivity{60};

    Vec2 m_velocity{};
    bool m_dragging{false};
    bool m_scrolling{false};
    Vec2 m_pointerStart{};
    Vec2 m_contentStart{};
    Bounds m_viewBounds{};
    Bounds m_contentBounds{};
    Bounds m_prevViewBounds{};
    Bounds m_prevContentBounds{};
    Vec2 m_prevPosition{};
    bool m_hasPrev{false};
};

}  // namespace platform
