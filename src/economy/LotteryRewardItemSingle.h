#pragma once

#include "economy/LotteryRewardItemBase.h"

// A tile with one picture: a tape's strip, or a cover, background or template.
class LotteryRewardItemSingle : public LotteryRewardItemBase {
    PLATFORM_COMPONENT(LotteryRewardItemSingle)
public:
    platform::Ref<platform::Image> _iconBar;

    void InitWithData(const LotteryRewardVO& vo) override;

    void VisitFields(platform::FieldVisitor& v) override;
};
