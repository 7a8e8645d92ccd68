#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
}

class FunctionButtonPanel;

// The settings' choice of a tutorial to see again: its tours are marked not done and its tab opens,
// so the tour starts with it.
class SettingTutorialEntry : public platform::Component {
    PLATFORM_COMPONENT(SettingTutorialEntry)
public:
    // --- template --------------------------------------------------------------------------------
    platform::Ref<platform::Button> btnAccount;
    platform::Ref<platform::Button> btnNotepad;
    platform::Ref<platform::Button> btnYard;
    // The dimmed area around the choice: a tap there closes it.
    platform::Ref<platform::Button> background;

    // --- operations ------------------------------------------------------------------------------
    void Show();
    void Hide();
    void ClickAccount();
    void ClickNotepad();
    void ClickYard();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void Replay(void (*clear)(), void (FunctionButtonPanel::*openTab)());
};
