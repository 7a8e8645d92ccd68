#pragma once

#include <functional>

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class Button;
class Node;
}  // namespace platform

// The settings' on/off switch: one face shown for on, the other for off.
class SettingToggleBar : public platform::Component {
    PLATFORM_COMPONENT(SettingToggleBar)
public:
    // --- template --------------------------------------------------------------------------------
    platform::Ref<platform::Node> onObject;
    platform::Ref<platform::Node> offObject;
    platform::Ref<platform::Button> btnToggle;

    // --- state -----------------------------------------------------------------------------------
    bool _value{false};
    std::function<void(bool)> OnValueChanged;

    // --- operations ------------------------------------------------------------------------------
    void Init(bool value, std::function<void(bool)> onChanged);
    bool Value() const { return _value; }
    // Redraws; does not call OnValueChanged.
    void SetValue(bool value);
    // A tap: flips the value, redraws, tells OnValueChanged and clicks.
    void Toggle();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Awake() override;

private:
    void Redraw();
};
