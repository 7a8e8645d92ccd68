#pragma once

#include "economy/DailyBonusItemBase.h"

// A seven-day tile: coins and tickets small with their count, any other award as a larger picture.
class DailyBonusItemBlock : public DailyBonusItemBase {
    PLATFORM_COMPONENT(DailyBonusItemBlock)
public:
    platform::Ref<platform::Node> _contentSmall{};
    platform::Ref<platform::Image> _iconSmall{};
    platform::Ref<platform::Text> _txtNum{};
    platform::Ref<platform::Node> _contentMid{};
    platform::Ref<platform::Image> _iconMid{};
    platform::Ref<platform::Node> _contentBig{};
    platform::Ref<platform::Image> _iconBig{};

    void InitWithData(const DailyBonusVO& vo) override;
    void VisitFields(platform::FieldVisitor& v) override;
};
