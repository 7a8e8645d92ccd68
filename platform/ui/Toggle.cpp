/*
 * Keeps an on/off state in step with its graphic, its group and its listeners. Clicks and the
 * setters meet in Set, which asks the group's rules first and raises the event last, when the
 * graphic already matches.
 */
#include "platform/ui/Toggle.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/ToggleGroup.h"

namespace platform {

PLATFORM_REGISTER_COMPONENT(Toggle);

void Toggle::Set(bool on, bool notify) {
    ToggleGroup* group = m_group.get();
    bool inGroup = group && group->isActiveAndEnabled() && isActiveAndEnabled();
    // The last toggle on in a strict group stays on.
    if (inGroup && !on && m_isOn && !group->allowSwitchOff() && group->ActiveToggles().size() <= 1) return;
    if (m_isOn == on) return;
    // Must come before the group is notified. When B replaces A, both then count as on, so A's own
    // Set(false) sees two active toggles and passes the strict-group check.
    m_isOn = on;
    if (inGroup && on) group->NotifyToggleOn(this, notify);
    ShowGraphic();
    if (node()) node()->OnTransformChanged();
    if (notify) onValueChanged.Raise(m_isOn);
}

void Toggle::SetGroup(ToggleGroup* group) {
    if (m_group.get() == group) return;
    if (auto* old = m_group.get()) old->UnregisterToggle(this);
    m_group = group;
    if (group && isActiveAndEnabled()) {
        group->RegisterToggle(this);
        // A toggle that joins while on wins: the members already on are switched off, with events.
        if (m_isOn) group->NotifyToggleOn(this, true);
    }
}

void Toggle::SetGraphic(Graphic* g) {
    m_graphic = g;
    ShowGraphic();
}

void Toggle::ShowGraphic() {
    if (auto* g = m_graphic.get()) g->SetEnabled(m_isOn);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsInteractable()) SetIsOn(!m_isOn);
}

void Toggle::OnEnable() {
    if (auto* g = m_group.get()) g->RegisterToggle(this);
    ShowGraphic();
}

void Toggle::OnDisable() {
    // A disabled toggle leaves the group's list and no longer counts among its active ones.
    if (auto* g = m_group.get()) g->UnregisterToggle(this);
}

void Toggle::VisitFields(FieldVisitor& v) {
    Selectable::VisitFields(v);
    v.Field("isOn", m_isOn);
    v.Field("group", m_group);
    v.Field("graphic", m_graphic);
}

}  // namespace platform
