/*
 * A press on the row runs a short routine that shows the mark, waits, and then lets the derived
 * row arm its style.
 */
#include "journal/BrushStyleItem.h"

#include "journal/PickerChoice.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using namespace platform;

void BrushStyleItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("icon", icon);
    v.Field("select", select);
    v.Field("button", button);
}

void BrushStyleItem::Awake() {
    if (button) button->onClick.Connect(this, &BrushStyleItem::Choose);
}

void BrushStyleItem::OnEnable() {
    // HasStyle is tested first, so IsArmed is never asked about a row without a style.
    if (Node* mark = select.get()) mark->SetActive(HasStyle() && IsArmed());
}

void BrushStyleItem::Choose() {
    if (HasStyle()) StartRoutine(CR_Choose(), "CR_Choose");
}

Routine BrushStyleItem::CR_Choose() {
    // This object lives in the routine's frame, so it is held through both waits until the routine
    // ends. If it tests false, the press changes nothing.
    PickerChoice choice;
    if (!choice) co_return;
    if (Node* mark = select.get()) mark->SetActive(true);
    co_await Seconds{CHOICE_SECONDS};
    Arm();
    co_await RealSeconds{PickerChoice::HOLD_SECONDS};
}
