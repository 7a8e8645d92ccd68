/*
 * Fills one day cell and ties it to the other cells through UIMessage::OnSelectDate. A tap raises
 * the cell's date there, and a cell that has started compares the date it receives with its own to
 * show or hide its mark. Init and SetDisable switch between the two states of a cell, so one cell
 * can be refilled for month after month.
 */
#include "accountbook/AccountDateItem.h"

#include <string>

#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AccountDateItem);

void AccountDateItem::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("dayText", dayText);
    v.Field("select", select);
    v.Field("button", button);
    v.Field("dayColor", dayColor);
    v.Field("disableColor", disableColor);
}

void AccountDateItem::Awake() {
    if (button) button->onClick.Connect(this, &AccountDateItem::Select);
}

void AccountDateItem::Start() {
    m_selectToken = UIMessage::OnSelectDate.Connect(this, &AccountDateItem::OnSelectDate);
}

void AccountDateItem::OnDestroy() {
    UIMessage::OnSelectDate.Disconnect(m_selectToken);
}

void AccountDateItem::Init(DateTime date) {
    time = date;
    m_disabled = false;
    if (dayText) {
        dayText->SetText(std::to_string(date.Day()));
        dayText->SetColor(dayColor);
    }
    if (button) button->SetInteractable(true);
    // A refill marks today's cell, whatever day was tapped before.
    ShowMark(date.Date() == Clock::Today());
}

void AccountDateItem::SetDisable(int day) {
    m_disabled = true;
    if (dayText) {
        dayText->SetText(std::to_string(day));
        dayText->SetColor(disableColor);
    }
    if (button) button->SetInteractable(false);
    ShowMark(false);
}

void AccountDateItem::Select() {
    // The mark is not set here: it follows when the message comes back to this cell's own
    // OnSelectDate.
    if (!m_disabled) UIMessage::OnSelectDate.Raise(time);
}

void AccountDateItem::OnSelectDate(DateTime date) {
    // A grey cell keeps the date of an earlier month: it is never the chosen day.
    ShowMark(!m_disabled && date == time);
}

void AccountDateItem::ShowMark(bool shown) {
    if (Node* mark = select.get()) mark->SetActive(shown);
}
