/*
 * Passes a click on to onClick only while the button is interactable.
 */
#include "platform/ui/Button.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(Button);

void Button::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) onClick.Raise();
}

}  // namespace platform
