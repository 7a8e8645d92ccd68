#pragma once

#include "economy/DailyBonusItemBase.h"

// A day of the month board, with the award's count.
class MonthlyBonusItem : public DailyBonusItemBase {
    PLATFORM_COMPONENT(MonthlyBonusItem)
public:
    platform::Ref<platform::Text> _txtNumber{};

    void InitWithData(const DailyBonusVO& vo) override;
    void VisitFields(platform::FieldVisitor& v) override;
};
