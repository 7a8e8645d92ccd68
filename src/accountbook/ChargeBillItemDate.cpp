/*
 * Writes a day's date and balance above its charges; the balance is asked of ChargeManager for the
 * current book, not added up from the rows below.
 */
#include "accountbook/ChargeBillItemDate.h"

#include "accountbook/ChargeManager.h"
#include "accountbook/MoneyText.h"
#include "data/FString.h"
#include "data/Lang.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(ChargeBillItemDate);

void ChargeBillItemDate::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("date", date);
    v.Field("num", num);
}

void ChargeBillItemDate::Init(DateTime time) {
    if (date) date->SetText(FString::Format("{0}/{1}/{2}", time.Year(), time.Month(), time.Day()));
    // Without a text to show it in, the balance is not worked out at all.
    if (!num) return;
    ChargeManager* charges = ChargeManager::Instance();
    double cash = charges->GetDayCash(ChargeManager::CurrentAccountBookID(), time);
    num->SetText(Lang::Tran("abook_balance") + " " + MoneyText::Signed(charges->CurrentSymbol(), cash));
}
