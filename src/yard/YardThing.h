#pragma once

#include "yard/YardBase.h"

// A yard thing in the scene.
class YardThing : public YardBase {
    PLATFORM_COMPONENT(YardThing)
public:
    void PlayIdle();
    // The unlock animation once, then the idle loop.
    void PlayUnlock();
};
