/*
 * Holds one boolean and shows it by activating one of two nodes. A tap goes from btnToggle to
 * Toggle, which flips the value through SetValue and Redraw, then tells the callback given to
 * Init.
 */
#include "app/SettingToggleBar.h"

#include "framework/SoundManager.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(SettingToggleBar);

namespace {
constexpr float kClickVolume = 0.2f;
}

void SettingToggleBar::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("onObject", onObject);
    v.Field("offObject", offObject);
    v.Field("btnToggle", btnToggle);
}

void SettingToggleBar::Awake() {
    if (btnToggle) btnToggle->onClick.Connect(this, &SettingToggleBar::Toggle);
}

void SettingToggleBar::Init(bool value, std::function<void(bool)> onChanged) {
    OnValueChanged = std::move(onChanged);
    SetValue(value);
}

void SettingToggleBar::SetValue(bool value) {
    _value = value;
    Redraw();
}

void SettingToggleBar::Toggle() {
    SetValue(!_value);
    // Called after SetValue, so a callback that reads Value() sees the new state, such as true
    // after a tap on an off switch.
    if (OnValueChanged) OnValueChanged(_value);
    SoundManager::Play(SoundManager::SFXPath::UIClick2(), 0, kClickVolume);
}

void SettingToggleBar::Redraw() {
    if (onObject) onObject->SetActive(_value);
    if (offObject) offObject->SetActive(!_value);
}
