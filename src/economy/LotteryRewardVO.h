#pragma once

#include <memory>
#include <string>

#include "data/AwardType.h"
#include "data/DataAward.h"
#include "platform/render/Sprite.h"

// What one result tile shows: the drawn card with its refund, whether it is new to the user, the
// section it goes to, its kind's name and its icon.
struct LotteryRewardVO {
    std::shared_ptr<DataAward> award;
    bool isNew{false};
    int groupId{0};
    std::string tagName;
    platform::SpritePtr sprite;

    AwardType Type() const { return award ? award->Type() : AwardType::UnKnown; }
    int Count() const { return award ? award->Count() : 0; }
    bool IsRefund() const { return RefundNum() > 0; }
    int RefundNum() const { return award ? award->refundNum : 0; }
};
