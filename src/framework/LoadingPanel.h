#pragma once

#include "framework/UIPanelBase.h"
#include "platform/routine/Routine.h"

// A busy overlay that closes itself after a given time.
class LoadingPanel : public UIPanelBase {
    PLATFORM_COMPONENT(LoadingPanel)
public:
    void Show(float time);

private:
    platform::Routine CR_Close(float time);
};
