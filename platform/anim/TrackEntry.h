#pragma once

#include <functional>
#include <string>

#include "platform/anim/SkeletonData.h"

namespace platform {

// One animation played (or queued) on a track of an AnimationState.
class TrackEntry {
public:
    // `animation` belongs to `data`, which the entry keeps alive.
    TrackEntry(SkeletonDataPtr data, const SkeletonData::Animation& animation, int track, bool loop)
        : m_data(std::move(data)), m_animation(&animation), m_track(track), m_loop(loop) {}

    const std::string& animationName() const { return m_animation->name; }
    const SkeletonData::Animation& animation() const { return *m_animation; }
    int trackIndex() const { return m_track; }
    bool loop() const { return m_loop; }
    float duration() const { return m_animation->duration; }
    // Seconds after the previous entry's start at which this one starts (on an empty track: after
    // it was added).
    double delay() const { return m_delay; }
    // Seconds since this entry started; negative while it waits on an empty track.
    double trackTime() const { return m_trackTime; }
    // Whether the animation reached its end at least once.
    bool isComplete() const { return m_completions > 0; }
    // The time within the animation: a looping entry wraps, another holds at its end.
    double AnimationTime() const;

    // Each time the animation reaches its end: once, or every cycle when looping.
    std::function<void(const std::string& animationName)> onComplete;

private:
    friend class AnimationState;

    SkeletonDataPtr m_data;
    const SkeletonData::Animation* m_animation;
    int m_track{0};
    bool m_loop{false};
    double m_delay{0};
    double m_trackTime{0};
    long m_completions{0};
};

}  // namespace platform
