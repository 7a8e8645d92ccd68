/*
 * Keeps the month cells in step through UIMessage::OnSelectMonth instead of through references to
 * each other. A tap raises the cell's month, and every subscribed cell, the tapped one included,
 * compares it with its own and sets its mark.
 */
#include "accountbook/DateMonthItem.h"

#include <string>

#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(DateMonthItem);

void DateMonthItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("monthText", monthText);
    v.Field("select", select);
    v.Field("button", button);
}

void DateMonthItem::Awake() {
    if (button) button->onClick.Connect(this, &DateMonthItem::Select);
}

void DateMonthItem::Start() {
    m_selectToken = UIMessage::OnSelectMonth.Connect(this, &DateMonthItem::OnSelectMonth);
}

void DateMonthItem::OnDestroy() {
    UIMessage::OnSelectMonth.Disconnect(m_selectToken);
}

// Calls the handler directly at its end, so the first mark does not depend on Start having
// subscribed the cell.
void DateMonthItem::Init(int cellMonth) {
    month = cellMonth;
    if (monthText) monthText->SetText(std::to_string(month));
    if (button) button->SetInteractable(true);
    // Today's month is marked in whatever year is shown.
    OnSelectMonth(Clock::Today().Month());
}

void DateMonthItem::Select() {
    UIMessage::OnSelectMonth.Raise(month);
}

void DateMonthItem::OnSelectMonth(int chosen) {
    // With 3 chosen, cell 3 turns its mark on and the others turn theirs off.
    if (Node* mark = select.get()) mark->SetActive(chosen == month);
}
