#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/routine/Routine.h"

namespace platform {
class InputField;
class Node;
}  // namespace platform

// Keeps the part of the screen around a text field visible while the soft keyboard covers the
// bottom of the screen: the bound target is lifted by the keyboard's height while the field is
// being edited, and put back when editing ends. Desktops have no soft keyboard, so nothing moves.
class VKeyboradFitter {
public:
    // Watches one field; added to the field's node by BindInputBox.
    class InputFitterController : public platform::Component {
        PLATFORM_COMPONENT(InputFitterController)
    public:
        static constexpr float LIFT_DELAY{0.5f};

        void Init(platform::InputField* input, platform::Node* target, float offsetY);
        platform::Node* target() const { return m_target.get(); }
        platform::Vec2 restPosition() const { return m_restPosition; }

    protected:
        void Update() override;
        void OnDisable() override;
        void OnDestroy() override;

    private:
        platform::Routine CR_Lift();
        void Lift(int keyboardHeight);
        void PutBack();
        // Editing is over as far as the fitter knows: no lift routine, no height, no focus, and a
        // lifted target back at rest.
        void Rest();

        platform::Ref<platform::InputField> m_input;
        platform::Ref<platform::Node> m_target;
        float m_offsetY{0};  // screen pixels
        platform::Vec2 m_restPosition{};
        int keyboardHeight_last{0};
        bool m_focused{false};
        platform::RoutineHandle m_lift{};
    };

    // Uses the controller already on the field's node or adds one; binding again re-initialises,
    // and the target's current position becomes its resting position.
    static InputFitterController* BindInputBox(platform::InputField* inputbox, platform::Node* targetUI,
                                               float offsetY);
    // The soft keyboard's height in screen pixels; 0 when there is none.
    static int GetKeyboardHeight();
};
