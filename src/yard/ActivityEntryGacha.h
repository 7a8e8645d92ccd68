#pragma once

#include "yard/ActivityEntryBase.h"

// The card draw's entry on the yard screen.
class ActivityEntryGacha : public ActivityEntryBase {
    PLATFORM_COMPONENT(ActivityEntryGacha)
public:
    void Init() override {}
    void OnClickEntry() override;
};
