#pragma once

#include "economy/DailyBonusItemBase.h"

// A seven-day tile that shows only the common parts.
class DailyBonusItemSingle : public DailyBonusItemBase {
    PLATFORM_COMPONENT(DailyBonusItemSingle)
};
