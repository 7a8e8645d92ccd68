#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "platform/anim/AnimationState.h"
#include "platform/anim/SkeletonData.h"
#include "platform/ui/Graphic.h"

namespace platform {

// An animated figure: plays the animations of its SkeletonData on tracks, advanced by the scaled
// frame time times `timeScale`, and draws the current frame sprite over its rectangle, moved by
// the transform track. Several components may show the same data, each with its own state.
class SkeletonAnimation : public Graphic {
    PLATFORM_COMPONENT(SkeletonAnimation)
public:
    const SkeletonDataPtr& skeletonData() const { return m_state.data(); }
    // Starts over with `data`: every track is cleared.
    void SetSkeletonData(SkeletonDataPtr data);

    AnimationState& state() { return m_state; }
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop) {
        return m_state.SetAnimation(track, name, loop);
    }
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay) {
        return m_state.AddAnimation(track, name, loop, delay);
    }
    bool HasAnimation(std::string_view name) const;

    float timeScale() const { return m_timeScale; }
    void SetTimeScale(float scale) { m_timeScale = scale; }

    // What shows now: the frame of the highest track whose animation has frames, the pose of
    // the highest one with a transform track.
    SpritePtr currentSprite() const;
    SkeletonData::Pose currentPose() const;

    void Draw(Painter& painter) override;
    void VisitFields(FieldVisitor& v) override;

protected:
    // Starts the template's animation, when it names one.
    void Awake() override;
    void Update() override;

private:
    AnimationState m_state;
    std::string m_startAnimation;
    bool m_startLoop{true};
    float m_timeScale{1};
    SpritePtr m_shownSprite;
    SkeletonData::Pose m_shownPose{};
};

}  // namespace platform
