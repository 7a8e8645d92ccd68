/*
 * Lays one month out over the cells found under content and turns a tapped day into the date of
 * the pending entry. Show collects the cells and starts at today's month, the month buttons refill
 * the same cells through UpdateDays, and a tap on a cell arrives by message at OnSelectDate. Show
 * has to come first, since it fills dayList and sets the year and month that the buttons count
 * from.
 */
#include "accountbook/AccountDatePanel.h"

#include "accountbook/AccountDateItem.h"
#include "accountbook/ChargeManager.h"
#include "data/Lang.h"
#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(AccountDatePanel);

void AccountDatePanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("content", content);
    v.Field("dayText", dayText);
    v.Field("nextButton", nextButton);
    v.Field("preButton", preButton);
    v.Field("closeButton", closeButton);
}

void AccountDatePanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (nextButton) nextButton->onClick.Connect(this, &AccountDatePanel::NextMonth);
    if (preButton) preButton->onClick.Connect(this, &AccountDatePanel::PreMonth);
    if (closeButton) closeButton->onClick.Connect(this, &AccountDatePanel::ClosePanel);
}

void AccountDatePanel::AddListener() {
    m_selectToken = UIMessage::OnSelectDate.Connect(this, &AccountDatePanel::OnSelectDate);
}

void AccountDatePanel::RemoveListener() {
    UIMessage::OnSelectDate.Disconnect(m_selectToken);
}

void AccountDatePanel::Show() {
    // Cleared first, so that a second showing does not list the cells twice.
    dayList.clear();
    if (Node* grid = content.get())
        for (const auto& child : grid->children())
            if (auto* cell = child->GetComponent<AccountDateItem>()) dayList.emplace_back(cell);
    DateTime today = Clock::Today();
    year = today.Year();
    month = today.Month();
    UpdateDays(year, month);
}

void AccountDatePanel::UpdateDays(int showYear, int showMonth) {
    year = showYear;
    month = showMonth;
    if (dayText) dayText->SetText(Lang::Tran("abook_year_month", year, month));
    DateTime first = DateTime::Make(year, month, 1);
    int weekday = first.DayOfWeek();
    // DayOfWeek gives 0 for Sunday, so a month beginning on Monday has 0 leading cells and one
    // beginning on Sunday has 6.
    int leading = weekday == 0 ? 6 : weekday - 1;
    DateTime previous = first.AddMonths(-1);
    int previousDays = DateTime::DaysInMonth(previous.Year(), previous.Month());
    int days = DateTime::DaysInMonth(year, month);
    // Every cell is used; a template with fewer cells than a month needs shows what fits.
    int cells = static_cast<int>(dayList.size());
    int trailing = 1;
    for (int i = 0; i < cells; ++i) {
        AccountDateItem* cell = dayList[static_cast<size_t>(i)].get();
        if (!cell) continue;
        // With the first on a Wednesday, leading is 2. After a month of 30 days, cell 0 shows 30 +
        // 0 - 2 + 1 = 29, cell 1 shows 30, and cell 2 is day 1.
        if (i < leading)
            cell->SetDisable(previousDays + i - leading + 1);
        else if (i - leading < days)
            cell->Init(DateTime::Make(year, month, i - leading + 1));
        else
            cell->SetDisable(trailing++);
    }
}

void AccountDatePanel::NextMonth() {
    if (month == 12)
        UpdateDays(year + 1, 1);
    else
        UpdateDays(year, month + 1);
}

void AccountDatePanel::PreMonth() {
    if (month == 1)
        UpdateDays(year - 1, 12);
    else
        UpdateDays(year, month - 1);
}

void AccountDatePanel::OnSelectDate(DateTime date) {
    // Stored before the message goes out, so a listener that reads the date from ChargeManager
    // finds the new one.
    ChargeManager::Instance()->SetDate(date.Date());
    UIMessage::OnChargeDateChange.Raise();
    ClosePanel();
}
