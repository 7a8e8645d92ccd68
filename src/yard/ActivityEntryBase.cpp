/*
 * Wires the entry's button to OnClickEntry and then runs Init, both in Awake; OnEntryOpen follows
 * in Start.
 */
#include "yard/ActivityEntryBase.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Button.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ActivityEntryBase);

void ActivityEntryBase::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("_button", _button);
}

void ActivityEntryBase::Awake() {
    // A missing button is left unwired.
    if (_button) _button->onClick.Connect(this, [this] { OnClickEntry(); });
    Init();
}

void ActivityEntryBase::Start() {
    OnEntryOpen();
}
