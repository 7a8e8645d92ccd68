#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"

namespace platform {

// A value between min and max set by pressing or dragging along the slider. The fill rectangle's
// anchors and the handle's anchors follow the value; pointer positions are read in the handle's
// parent (else the fill's parent, else the slider's own rectangle).
class Slider : public Selectable,
               public PointerDownHandler,
               public InitializePotentialDragHandler,
               public DragHandler {
    PLATFORM_COMPONENT(Slider)
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    Signal<float> onValueChanged;

    float minValue() const { return m_min; }
    float maxValue() const { return m_max; }
    void SetMinValue(float v);
    void SetMaxValue(float v);
    bool wholeNumbers() const { return m_wholeNumbers; }
    void SetWholeNumbers(bool v);
    Direction direction() const { return m_direction; }
    void SetDirection(Direction d);

    float value() const { return m_value; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float normalizedValue() const;
    void SetNormalizedValue(float v);

    Node* fillRect() const { return m_fillRect.get(); }
    void SetFillRect(Node* n);
    Node* handleRect() const { return m_handleRect.get(); }
    void SetHandleRect(Node* n);

    void OnPointerDown(const PointerEventData& data) override;
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnDrag(const PointerEventData& data) override;

    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;

private:
    void Set(float v, bool notify);
    float Clamp(float v) const;
    void UpdateVisuals();
    void SetFromPointer(const PointerEventData& data);
    int axis() const {
        return m_direction == Direction::LeftToRight || m_direction == Direction::RightToLeft ? 0 : 1;
    }
    bool reversed() const {
        return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom;
    }

    float m_min{0};
    float m_max{1};
    float m_value{0};
    bool m_wholeNumbers{false};
    Direction m_direction{Direction::LeftToRight};
    Ref<Node> m_fillRect;
    Ref<Node> m_handleRect;
};

}  // namespace platform
