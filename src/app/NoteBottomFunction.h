#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
}

class FunctionButtonPanel;
class TemplateEditorPanel;

// The page editor's copy of the main tab row: a tab first offers to keep the page being edited
// (the editor's draft question), then the main tab bar switches as its own button would.
class NoteBottomFunction : public platform::Component {
    PLATFORM_COMPONENT(NoteBottomFunction)
public:
    // --- set in the editor's template ------------------------------------------------------------
    platform::Ref<TemplateEditorPanel> panel{};
    platform::Ref<platform::Button> chargeButton{};
    platform::Ref<platform::Button> bookButton{};
    platform::Ref<platform::Button> yardButton{};
    platform::Ref<platform::Button> toyButton{};
    platform::Ref<platform::Button> settingButton{};

    void ChargeClick();
    void BookClick();
    void YardClick();
    void ToyClick();
    void SettingClick();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    using Tab = void (FunctionButtonPanel::*)();
    // After the editor's answer, the tab bar (shown or hidden) runs `tab`.
    void SwitchTo(Tab tab);
};
