#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Signal.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Selectable.h"

namespace platform {

// Calls its listeners when clicked while interactable. Press-and-hold behaviours sit beside it
// as components with their own down/up/exit handlers.
class Button : public Selectable, public PointerClickHandler {
    PLATFORM_COMPONENT(Button)
public:
    Signal<> onClick;

    void OnPointerClick(const PointerEventData& data) override;
};

}  // namespace platform
