/*
 * Plays the idle loop or the unlock animation, each only if its Exis check passes.
 */
#include "yard/YardThing.h"

PLATFORM_REGISTER_COMPONENT(YardThing);

void YardThing::PlayIdle() {
    if (!ExisIdle()) return;
    Init();
    Loop(idleAnimationName);
}

void YardThing::PlayUnlock() {
    if (!ExisUnlock()) return;
    Init();
    PlayOnceThenIdle(unlockAnimationName);
}
