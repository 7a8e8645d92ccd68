#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Ref.h"
#include "platform/core/Signal.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Selectable.h"

namespace platform {

class ToggleGroup;

// On or off; a click flips it. Its graphic (a check mark) is shown only while on. In a group,
// turning one on turns the others off.
class Toggle : public Selectable, public PointerClickHandler {
    PLATFORM_COMPONENT(Toggle)
public:
    Signal<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool on) { Set(on, true); }
    void SetIsOnWithoutNotify(bool on) { Set(on, false); }
    void Set(bool on, bool notify);

    ToggleGroup* group() const { return m_group.get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return m_graphic.get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(const PointerEventData& data) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void ShowGraphic();

    bool m_isOn{false};
    Ref<ToggleGroup> m_group;
    Ref<Graphic> m_graphic;
};

}  // namespace platform
