/*
 * Chooses which animation a yard animal plays, using the handles and playback helpers of YardBase.
 * PlayIdle fetches the animal's record, and PlayTouch relies on that record, so a touch before the
 * first idle does nothing.
 */
#include "yard/YardAnimal.h"

#include "platform/anim/AnimationState.h"
#include "platform/assets/FieldVisitor.h"
#include "platform/core/Log.h"
#include "platform/ui/SkeletonAnimation.h"
#include "profile/AnimalData.h"
#include "yard/YardManager.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(YardAnimal);

void YardAnimal::VisitFields(FieldVisitor& v) {
    YardBase::VisitFields(v);
    v.Field("playAnimationName", playAnimationName);
}

void YardAnimal::PlayIdle() {
    // Fetched again at each idle start, so an animal unlocked since then gets its record.
    animalData = YardManager::Instance()->GetPlayAnimal(id);
    if (!HasAnimation()) Init();
    if (animalData && animalData->IsDirty()) {
        PlayIdleDirty();
        return;
    }
    if (!ExisIdle()) {
        Log::Warning("不存在Idle，请检查动画");
        return;
    }
    Loop(idleAnimationName);
}

void YardAnimal::PlayIdleDirty() {
    if (!ExisIdleDirty()) {
        Log::Warning("不存在idle_dirty，请检查动画");
        Loop(idleAnimationName);
        return;
    }
    Loop(dirtyAnimationName);
}

void YardAnimal::PlayUnlock() {
    if (!ExisUnlock()) return;
    // PlayOnceThenIdle does nothing without the animation handles, and PlayIdle may not have run
    // yet to set them.
    Init();
    PlayOnceThenIdle(unlockAnimationName);
}

void YardAnimal::PlayTouch() {
    if (!animalData || animalData->IsDirty() || playAnimationName.empty()) return;
    PlayOnceThenIdle(playAnimationName);
}

void YardAnimal::OnDestroy() {
    // The tracks are cleared while the skeleton component still exists; after that the handles are
    // dropped.
    if (spineAnimationState && skeletonAnimation) spineAnimationState->ClearTracks();
    skeletonAnimation = nullptr;
    spineAnimationState = nullptr;
    skeleton = nullptr;
    YardBase::OnDestroy();
}
