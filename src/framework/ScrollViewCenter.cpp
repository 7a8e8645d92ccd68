/*
 * Works out, for each cell, the content position that centres it, then moves the content between
 * those positions. Init must run first, and again when cells are added, removed or resized,
 * because the positions are cached. Dragging updates the nearest cell as the content moves;
 * releasing picks the final cell and starts a tween to it. Paging and SetChildIndex use the same
 * tween without a drag. Each of these paths ends by rescaling the cells and refreshing the page
 * buttons from the current index.
 */
#include "framework/ScrollViewCenter.h"

#include <cmath>

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/VerticalLayoutGroup.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ScrollViewCenter);

void ScrollViewCenter::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("Dir", Dir);
    v.Field("ToCenterTime", ToCenterTime);
    v.Field("CenterScale", CenterScale);
    v.Field("UnCenterScale", UnCenterScale);
    v.Field("nextPage", nextPage);
    v.Field("prevPage", prevPage);
}

void ScrollViewCenter::Init(std::function<void(int)> callback) {
    if (callback) action = std::move(callback);
    _scrollView = node()->GetComponent<ScrollRect>();
    if (!_scrollView) {
        Log::Error("ScrollRect is null");
        return;
    }
    _content = _scrollView->content();
    Node* content = _content.get();
    if (content && !content->GetComponent<LayoutGroup>()) Log::Error("LayoutGroup component is null");
    // Cleared before the content check, so that losing the content leaves no old positions and
    // SetChildIndex then refuses every index.
    _childrenPos.clear();
    if (!content) return;
    Rect view = node()->rectTransform().rect();
    if (Dir == ScrollDir::Horizontal)
        ComputeHorizontal(view.width);
    else
        ComputeVertical(view.height);
}

// Later cells need the content further left, so positions fall. With a view 600 wide, cells 200
// wide and spacing 20, the first is 300 - 100 = 200, the next 200 - (20 + 100 + 100) = -20, then
// -240.
void ScrollViewCenter::ComputeHorizontal(float viewWidth) {
    Node* content = _content.get();
    const auto& cells = content->children();
    if (auto* row = content->GetComponent<HorizontalLayoutGroup>()) {
        if (cells.empty()) return;
        auto width = [&](size_t i) { return cells[i]->rectTransform().sizeDelta().x; };
        float p = viewWidth / 2 - width(0) / 2;
        _childrenPos.push_back(p);
        for (size_t i = 1; i < cells.size(); ++i) {
            if (!cells[i]->activeInHierarchy()) continue;
            p -= row->spacing() + width(i) / 2 + width(i - 1) / 2;
            _childrenPos.push_back(p);
        }
    } else if (auto* grid = content->GetComponent<GridLayoutGroup>()) {
        float cell = grid->cellSize().x;
        // Grid cells share one size, so the step is constant, and each child is counted as a
        // column of its own.
        float p = viewWidth / 2 - cell / 2;
        for (size_t i = 0; i < cells.size(); ++i, p -= cell + grid->spacing().x) _childrenPos.push_back(p);
    } else if (content->GetComponent<VerticalLayoutGroup>()) {
        Log::Error("Horizontal ScrollView is using VerticalLayoutGroup");
    }
}

// Mirrors the horizontal case with the sign turned, as later cells need the content higher. With a
// view 400 high, cells 100 high and spacing 10, the positions are 50 - 200 = -150, then -40, then
// 70.
void ScrollViewCenter::ComputeVertical(float viewHeight) {
    Node* content = _content.get();
    const auto& cells = content->children();
    if (auto* column = content->GetComponent<VerticalLayoutGroup>()) {
        if (cells.empty()) return;
        auto height = [&](size_t i) { return cells[i]->rectTransform().sizeDelta().y; };
        float p = height(0) / 2 - viewHeight / 2;
        _childrenPos.push_back(p);
        for (size_t i = 1; i < cells.size(); ++i) {
            p += column->spacing() + height(i) / 2 + height(i - 1) / 2;
            _childrenPos.push_back(p);
        }
    } else if (auto* grid = content->GetComponent<GridLayoutGroup>()) {
        float cell = grid->cellSize().y;
        float p = cell / 2 - viewHeight / 2;
        for (size_t i = 0; i < cells.size(); ++i, p += cell + grid->spacing().y) _childrenPos.push_back(p);
    } else if (content->GetComponent<HorizontalLayoutGroup>()) {
        Log::Error("Vertical ScrollView is using HorizontalLayoutGroup");
    }
}

// Relies on the positions running in one direction: once the distance stops shrinking, no later
// cell can be nearer. For positions 200, -20, -240 and a current position of -100 the distances
// are 300, 80, 140, so the walk stops at the third and returns -20 with index 1. On a tie the
// earlier cell wins.
float ScrollViewCenter::FindClosestChildPos(float currentPos, int& index, int preferenceIndex) const {
    index = -1;
    float best = 0;
    float bestDistance = 0;
    for (size_t i = 0; i < _childrenPos.size(); ++i) {
        float p = _childrenPos[i];
        // Tested before the distance, because the cell just after the nearest is where the walk
        // would break off; the other order would never let a flick forward reach it. A preference
        // outside the list matches nothing and leaves the nearest cell.
        if (static_cast<int>(i) == preferenceIndex) {
            index = preferenceIndex;
            return p;
        }
        float distance = std::fabs(p - currentPos);
        if (index >= 0 && distance >= bestDistance) break;
        index = static_cast<int>(i);
        best = p;
        bestDistance = distance;
    }
    return best;
}

float ScrollViewCenter::ContentPos() const {
    Node* content = _content.get();
    if (!content) return 0;
    Vec3 p = content->rectTransform().localPosition();
    return Dir == ScrollDir::Horizontal ? p.x : p.y;
}

void ScrollViewCenter::MoveContent(float to) {
    Node* content = _content.get();
    if (!content) return;
    // An earlier move may still be running, and two tweens on the same coordinate would pull
    // against each other.
    Tweens::Kill(content);
    if (Dir == ScrollDir::Horizontal)
        Tweens::LocalMoveX(content, to, ToCenterTime);
    else
        Tweens::LocalMoveY(content, to, ToCenterTime);
}

void ScrollViewCenter::SetChildIndex(int index) {
    if (index < 0 || index >= static_cast<int>(_childrenPos.size())) return;
    // The index changes at once, while the content is still on its way for ToCenterTime.
    _curCenterChildIndex = index;
    _targetPos = _childrenPos[static_cast<size_t>(index)];
    MoveContent(_targetPos);
    SetCellScale();
    UpdatePageButtons();
}

void ScrollViewCenter::MoveToNext() {
    // With no cell chosen yet the index is -1, so this goes to the first cell, while MoveToPrev
    // does nothing.
    if (_curCenterChildIndex < static_cast<int>(_childrenPos.size()) - 1)
        SetChildIndex(_curCenterChildIndex + 1);
}

void ScrollViewCenter::MoveToPrev() {
    if (_curCenterChildIndex > 0) SetChildIndex(_curCenterChildIndex - 1);
}

Node* ScrollViewCenter::CurCenterChildItem() const {
    Node* content = _content.get();
    // Checked against the present child count, since cells may have been removed after the
    // positions were computed.
    if (!content || _curCenterChildIndex < 0 || _curCenterChildIndex >= content->childCount()) return nullptr;
    return content->GetChild(_curCenterChildIndex);
}

void ScrollViewCenter::OnBeginDrag(const PointerEventData&) {
    startDragTime = Time::time();
    startDragPos = ContentPos();
    // Stops a centring move still under way, which would otherwise go on shifting the content
    // under the finger.
    if (Node* content = _content.get()) Tweens::Kill(content);
    _curCenterChildIndex = -1;
}

void ScrollViewCenter::OnDrag(const PointerEventData&) {
    // A preference of -1 matches no cell, so dragging always tracks the nearest one.
    _targetPos = FindClosestChildPos(ContentPos(), _curCenterChildIndex, -1);
    SetCellScale();
    UpdatePageButtons();
}

void ScrollViewCenter::OnEndDrag(const PointerEventData&) {
    // Ends the scroll view's own movement before the position is read, so that it does not work
    // against the tween started below.
    if (ScrollRect* scroll = _scrollView.get()) scroll->StopMovement();
    endDragTime = Time::time();
    endDragPos = ContentPos();
    int preference = -1;
    float moved = endDragPos - startDragPos;
    // A flick must both pass FLICK_DISTANCE and take less than FLICK_SECONDS; a long slow drag
    // settles on the nearest cell.
    if (std::fabs(moved) > FLICK_DISTANCE && endDragTime - startDragTime < FLICK_SECONDS) {
        // Horizontal positions fall towards later cells and vertical ones rise, hence the opposite
        // signs. With positions 200 and -20, a release at 95 after 0.2 s has moved -105: cell 0 is
        // still nearest, but the preference becomes 1 and the content goes on to -20.
        bool towardLater = Dir == ScrollDir::Horizontal ? moved < 0 : moved > 0;
        preference = _curCenterChildIndex + (towardLater ? 1 : -1);
    }
    _targetPos = FindClosestChildPos(endDragPos, _curCenterChildIndex, preference);
    MoveContent(_targetPos);
    // Set before SetCellScale, which reads it to report the chosen cell.
    endDrag = true;
    SetCellScale();
    UpdatePageButtons();
}

void ScrollViewCenter::SetCellScale() {
    if (Node* content = _content.get()) {
        for (int i = 0; i < content->childCount(); ++i) {
            float s = i == _curCenterChildIndex ? CenterScale : UnCenterScale;
            content->GetChild(i)->rectTransform().SetLocalScale({s, s, s});
        }
    }
    if (action && endDrag) {
        // Lowered before the call, so a callback that itself calls SetChildIndex is not called
        // again from within. The flag also keeps the updates during a drag from being reported.
        endDrag = false;
        action(_curCenterChildIndex);
    }
}

void ScrollViewCenter::UpdatePageButtons() {
    // Without positions this is -1, which no index is below, so the next button is hidden as well.
    int last = static_cast<int>(_childrenPos.size()) - 1;
    if (Node* next = nextPage.get()) next->SetActive(_curCenterChildIndex < last);
    if (Node* prev = prevPage.get()) prev->SetActive(_curCenterChildIndex > 0);
}
