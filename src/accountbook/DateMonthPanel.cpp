/*
 * Joins a year held here with a month raised by one of the cells. Init starts from today's year
 * and numbers the cells, the year buttons change nowYear and its text, and OnSelectMonth sends the
 * first day of the chosen month to the bill. The cells know nothing of the year, so their marks
 * stay as they are when it changes.
 */
#include "accountbook/DateMonthPanel.h"

#include <string>

#include "accountbook/ChargeBillPanel.h"
#include "accountbook/DateMonthItem.h"
#include "framework/UIManager.h"
#include "framework/UIMessage.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Clock.h"
#include "platform/core/Node.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(DateMonthPanel);

void DateMonthPanel::VisitFields(FieldVisitor& v) {
    UIPanelBase::VisitFields(v);
    v.Field("yearText", yearText);
    v.Field("content", content);
    v.Field("nextButton", nextButton);
    v.Field("preButton", preButton);
    v.Field("closeButton", closeButton);
}

void DateMonthPanel::OnCreated() {
    UIPanelBase::OnCreated();
    if (nextButton) nextButton->onClick.Connect(this, &DateMonthPanel::NextYear);
    if (preButton) preButton->onClick.Connect(this, &DateMonthPanel::PreYear);
    if (closeButton) closeButton->onClick.Connect(this, &DateMonthPanel::ClosePanel);
}

void DateMonthPanel::AddListener() {
    m_selectToken = UIMessage::OnSelectMonth.Connect(this, &DateMonthPanel::OnSelectMonth);
}

void DateMonthPanel::RemoveListener() {
    UIMessage::OnSelectMonth.Disconnect(m_selectToken);
}

void DateMonthPanel::Init() {
    nowYear = Clock::Today().Year();
    // Init may run again on the same panel, and without this the cells would be listed twice.
    dateList.clear();
    int month = 1;
    if (Node* grid = content.get())
        for (const auto& child : grid->children())
            if (auto* cell = child->GetComponent<DateMonthItem>()) {
                dateList.emplace_back(cell);
                // Only children with a DateMonthItem use up a number: with a cell, a plain node
                // and a cell, the two cells become 1 and 2.
                cell->Init(month++);
            }
    UpdateMonth();
}

void DateMonthPanel::UpdateMonth() {
    if (yearText) yearText->SetText(std::to_string(nowYear));
}

void DateMonthPanel::OnSelectMonth(int month) {
    // Cells are numbered by position with no upper limit, so a month outside 1 to 12 is dropped
    // before a date is made from it.
    if (month < 1 || month > 12) return;
    if (auto* bill = UIManager::GetUIPanel<ChargeBillPanel>(true))
        bill->UpdateChargeItem(DateTime::Make(nowYear, month, 1));
    // The picker closes even when there is no bill panel to update.
    ClosePanel();
}

void DateMonthPanel::NextYear() {
    ++nowYear;
    UpdateMonth();
}

void DateMonthPanel::PreYear() {
    --nowYear;
    UpdateMonth();
}
