/*
 * Raises a UI node while its input field has the focus, to make room for the on-screen keyboard,
 * and returns it afterwards. BindInputBox gives the field's node one controller, whose Update
 * reacts only to changes of focus: a gain starts CR_Lift, a loss stops it and restores the node. A
 * non-zero keyboardHeight_last marks a lift in effect, and m_restPosition is the place to return
 * to.
 */
#include "profile/VKeyboradFitter.h"

#include "platform/core/Node.h"
#include "platform/core/Runtime.h"
#include "platform/services/KeyboardMetrics.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/InputField.h"

using namespace platform;

VKeyboradFitter::InputFitterController* VKeyboradFitter::BindInputBox(InputField* inputbox, Node* targetUI,
                                                                      float offsetY) {
    if (!inputbox) return nullptr;
    auto* controller = inputbox->node()->GetComponent<InputFitterController>();
    // Binding again reuses the controller, so two never move the same field's target.
    if (!controller) controller = inputbox->node()->AddComponent<InputFitterController>();
    controller->Init(inputbox, targetUI, offsetY);
    return controller;
}

int VKeyboradFitter::GetKeyboardHeight() {
    return KeyboardMetrics::Get().height();
}

void VKeyboradFitter::InputFitterController::Init(InputField* input, Node* target, float offsetY) {
    // A target lifted by the previous binding goes back before its resting place is taken again.
    Rest();
    m_input = input;
    m_target = target;
    m_offsetY = offsetY;
    m_restPosition = target ? target->rectTransform().anchoredPosition() : Vec2{};
}

void VKeyboradFitter::InputFitterController::Update() {
    InputField* input = m_input.get();
    // A field that is gone or switched off is edited no more.
    bool focused = input && input->isActiveAndEnabled() && input->isFocused();
    if (focused == m_focused) return;
    m_focused = focused;
    if (focused) {
        // A focus regained during an earlier wait starts the wait again.
        StopRoutine(m_lift);
        m_lift = StartRoutine(CR_Lift());
    } else {
        Rest();
        PutBack();
    }
}

void VKeyboradFitter::InputFitterController::OnDisable() {
    // A disabled controller gets no Update and would miss the loss of focus, so the target is put
    // back here.
    Rest();
}

void VKeyboradFitter::InputFitterController::OnDestroy() {
    Rest();
}

void VKeyboradFitter::InputFitterController::Rest() {
    StopRoutine(m_lift);
    m_lift = {};
    // Read before the height is cleared, as that height is the only record of a lift.
    bool lifted = keyboardHeight_last != 0;
    keyboardHeight_last = 0;
    m_focused = false;
    if (lifted) PutBack();
}

Routine VKeyboradFitter::InputFitterController::CR_Lift() {
    co_await Seconds{LIFT_DELAY};
    while (true) {
        InputField* input = m_input.get();
        if (!input || !input->isActiveAndEnabled() || !input->isFocused()) co_return;
        int height = GetKeyboardHeight();
        if (height != 0) {
            // A repeated height means the keyboard has settled: readings of 0, 300, 520, 520 lift
            // at 300 and 520, then end.
            if (height == keyboardHeight_last) co_return;
            keyboardHeight_last = height;
            Lift(height);
        }
        co_await NextFrame{};
    }
}

void VKeyboradFitter::InputFitterController::Lift(int keyboardHeight) {
    Node* target = m_target.get();
    Canvas* canvas = node()->GetComponentInParent<Canvas>();
    float screenHeight = Screen::height();
    // The host's screen is the whole display, so its native and current heights are the same.
    float displayHeight = screenHeight;
    if (!target || !canvas || screenHeight <= 0 || displayHeight <= 0) return;
    float canvasHeight = canvas->node()->rectTransform().rect().height;
    // Converts screen units to canvas units: canvas 1000, screen 2000, keyboard 800 and offset 50
    // give 1000 * 850 / 2000 = 425. Adding this to the resting place keeps successive lifts from
    // piling up.
    float lift = canvasHeight * (keyboardHeight * displayHeight / screenHeight + m_offsetY) / displayHeight;
    if (lift > 0) target->rectTransform().SetAnchoredPosition(m_restPosition + Vec2{0, lift});
}

void VKeyboradFitter::InputFitterController::PutBack() {
    if (Node* target = m_target.get()) target->rectTransform().SetAnchoredPosition(m_restPosition);
}
