#pragma once

#include <string>

#include "platform/anim/SkeletonData.h"
#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"

namespace platform {
class AnimationState;
class SkeletonAnimation;
}  // namespace platform

// What a yard template's root carries: the names of its animations and the offsets at which the
// yard panel lays its badges and buttons over it. The objects take no input themselves.
class YardBase : public platform::Component {
    PLATFORM_COMPONENT(YardBase)
public:
    // --- set in the yard template ----------------------------------------------------------------
    platform::Vec2 UIPosition{};
    platform::Vec2 GiftPosition{};
    platform::Vec2 PlayPosition{};
    platform::Vec2 WashPosition{};
    platform::Vec2 OutPosition{};
    std::string idleAnimationName{};
    std::string unlockAnimationName{};
    std::string dirtyAnimationName{};

    // --- set by the scene build and by Init ------------------------------------------------------
    // The DataYardItem or DataYardAnimal id.
    int id{0};
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation{};
    platform::AnimationState* spineAnimationState{nullptr};
    platform::SkeletonDataPtr skeleton{};

    // Takes the object's animation, unless it names neither an idle nor an unlock animation.
    void Init();
    bool ExisIdle() const { return !idleAnimationName.empty(); }
    bool ExisIdleDirty() const { return !dirtyAnimationName.empty(); }
    bool ExisUnlock() const { return !unlockAnimationName.empty(); }

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    // Whether Init found the animation, its state and its data.
    bool HasAnimation() const;
    void Loop(const std::string& name);
    // `name` once, then the idle loop.
    void PlayOnceThenIdle(const std::string& name);
};
