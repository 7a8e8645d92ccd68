#pragma once

#include <functional>

#include "framework/UIPanelBase.h"

namespace platform {
class Button;
}

// The timed event's daily announcement at the end of the sign-in chain, with a way into the
// event's tab.
class TimeEventPopup : public UIPanelBase {
    PLATFORM_COMPONENT(TimeEventPopup)
public:
    // --- set in the panel template ---------------------------------------------------------------
    platform::Ref<platform::Node> logo_en{};
    platform::Ref<platform::Button> gotoButton{};   // GotoEvent
    platform::Ref<platform::Button> closeButton{};  // ClosePanel

    // --- set by the sign-in chain ----------------------------------------------------------------
    std::function<void()> callback{};

    void OnFirstFrame() override;
    // The achievement panel on its event tab.
    void GotoEvent();

    // The chain's last link: when an event is held, now is before its end and the popup is due,
    // clears the flag, shows the popup with `callback` and answers true.
    static bool ShowIfDue(std::function<void()> callback);

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void OnCreated() override;
};
