#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Sprite.h"

namespace platform {

// The named animations of one animated figure, shared by every SkeletonAnimation that shows it.
// An animation has a duration and a default loop flag, and optionally sprite frames (each shown
// from its time on) and a transform track (keys interpolated linearly) moving the drawn picture.
class SkeletonData {
public:
    struct Frame {
        float time{0};
        std::string spriteName;
        SpritePtr sprite;
    };
    struct Pose {
        Vec2 position{};
        float rotation{0};
        Vec2 scale{1, 1};
        bool operator==(const Pose&) const = default;
    };
    struct Key {
        float time{0};
        Pose pose{};
    };
    struct Animation {
        std::string name;
        float duration{0};
        bool loop{false};
        std::vector<Frame> frames;
        std::vector<Key> transform;

        // The frame showing at `time` (seconds into the animation); null before the first one.
        const Frame* FrameAt(double time) const;
        Pose PoseAt(double time) const;
    };

    using SpriteResolver = std::function<SpritePtr(std::string_view)>;

    SkeletonData(std::string name, std::vector<Animation> animations);

    // Frame sprites are looked up through `resolveSprite` ("atlas/name"; names without an atlas
    // use the document's "atlas"). Logs and yields null when the document is malformed.
    static std::shared_ptr<SkeletonData> Parse(std::string name, std::string_view document,
                                               const SpriteResolver& resolveSprite);

    const std::string& name() const { return m_name; }
    const std::vector<Animation>& animations() const { return m_animations; }
    const Animation* FindAnimation(std::string_view animationName) const;

private:
    std::string m_name;
    std::vector<Animation> m_animations;
};

using SkeletonDataPtr = std::shared_ptr<SkeletonData>;

}  // namespace platform
