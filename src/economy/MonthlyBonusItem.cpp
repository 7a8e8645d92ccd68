#include "economy/MonthlyBonusItem.h"

#include <string>

#include "platform/assets/FieldVisitor.h"
#include "platform/ui/Text.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(MonthlyBonusItem);

void MonthlyBonusItem::VisitFields(FieldVisitor& v) {
    DailyBonusItemBase::VisitFields(v);
    v.Field("_txtNumber", _txtNumber);
}

void MonthlyBonusItem::InitWithData(const DailyBonusVO& vo) {
    DailyBonusItemBase::InitWithData(vo);
    if (_txtNumber) _txtNumber->SetText(std::to_string(vo.count));
}
