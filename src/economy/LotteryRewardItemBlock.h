#pragma once

#include <string>
#include <vector>

#include "economy/LotteryRewardItemBase.h"

// A square tile: coins and tickets with their count, pictures of frames, stickers and shapes, or
// an account-book cover, under the badge of its section.
class LotteryRewardItemBlock : public LotteryRewardItemBase {
    PLATFORM_COMPONENT(LotteryRewardItemBlock)
public:
    // One section badge per group id, the first for group 1, as "atlas/sprite".
    std::vector<std::string> _tagsSprites;
    platform::Ref<platform::Node> _contentSmall;
    platform::Ref<platform::Image> _iconSmall;
    platform::Ref<platform::Text> _txtNum;
    platform::Ref<platform::Node> _contentMid;
    platform::Ref<platform::Image> _iconMid;
    platform::Ref<platform::Node> _contentBig;
    platform::Ref<platform::Image> _iconBig;

    void InitWithData(const LotteryRewardVO& vo) override;

    void VisitFields(platform::FieldVisitor& v) override;
};
