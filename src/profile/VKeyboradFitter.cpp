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
    if (!controller) controller = inputbox->node()->AddComponent<InputFitterController>();
    controller->Init(inputbox, targetUI, offsetY);
    return controller;
}

int VKeyboradFitter::GetKeyboardHeight() {
    return KeyboardMetrics::Get().height();
}

void VKeyboradFitter::InputFitterController::Init(InputField* input, Node* target, float offsetY) {
    m_input = input;
    m_target = target;
    m_offsetY = offsetY;
    m_restPosition = target ? target->rectTransform().anchoredPosition() : Vec2{};
    keyboardHeight_last = 0;
    m_focused = input && input->isFocused();
}

void VKeyboradFitter::InputFitterController::Update() {
    InputField* input = m_input.get();
    if (!input) return;
    bool focused = input->isFocused();
    if (focused == m_focused) return;
    m_focused = focused;
    if (focused) {
        // A focus regained during an earlier wait starts the wait again.
        StopRoutine(m_lift);
        m_lift = StartRoutine(CR_Lift());
    } else {
        keyboardHeight_last = 0;
        PutBack();
    }
}

Routine VKeyboradFitter::InputFitterController::CR_Lift() {
    co_await Seconds{LIFT_DELAY};
    while (true) {
        InputField* input = m_input.get();
        if (!input || !input->isFocused()) co_return;
        int height = GetKeyboardHeight();
        if (height != 0) {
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
    if (!target || !canvas || screenHeight <= 0) return;
    // The host's screen is the whole display, so its native and current heights are the same.
    float displayHeight = screenHeight;
    float canvasHeight = canvas->node()->rectTransform().rect().height;
    float lift = canvasHeight * (keyboardHeight * displayHeight / screenHeight + m_offsetY) / displayHeight;
    if (lift > 0) target->rectTransform().SetAnchoredPosition(m_restPosition + Vec2{0, lift});
}

void VKeyboradFitter::InputFitterController::PutBack() {
    if (Node* target = m_target.get()) target->rectTransform().SetAnchoredPosition(m_restPosition);
}
