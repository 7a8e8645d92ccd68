#pragma once

#include <concepts>
#include <functional>
#include <memory>
#include <string_view>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Ref.h"
#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenTarget.h"

namespace platform {

class Node;

// How Rotate turns towards its end angles.
enum class RotateMode {
    Fast,       // the short way round on each axis (at most 180 degrees)
    Beyond360,  // from the start angles to the given ones as numbers: 0 to 720 turns twice
};

template <class T>
concept FadeTarget = std::derived_from<T, Component> && requires(T& t, const T& c, float v) {
    { c.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(v);
};

template <class T>
concept FillTarget = std::derived_from<T, Component> && requires(T& t, const T& c, float v) {
    { c.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(v);
};

// Makes and controls the tweens of the current runtime (played by its TweenEngine).
//
// Every tween moves from the value its target has when the tween starts (after its delay) to the
// given end value over `duration` seconds of scaled time, with the OutQuad ease unless told
// otherwise, and belongs to its target: a tween whose node or component is destroyed ends
// silently, without completion. A null target gives an inactive handle and a logged error.
class Tweens {
public:
    // --- a node's placement ----------------------------------------------------------------------
    static Tween LocalMove(Node* node, Vec3 to, float duration);
    static Tween LocalMoveX(Node* node, float x, float duration);
    static Tween LocalMoveY(Node* node, float y, float duration);
    // The rectangle's anchored position.
    static Tween AnchorMove(Node* node, Vec2 to, float duration);
    static Tween AnchorMoveX(Node* node, float x, float duration);
    static Tween AnchorMoveY(Node* node, float y, float duration);
    static Tween Scale(Node* node, Vec3 to, float duration);
    static Tween Scale(Node* node, float to, float duration);
    // Local Euler angles in degrees.
    static Tween Rotate(Node* node, Vec3 to, float duration, RotateMode mode = RotateMode::Fast);
    // Shakes the local rotation about its start: `vibrato` swings a second, each up to `strength`
    // degrees per axis, turned by up to `randomness` degrees from plain back-and-forth, dying away
    // with `fadeOut`. Ends exactly at the start rotation. Draws from platform::Random; Linear ease.
    static Tween ShakeRotation(Node* node, float duration, Vec3 strength = {0, 0, 90}, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);
    // About the axis facing the viewer only.
    static Tween ShakeRotation(Node* node, float duration, float strength, int vibrato = 10,
                               float randomness = 90, bool fadeOut = true);

    // --- components ------------------------------------------------------------------------------
    // Opacity of anything with alpha() / SetAlpha(float): graphics, canvas groups.
    template <FadeTarget T>
    static Tween Fade(T* target, float to, float duration) {
        return Member(
            target, [](const T& t) { return t.alpha(); }, [](T& t, float a) { t.SetAlpha(a); }, to, duration);
    }
    // Fill of anything with fillAmount() / SetFillAmount(float): filled images.
    template <FillTarget T>
    static Tween FillAmount(T* target, float to, float duration) {
        return Member(
            target, [](const T& t) { return t.fillAmount(); }, [](T& t, float f) { t.SetFillAmount(f); }, to,
            duration);
    }

    // --- values ----------------------------------------------------------------------------------
    // A number from `from` to `to`, handed to `onStep` at every step; `owner` bounds its life.
    static Tween To(TweenTarget owner, float from, float to, float duration,
                    std::function<void(float)> onStep);
    // Any property (float, Vec2, Vec3) through a getter, read when the tween starts, and a setter.
    template <class V>
    static Tween To(TweenTarget target, std::function<V()> get, std::function<void(V)> set, V to,
                    float duration) {
        auto from = std::make_shared<V>();
        return Custom(
            target, duration, [from, get] { *from = get(); },
            [from, set, to](float eased) { set(Lerp(*from, to, eased)); });
    }
    // The building block of the others: `begin` reads the start when the tween starts, `apply`
    // sets the value for an eased fraction (0 at the start, 1 at the end).
    static Tween Custom(TweenTarget target, float duration, std::function<void()> begin,
                        std::function<void(float)> apply);

    // An empty sequence; with an owner it ends with it and answers to Kill(owner).
    static Sequence NewSequence(TweenTarget owner = {});

    // --- control of top-level tweens (not those inside a sequence); each returns how many -------
    // Brings every tween of `target` to its end value at once and runs their OnComplete.
    static int Complete(TweenTarget target);
    // Stops every tween of `target` where it is; no OnComplete runs.
    static int Kill(TweenTarget target);
    // Stops every tween given this id; no OnComplete runs.
    static int Kill(std::string_view id);
    static int KillAll();
    static bool IsTweening(TweenTarget target);

private:
    // A number property of a component, reached through `get(const T&)` and `set(T&, float)`.
    template <class T, class Get, class Set>
    static Tween Member(T* target, Get get, Set set, float to, float duration) {
        Ref<T> ref(target);
        return To<float>(
            target, [ref, get] { return ref ? get(*ref) : 0.0f; },
            [ref, set](float v) {
                if (ref) set(*ref, v);
            },
            to, duration);
    }
    static float Lerp(float a, float b, float t) { return math::Lerp(a, b, t); }
    static Vec2 Lerp(Vec2 a, Vec2 b, float t) { return Vec2::Lerp(a, b, t); }
    static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
};

}  // namespace platform
