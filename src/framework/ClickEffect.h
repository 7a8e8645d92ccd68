#pragma once

#include "platform/assets/ComponentRegistry.h"
#include "platform/core/Component.h"
#include "platform/core/Ref.h"

namespace platform {
class AnimationState;
class Node;
class SkeletonAnimation;
}  // namespace platform

// The tap effect on its own canvas: wherever the primary pointer goes down, the effect moves there
// and plays once. The page editor hides it for a moment before it captures the page.
class ClickEffect : public platform::Component {
    PLATFORM_COMPONENT(ClickEffect)
public:
    static constexpr std::string_view ANIMATION{"animation"};
    static constexpr float HIDDEN_SECONDS{1};

    // --- set in the scene ------------------------------------------------------------------------
    platform::Ref<platform::Node> canvasRect{};
    platform::Ref<platform::SkeletonAnimation> skeletonAnimation{};
    platform::Ref<platform::Node> effectRect{};

    // --- cached on the first frame ---------------------------------------------------------------
    platform::AnimationState* spineAnimationState{nullptr};

    // Hides the effect; it shows again a second after each call.
    void DisableView();
    void EnableView();

    void VisitFields(platform::FieldVisitor& v) override;

protected:
    void Start() override;
    void Update() override;
    // A pending show dies with the component, and the effect is not left hidden.
    void OnDisable() override;

private:
    // The animation state, while the animation it belongs to is there.
    platform::AnimationState* State() const;
};
