/*
 * Turns a JSON document into named animations and samples them by time. Parse sorts the frames and
 * transform keys of each animation by time, and FrameAt and PoseAt rely on that order for their
 * binary searches, so animations handed straight to the constructor must already be sorted.
 * Sampling takes plain seconds into the animation; wrapping a loop is left to the caller.
 */
#include "platform/anim/SkeletonData.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/JsonValues.h"
#include "platform/core/Log.h"

namespace platform {
namespace {

bool ByTime(const auto& a, const auto& b) {
    return a.time < b.time;
}

}  // namespace

const SkeletonData::Frame* SkeletonData::Animation::FrameAt(double time) const {
    // Finds the first frame later than `time` and steps back one. With frames at 0, 0.5 and 1.0,
    // time 0.5 lands on 1.0 and returns the 0.5 frame. An empty list gives null as well.
    auto after = std::upper_bound(frames.begin(), frames.end(), time,
                                  [](double t, const Frame& f) { return t < static_cast<double>(f.time); });
    return after == frames.begin() ? nullptr : &*(after - 1);
}

SkeletonData::Pose SkeletonData::Animation::PoseAt(double time) const {
    if (transform.empty()) return {};
    // These two clamps leave only times strictly between the first and last key, so both `next`
    // and the key before it exist below.
    if (time <= transform.front().time) return transform.front().pose;
    if (time >= transform.back().time) return transform.back().pose;
    auto next = std::upper_bound(transform.begin(), transform.end(), time,
                                 [](double t, const Key& k) { return t < static_cast<double>(k.time); });
    const Key& a = *(next - 1);
    const Key& b = *next;
    // `b` is strictly later than `time` and `a` is not, so the divisor is above zero even when
    // keys share a time. Keys at 1 and 3 with time 1.5 give t = 0.25.
    float t = static_cast<float>((time - a.time) / (b.time - a.time));
    return {Vec2::Lerp(a.pose.position, b.pose.position, t), math::Lerp(a.pose.rotation, b.pose.rotation, t),
            Vec2::Lerp(a.pose.scale, b.pose.scale, t)};
}

SkeletonData::SkeletonData(std::string name, std::vector<Animation> animations)
    : m_name(std::move(name)), m_animations(std::move(animations)) {}

std::shared_ptr<SkeletonData> SkeletonData::Parse(std::string name, std::string_view document,
                                                  const SpriteResolver& resolveSprite) {
    auto doc = JsonValues::Parse(document, "skeleton " + name);
    if (!doc) return nullptr;
    const nlohmann::json* list = JsonValues::RequireList(*doc, "animations", "skeleton " + name);
    if (!list) return nullptr;
    std::string atlas = JsonValues::StringOr(*doc, "atlas");
    std::vector<Animation> animations;
    for (const auto& entry : *list) {
        Animation a;
        a.name = JsonValues::StringOr(entry, "name");
        if (a.name.empty()) {
            Log::Error("skeleton " + name + ": an animation without a name");
            continue;
        }
        a.loop = JsonValues::BoolOr(entry, "loop", false);
        float lastTime = 0;
        if (auto frames = entry.find("frames"); frames != entry.end() && frames->is_array()) {
            for (const auto& f : *frames) {
                Frame frame{JsonValues::FloatOr(f, "time", 0), JsonValues::StringOr(f, "sprite"), nullptr};
                std::string address = frame.spriteName;
                // With atlas "hero", "run1" becomes "hero/run1", while "ui/run1" stays as it is.
                if (!atlas.empty() && address.find('/') == std::string::npos) address = atlas + "/" + address;
                if (resolveSprite) frame.sprite = resolveSprite(address);
                // The frame is kept with a null sprite, so the timing of the others does not
                // shift.
                if (!frame.sprite)
                    Log::Error("skeleton " + name + ": animation " + a.name + " names an unknown sprite " +
                               address);
                lastTime = std::max(lastTime, frame.time);
                a.frames.push_back(std::move(frame));
            }
        }
        if (auto keys = entry.find("transform"); keys != entry.end() && keys->is_array()) {
            Pose pose;  // a key leaves out what stays as the key before it had it
            // Values carry over in document order, because the keys are sorted only after this
            // loop.
            for (const auto& k : *keys) {
                if (k.contains("position"))
                    if (auto p = JsonValues::ReadVec2(k["position"])) pose.position = *p;
                pose.rotation = JsonValues::FloatOr(k, "rotation", pose.rotation);
                if (k.contains("scale")) {
                    // Scale is a pair or one number for both axes: 2 gives {2, 2}.
                    if (auto s = JsonValues::ReadVec2(k["scale"]))
                        pose.scale = *s;
                    else if (auto f = JsonValues::ReadFloat(k["scale"]))
                        pose.scale = {*f, *f};
                }
                Key key{JsonValues::FloatOr(k, "time", 0), pose};
                lastTime = std::max(lastTime, key.time);
                a.transform.push_back(key);
            }
        }
        // Stable, so frames with equal times keep their document order and FrameAt shows the last
        // one listed.
        std::stable_sort(a.frames.begin(), a.frames.end(), ByTime<Frame, Frame>);
        std::stable_sort(a.transform.begin(), a.transform.end(), ByTime<Key, Key>);
        // Without a "duration" the latest frame or key time is used: frames at 0, 0.1 and 0.2 give
        // 0.2. A negative duration becomes 0.
        a.duration = std::max(0.0f, JsonValues::FloatOr(entry, "duration", lastTime));
        animations.push_back(std::move(a));
    }
    return std::make_shared<SkeletonData>(std::move(name), std::move(animations));
}

// The pointer leads into this object's own list, so the caller must keep the SkeletonData alive
// while using it. The first of several equal names wins.
const SkeletonData::Animation* SkeletonData::FindAnimation(std::string_view animationName) const {
    for (const auto& a : m_animations)
        if (a.name == animationName) return &a;
    return nullptr;
}

}  // namespace platform
