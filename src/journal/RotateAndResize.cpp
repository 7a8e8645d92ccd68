#include "journal/RotateAndResize.h"

#include <algorithm>
#include <cmath>

#include "framework/UIMessage.h"
#include "journal/NotepadManager.h"
#include "journal/TemplateBase.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/routine/RoutineScheduler.h"
#include "platform/ui/RectTransformUtility.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(RotateAndResize);

namespace {

// Two touch distances this close are the same distance: fingers that only turn do not pinch.
constexpr float kSameDistance{1e-3f};
// A resize measured from a pivot closer than this has no scale to take.
constexpr float kMinStartDistance{1e-3f};

bool IsPhone() {
    return false;
}

}  // namespace

void RotateAndResize::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("componentType", componentType);
    v.Field("MinSize", MinSize);
    v.Field("MaxSize", MaxSize);
    v.Field("Delta", Delta);
}

void RotateAndResize::Start() {
    rectParentTransform = node()->parent();
}

RectTransform& RotateAndResize::Rect() {
    return rectTransform();
}

// --- selection -----------------------------------------------------------------------------------

void RotateAndResize::SetSelect(TemplateBase* view) {
    if (select) return;
    templateBase = view;
    select = true;
    Vec2 size = Rect().sizeDelta();
    // An element without a height yet keeps its width free of any ratio.
    rate = size.y != 0 ? size.x / size.y : 1.0f;
}

void RotateAndResize::CancelSelect() {
    select = false;
}

void RotateAndResize::OnDisable() {
    // A hidden element's gesture is over: nothing may keep running on it.
    if (ie) StopRoutine(ie);
    ie = {};
    finger_num = FingerIE::zero;
    m_handleStarted = false;
    fixedMouse = {};
    m_changed = false;
}

// --- input ---------------------------------------------------------------------------------------

int RotateAndResize::CheckInputCount() {
    const Input& input = Runtime::Current().input();
    if (IsPhone() || input.touchCount() > 0) return input.touchCount();
    return input.GetMouseButton() ? 1 : 0;
}

bool RotateAndResize::CheckInputEnable() {
    const Input& input = Runtime::Current().input();
    if (input.touchCount() > 0) return true;
    return !IsPhone() && input.GetMouseButton();
}

Vec2 RotateAndResize::GetInputPos() {
    const Input& input = Runtime::Current().input();
    if (input.touchCount() > 0) return input.GetTouch(0).position;
    return input.mousePosition();
}

bool RotateAndResize::PointerInParent(Vec2& local) const {
    Node* parent = rectParentTransform.get();
    if (!parent) parent = node()->parent();
    if (!parent) return false;
    return RectTransformUtility::ScreenPointToLocalPointInRectangle(parent->rectTransform(), GetInputPos(),
                                                                    local);
}

float RotateAndResize::SignedAngle(Vec2 a, Vec2 b) {
    double p = std::sqrt((static_cast<double>(a.x) * a.x + static_cast<double>(a.y) * a.y) *
                         (static_cast<double>(b.x) * b.x + static_cast<double>(b.y) * b.y));
    if (p < 1e-15) return 0;
    double cosine =
        std::clamp((static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y) / p, -1.0, 1.0);
    float angle = static_cast<float>(std::acos(cosine) * 57.29578);
    float cross = a.x * b.y - a.y * b.x;
    return cross < 0 ? -angle : angle;
}

bool RotateAndResize::monitorRunning() const {
    return ie && Runtime::Current().Service<RoutineScheduler>().IsRunning(ie);
}

// --- dispatch ------------------------------------------------------------------------------------

void RotateAndResize::Update() {
    if (!select) return;
    int n = CheckInputCount();
    // No pointer down ends a gesture wherever the press was.
    if (n == 0) {
        EndGesture();
        return;
    }
    if (TemplateBase* view = templateBase.get(); view && !view->PointInCanvas()) return;
    if (n == 2) {
        TwoFingerStep();
    } else if (n > 2) {
        EndGesture();
    } else if (holdRotation) {
        TurnHandleStep();
    } else if (holdHorizontal) {
        WidthHandleStep();
    } else if (!NotepadManager::Instance()->canMove) {
        // Nothing may be moved from here: no monitor that would end at once.
    } else if (Runtime::Current().input().touchCount() > 0) {
        StartMonitor(FingerIE::OneFinger, OneFingerMove());
    } else if (Runtime::Current().input().GetMouseButton()) {
        StartMonitor(FingerIE::OneFinger, MouseMove());
    }
}

void RotateAndResize::StartMonitor(FingerIE kind, std::optional<Routine> monitor) {
    if (finger_num == kind && (monitorRunning() || !monitor)) return;
    if (ie) StopRoutine(ie);
    ie = {};
    finger_num = kind;
    m_changed = true;
    if (monitor) ie = StartRoutine(std::move(*monitor), "RotateAndResize");
}

void RotateAndResize::EndGesture() {
    if (ie) StopRoutine(ie);
    ie = {};
    bool changed = m_changed;
    finger_num = FingerIE::zero;
    fixedMouse = {};
    m_handleStarted = false;
    m_changed = false;
    if (changed) UIMessage::OnDragComplete.Raise();
}

void RotateAndResize::EndedByItself() {
    // This routine is the one running: it ends by returning, not by being stopped.
    ie = {};
    EndGesture();
}

void RotateAndResize::SetWidth(float width, bool keepRate) {
    Vec2 size = Rect().sizeDelta();
    Rect().SetSizeDelta({width, keepRate ? width / rate : size.y});
}

// --- one finger and the mouse --------------------------------------------------------------------

Routine RotateAndResize::OneFingerMove() {
    // The move is in screen pixels; the page is laid out in canvas units, one per pixel at 1080 wide.
    bool skip = false;
    while (CheckInputCount() == 1 && NotepadManager::Instance()->canMove) {
        const Touch& touch = Runtime::Current().input().GetTouch(0);
        if (skip) {
            skip = false;
        } else if (touch.deltaPosition.x != 0 || touch.deltaPosition.y != 0) {
            Node* parent = node()->parent();
            float scale = parent ? parent->rectTransform().lossyScale().x : 1.0f;
            Vec2 move = scale > 0 ? touch.deltaPosition / scale : touch.deltaPosition;
            Vec3 at = Rect().localPosition();
            float x = at.x + move.x, y = at.y + move.y;
            if (x < -MOVE_LIMIT_X || x > MOVE_LIMIT_X)
                skip = true;
            else
                Rect().SetLocalPosition({x, y, 0});
        }
        co_await NextFrame{};
    }
    EndedByItself();
}

Routine RotateAndResize::MouseMove() {
    // The monitor starts on the press: where the pointer is then is where the move starts from.
    if (!PointerInParent(mouse)) mouse = {};
    oldMouse = mouse;
    while (CheckInputCount() == 1 && NotepadManager::Instance()->canMove) {
        if (PointerInParent(mouse)) {
            Vec3 at = Rect().localPosition();
            float x = mouse.x - oldMouse.x + at.x, y = mouse.y - oldMouse.y + at.y;
            // A step past the bound is dropped; the next one starts from where the pointer is.
            if (x >= -MOVE_LIMIT_X && x <= MOVE_LIMIT_X) Rect().SetLocalPosition({x, y, 0});
            oldMouse = mouse;
        }
        co_await NextFrame{};
    }
    EndedByItself();
}

// --- two fingers ---------------------------------------------------------------------------------

void RotateAndResize::TwoFingerStep() {
    const Input& input = Runtime::Current().input();
    if (input.touchCount() < 2) return;
    touch1 = input.GetTouch(0);
    touch2 = input.GetTouch(1);
    m_changed = true;
    if (touch2.phase == TouchPhase::Began) {
        oldTouch1 = touch1;
        oldTouch2 = touch2;
        return;
    }
    if (touch1.phase == TouchPhase::Moved || touch2.phase == TouchPhase::Moved) {
        float turn = SignedAngle(oldTouch2.position - oldTouch1.position, touch2.position - touch1.position);
        Vec3 euler = Rect().localEulerAngles();
        Rect().SetLocalEulerAngles({euler.x, euler.y, euler.z + turn});
        oldTouch1 = touch1;
        oldTouch2 = touch2;
    }
    if (componentType == ComponentType::Image) StartMonitor(FingerIE::TwoFinger, Pinch());
}

Routine RotateAndResize::Pinch() {
    auto distance = [] {
        const Input& input = Runtime::Current().input();
        return Vec2::Distance(input.GetTouch(0).position, input.GetTouch(1).position);
    };
    float noted = distance();
    co_await NextFrame{};
    while (Runtime::Current().input().touchCount() == 2) {
        float d = distance();
        float width = Rect().sizeDelta().x;
        // Fixed steps: a width can end up one step beyond either bound.
        if (d < noted - kSameDistance && width > MinSize)
            width -= Delta;
        else if (d > noted + kSameDistance && width < MaxSize)
            width += Delta;
        SetWidth(width, true);
        noted = d;
        co_await NextFrame{};
    }
    EndedByItself();
}

// --- the frame's handles -------------------------------------------------------------------------

void RotateAndResize::TurnHandleStep() {
    if (!PointerInParent(mouse)) return;
    if (!m_handleStarted) {
        Vec3 centre = Rect().localPosition();
        fixedMouse = {centre.x, centre.y};
        oldMouse = mouse;
        fixedEulerAngles = Rect().localEulerAngles();
        m_handleStarted = true;
    }
    float turn = SignedAngle(oldMouse - fixedMouse, mouse - fixedMouse);
    Rect().SetLocalEulerAngles({fixedEulerAngles.x, fixedEulerAngles.y, fixedEulerAngles.z + turn});
    if (componentType == ComponentType::Image)
        StartMonitor(FingerIE::OneFingerWithHoldButton, ProportionalResize());
    else
        StartMonitor(FingerIE::OneFingerWithHoldButton, std::nullopt);
}

Routine RotateAndResize::ProportionalResize() {
    return ResizeFromPivot(&RotateAndResize::holdRotation, true);
}

void RotateAndResize::WidthHandleStep() {
    if (!PointerInParent(mouse)) return;
    if (!m_handleStarted) {
        Vec3 centre = Rect().localPosition();
        fixedMouse = {centre.x, centre.y};
        oldMouse = mouse;
        m_handleStarted = true;
    }
    StartMonitor(FingerIE::OneFingerWithHoldButton, WidthResize());
}

Routine RotateAndResize::WidthResize() {
    return ResizeFromPivot(&RotateAndResize::holdHorizontal, false);
}

Routine RotateAndResize::ResizeFromPivot(bool RotateAndResize::*held, bool proportional) {
    // The width follows the pointer's distance from the pivot, as it was when the drag began.
    float w0 = Rect().sizeDelta().x;
    Vec2 at{};
    float d0 = PointerInParent(at) ? Vec2::Distance(at, fixedMouse) : 0;
    co_await NextFrame{};
    while (CheckInputEnable() && this->*held) {
        // The width handle widens only while the pointer is right of the centre.
        if (d0 >= kMinStartDistance && PointerInParent(at) && (proportional || at.x > fixedMouse.x)) {
            SetWidth(std::clamp(w0 * Vec2::Distance(at, fixedMouse) / d0, MinSize, MaxSize), proportional);
            if (!proportional && onHorizontalScalUpdate) onHorizontalScalUpdate();
        }
        co_await NextFrame{};
    }
    EndedByItself();
}
