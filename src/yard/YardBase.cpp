/*
 * Finds the skeleton animation below the node and plays named animations on its track 0. Init must
 * find the handles first; until then Loop and PlayOnceThenIdle do nothing.
 */
#include "yard/YardBase.h"

#include "platform/assets/FieldVisitor.h"
#include "platform/core/Node.h"
#include "platform/ui/SkeletonAnimation.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(YardBase);

void YardBase::VisitFields(FieldVisitor& v) {
    Component::VisitFields(v);
    v.Field("UIPosition", UIPosition);
    v.Field("GiftPosition", GiftPosition);
    v.Field("PlayPosition", PlayPosition);
    v.Field("WashPosition", WashPosition);
    v.Field("OutPosition", OutPosition);
    v.Field("idleAnimationName", idleAnimationName);
    v.Field("unlockAnimationName", unlockAnimationName);
    v.Field("dirtyAnimationName", dirtyAnimationName);
}

void YardBase::Init() {
    // With neither an idle nor an unlock name the object counts as static, and HasAnimation stays
    // false. A dirty name alone doesn't change that.
    if (idleAnimationName.empty() && unlockAnimationName.empty()) return;
    // Hidden objects are set up too: they start their idle when shown.
    skeletonAnimation = node()->GetComponentInChildren<SkeletonAnimation>(true);
    // These pointers are taken from the component, so they are null whenever it is missing.
    spineAnimationState = skeletonAnimation ? &skeletonAnimation->state() : nullptr;
    skeleton = skeletonAnimation ? skeletonAnimation->skeletonData() : nullptr;
}

bool YardBase::HasAnimation() const {
    return skeletonAnimation && spineAnimationState && skeleton;
}

void YardBase::Loop(const std::string& name) {
    if (HasAnimation()) spineAnimationState->SetAnimation(0, name, true);
}

void YardBase::PlayOnceThenIdle(const std::string& name) {
    if (!HasAnimation()) return;
    spineAnimationState->SetAnimation(0, name, false);
    // Queued behind the one-shot on the same track, so the idle loop takes over when that ends.
    spineAnimationState->AddAnimation(0, idleAnimationName, true, 0);
}
