#pragma once

#include <memory>
#include <string>

#include "data/AwardType.h"
#include "data/DataAward.h"
#include "economy/DailyBonusState.h"
#include "platform/render/Sprite.h"

// What one sign-in tile shows: the day's award, its day label, icon and count, and its state.
struct DailyBonusVO {
    std::shared_ptr<DataAward> award{};
    std::string tagName{};
    platform::SpritePtr sprite{};
    int count{0};
    DailyBonusState state{DailyBonusState::Normal};

    AwardType Type() const { return award ? award->Type() : AwardType::UnKnown; }
};
