/*
 * Tracks the registered toggles and switches the others off when one comes on. The on/off state
 * stays in the toggles; the group works by calling their Set, which reads the group's rules and
 * may call back into NotifyToggleOn.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Toggle.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(ToggleGroup);

bool ToggleGroup::AnyTogglesOn() const {
    return !ActiveToggles().empty();
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (auto& t : m_toggles)
        if (t && t->isOn()) on.push_back(t.get());
    return on;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
    bool allow = m_allowSwitchOff;
    // Without this, Set would refuse to switch off the last toggle of a strict group. The former
    // setting returns after the loop.
    m_allowSwitchOff = true;
    for (Toggle* t : ActiveToggles()) t->Set(false, notify);
    m_allowSwitchOff = allow;
}

void ToggleGroup::RegisterToggle(Toggle* toggle) {
    // Drops references whose toggle is gone; the search below keeps a repeated registration from
    // adding a second entry.
    std::erase_if(m_toggles, [](const Ref<Toggle>& t) { return !t; });
    if (std::find(m_toggles.begin(), m_toggles.end(), Ref<Toggle>(toggle)) == m_toggles.end())
        m_toggles.emplace_back(toggle);
}

void ToggleGroup::UnregisterToggle(Toggle* toggle) {
    std::erase_if(m_toggles, [toggle](const Ref<Toggle>& t) { return !t || t.get() == toggle; });
}

void ToggleGroup::NotifyToggleOn(Toggle* toggle, bool notify) {
    // Iterates over a copy because listeners run by Set may register or unregister toggles.
    auto toggles = m_toggles;
    for (auto& t : toggles)
        if (t && t.get() != toggle && t->isOn()) t->Set(false, notify);
}

void ToggleGroup::Start() {
    // A group that must keep one on starts with its first toggle on when none is.
    if (m_allowSwitchOff || AnyTogglesOn()) return;
    for (auto& t : m_toggles)
        if (t) {
            t->Set(true, false);
            return;
        }
}

void ToggleGroup::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("allowSwitchOff", m_allowSwitchOff);
}

}  // namespace platform
