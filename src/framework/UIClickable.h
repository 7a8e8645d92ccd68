#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Signal.h"
#include "platform/ui/EventHandlers.h"

// Makes its object catch clicks, adding an invisible graphic when it has none.
class UIClickable : public platform::Component, public platform::PointerClickHandler {
    PLATFORM_COMPONENT(UIClickable)
public:
    platform::Signal<> OnClicked;

    void OnPointerClick(const platform::PointerEventData& data) override;

protected:
    void Awake() override;
};
