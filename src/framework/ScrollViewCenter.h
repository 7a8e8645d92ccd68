#pragma once

#include <functional>
#include <vector>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/ui/EventHandlers.h"

namespace platform {
class Node;
class ScrollRect;
}  // namespace platform

enum class ScrollDir { Horizontal = 0, Vertical = 1 };

// Turns the scroll view on its node into a carousel that always comes to rest with one cell
// centred: a drag ends on the nearest cell (or the next one on a quick flick), the centred cell is
// scaled up and the others down, and the owner is told which cell is centred after each drag.
class ScrollViewCenter : public platform::Component,
                         public platform::BeginDragHandler,
                         public platform::DragHandler,
                         public platform::EndDragHandler {
    PLATFORM_COMPONENT(ScrollViewCenter)
public:
    static constexpr float FLICK_DISTANCE{100};
    static constexpr float FLICK_SECONDS{0.3f};

    std::function<void(int)> action;
    bool endDrag{false};
    ScrollDir Dir{ScrollDir::Horizontal};
    float ToCenterTime{0.5f};
    float CenterScale{1.0f};
    float UnCenterScale{0.9f};
    platform::Ref<platform::Node> nextPage;
    platform::Ref<platform::Node> prevPage;

    // Binds to the scroll view and computes the resting positions; a callback given replaces
    // `action`, none keeps it.
    void Init(std::function<void(int)> callback = {});
    void SetChildIndex(int index);
    void MoveToNext();
    void MoveToPrev();
    int curCenterChildIndex() const { return _curCenterChildIndex; }
    platform::Node* CurCenterChildItem() const;
    // The content's coordinate along the axis at which each cell is centred.
    const std::vector<float>& childrenPos() const { return _childrenPos; }

    void OnBeginDrag(const platform::PointerEventData& data) override;
    void OnDrag(const platform::PointerEventData& data) override;
    void OnEndDrag(const platform::PointerEventData& data) override;

    void VisitFields(platform::FieldVisitor& v) override;

private:
    // The nearest resting position to `currentPos`, or the preferred cell's when the walk reaches
    // it first; 0 and -1 without positions.
    float FindClosestChildPos(float currentPos, int& index, int preferenceIndex) const;
    float ContentPos() const;
    void MoveContent(float to);
    void SetCellScale();
    void UpdatePageButtons();
    void ComputeHorizontal(float viewWidth);
    void ComputeVertical(float viewHeight);

    platform::Ref<platform::ScrollRect> _scrollView;
    platform::Ref<platform::Node> _content;
    std::vector<float> _childrenPos;
    float _targetPos{0};
    int _curCenterChildIndex{-1};
    double startDragTime{0};
    double endDragTime{0};
    float startDragPos{0};
    float endDragPos{0};
};
