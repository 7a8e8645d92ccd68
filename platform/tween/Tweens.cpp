/*
 * Builds tweens out of two closures, one that reads the start value and one that applies an eased
 * fraction, and hands them to the current runtime's TweenEngine. The placement helpers go through
 * To, while Rotate and ShakeRotation call Custom directly because they prepare more than a start
 * value. In each case the closures share heap state that begin fills and apply reads, so begin has
 * to run first. The control calls at the end turn a target into its key and pass it to the engine.
 */
#include "platform/tween/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Node.h"
#include "platform/core/Random.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenEngine.h"

namespace platform {
namespace {

TweenEngine& Engine() {
    return Runtime::Current().Service<TweenEngine>();
}

// A tween of one placement value of `node`, read and written through its rectangle.
template <class V>
Tween Placement(Node* node, V (*get)(const RectTransform&), void (*set)(RectTransform&, V), V to,
                float duration) {
    // The closures hold a Ref instead of the raw pointer and test it on every call, since the node
    // may be destroyed while the tween is waiting or playing.
    Ref<Node> ref(node);
    return Tweens::To<V>(
        node, [ref, get] { return ref ? get(ref->rectTransform()) : V{}; },
        [ref, set](V v) {
            if (ref) set(ref->rectTransform(), v);
        },
        to, duration);
}

float& Axis(Vec2& v, int axis) {
    return axis == 0 ? v.x : v.y;
}
float& Axis(Vec3& v, int axis) {
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

// A tween of one axis of a placement value; the other axes stay free for other tweens.
template <class V>
Tween OneAxis(Node* node, V (*get)(const RectTransform&), void (*set)(RectTransform&, V), int axis, float to,
              float duration) {
    Ref<Node> ref(node);
    return Tweens::To<float>(
        node,
        [ref, get, axis] {
            if (!ref) return 0.0f;
            V v = get(ref->rectTransform());
            return Axis(v, axis);
        },
        [ref, get, set, axis](float value) {
            if (!ref) return;
            // Reads the whole value again at every step and changes one component. A value kept
            // from the start would undo what a tween on another axis has written since.
            V v = get(ref->rectTransform());
            Axis(v, axis) = value;
            set(ref->rectTransform(), v);
        },
        to, duration);
}

// The placement values tweens drive, as plain functions.
constexpr auto LocalPosition = +[](const RectTransform& r) { return r.localPosition(); };
constexpr auto SetLocalPosition = +[](RectTransform& r, Vec3 v) { r.SetLocalPosition(v); };
constexpr auto Anchored = +[](const RectTransform& r) { return r.anchoredPosition(); };
constexpr auto SetAnchored = +[](RectTransform& r, Vec2 v) { r.SetAnchoredPosition(v); };
constexpr auto LocalScale = +[](const RectTransform& r) { return r.localScale(); };
constexpr auto SetLocalScale = +[](RectTransform& r, Vec3 v) { r.SetLocalScale(v); };

// The signed turn from `from` to `to` the short way round, in (-180, 180].
float ShortTurn(float from, float to) {
    // From 350 to 10 the difference of -340 normalizes to 20, a small forward turn. From 10 to 350
    // it is 340, which the next line turns into -20.
    float d = math::NormalizeDegrees(to - from);
    return d > 180 ? d - 360 : d;
}

}  // namespace

Tween Tweens::Custom(TweenTarget target, float duration, std::function<void()> begin,
                     std::function<void(float)> apply) {
    // Null nodes and components arrive here as an empty target, so the helpers above need no check
    // of their own. The returned handle is inactive.
    if (target.empty()) {
        Log::Error("a tween needs a node or a component to belong to");
        return {};
    }
    auto core = std::make_shared<TweenCore>();
    core->target = target;
    // A negative duration counts as zero.
    core->duration = std::max(duration, 0.0f);
    core->begin = std::move(begin);
    core->apply = std::move(apply);
    // The handle has to be made before the move below, which leaves `core` null.
    Tween handle(core);
    Engine().Add(std::move(core));
    return handle;
}

Tween Tweens::LocalMove(Node* node, Vec3 to, float duration) {
    return Placement<Vec3>(node, LocalPosition, SetLocalPosition, to, duration);
}

Tween Tweens::LocalMoveX(Node* node, float x, float duration) {
    return OneAxis<Vec3>(node, LocalPosition, SetLocalPosition, 0, x, duration);
}

Tween Tweens::LocalMoveY(Node* node, float y, float duration) {
    return OneAxis<Vec3>(node, LocalPosition, SetLocalPosition, 1, y, duration);
}

Tween Tweens::AnchorMove(Node* node, Vec2 to, float duration) {
    return Placement<Vec2>(node, Anchored, SetAnchored, to, duration);
}

Tween Tweens::AnchorMoveX(Node* node, float x, float duration) {
    return OneAxis<Vec2>(node, Anchored, SetAnchored, 0, x, duration);
}

Tween Tweens::AnchorMoveY(Node* node, float y, float duration) {
    return OneAxis<Vec2>(node, Anchored, SetAnchored, 1, y, duration);
}

Tween Tweens::Scale(Node* node, Vec3 to, float duration) {
    return Placement<Vec3>(node, LocalScale, SetLocalScale, to, duration);
}

Tween Tweens::Scale(Node* node, float to, float duration) {
    return Scale(node, Vec3{to, to, to}, duration);
}

Tween Tweens::Rotate(Node* node, Vec3 to, float duration, RotateMode mode) {
    struct Turn {
        Vec3 from;
        Vec3 by;
    };
    // Shared by both closures: the first fills it when the tween starts, the second reads it at
    // each step.
    auto turn = std::make_shared<Turn>();
    Ref<Node> ref(node);
    return Custom(
        node, duration,
        [turn, ref, to, mode] {
            if (!ref) return;
            turn->from = ref->rectTransform().localEulerAngles();
            Vec3 f = turn->from;
            // Fast stores the short turn, so going from 350 to 10 ends at 370, the same direction
            // as 10. Beyond360 keeps the plain difference, so 0 to 720 stays two full turns.
            turn->by = mode == RotateMode::Fast
                           ? Vec3{ShortTurn(f.x, to.x), ShortTurn(f.y, to.y), ShortTurn(f.z, to.z)}
                           : to - f;
        },
        [turn, ref](float eased) {
            if (ref) ref->rectTransform().SetLocalEulerAngles(turn->from + turn->by * eased);
        });
}

Tween Tweens::ShakeRotation(Node* node, float duration, Vec3 strength, int vibrato, float randomness,
                            bool fadeOut) {
    struct Path {
        Vec3 start;
        std::vector<Vec3> offsets;  // at evenly spaced times; zero at both ends
    };
    auto path = std::make_shared<Path>();
    Ref<Node> ref(node);
    Tween tween = Custom(
        node, duration,
        [path, ref, duration, strength, vibrato, randomness, fadeOut] {
            if (!ref) return;
            path->start = ref->rectTransform().localEulerAngles();
            // At least two swings, so that even a very short shake has one offset between the two
            // zero ends. With vibrato 10 and a duration of 0.5 there are 5 swings.
            int swings = std::max(2, static_cast<int>(std::lround(std::max(vibrato, 1) * duration)));
            // Assigning, not appending, drops any earlier path before the new one is built.
            path->offsets.assign(1, Vec3{});
            float angle = Random::Range(0.0f, 360.0f);
            for (int i = 1; i < swings; ++i) {
                // Each swing heads roughly the other way from the last one.
                angle += 180 + Random::Range(-randomness, randomness);
                // One cosine scales all axes of `strength` together, and its sign gives the side
                // of the swing. With 5 swings and fadeOut, the four inner offsets are scaled by a
                // further 0.8, 0.6, 0.4 and 0.2.
                float reach =
                    std::cos(angle * kDeg2Rad) * (fadeOut ? static_cast<float>(swings - i) / swings : 1.0f);
                path->offsets.push_back(strength * reach);
            }
            path->offsets.push_back(Vec3{});
        },
        [path, ref](float eased) {
            // The path is still empty if the node was already gone when the start was read.
            if (!ref || path->offsets.size() < 2) return;
            float at = std::clamp(eased, 0.0f, 1.0f) * static_cast<float>(path->offsets.size() - 1);
            // Picks the segment to blend in. With 6 offsets, a fraction of 0.5 gives at = 2.5,
            // halfway between offsets 2 and 3. The cap matters at fraction 1, where at = 5 would
            // otherwise need an offset 6; it blends fully to the closing zero instead.
            size_t i = std::min(static_cast<size_t>(at), path->offsets.size() - 2);
            Vec3 offset = Vec3::Lerp(path->offsets[i], path->offsets[i + 1], at - static_cast<float>(i));
            ref->rectTransform().SetLocalEulerAngles(path->start + offset);
        });
    // Linear replaces the OutQuad default, which would crowd the evenly spaced swings towards the
    // start.
    return tween.SetEase(Ease::Linear);
}

Tween Tweens::ShakeRotation(Node* node, float duration, float strength, int vibrato, float randomness,
                            bool fadeOut) {
    return ShakeRotation(node, duration, Vec3{0, 0, strength}, vibrato, randomness, fadeOut);
}

Tween Tweens::To(TweenTarget owner, float from, float to, float duration, std::function<void(float)> onStep) {
    // Both ends are known up front, so there is no start value to read and `begin` is null.
    return Custom(owner, duration, nullptr, [from, to, onStep = std::move(onStep)](float eased) {
        if (onStep) onStep(math::Lerp(from, to, eased));
    });
}

Sequence Tweens::NewSequence(TweenTarget owner) {
    auto core = std::make_shared<TweenCore>();
    // Unlike Custom, an empty owner is accepted here; such a sequence counts as alive until it
    // ends.
    core->target = owner;
    core->isSequence = true;
    core->ease = Ease::Linear;
    Sequence handle(core);
    Engine().Add(std::move(core));
    return handle;
}

int Tweens::Complete(TweenTarget target) {
    // A sequence without an owner has a null key, so passing an empty target on would match every
    // such sequence.
    return target.empty() ? 0 : Engine().Complete(target.key());
}

int Tweens::Kill(TweenTarget target) {
    return target.empty() ? 0 : Engine().Kill(target.key());
}

int Tweens::Kill(std::string_view id) {
    return Engine().Kill(id);
}

int Tweens::KillAll() {
    return Engine().KillAll();
}

bool Tweens::IsTweening(TweenTarget target) {
    return !target.empty() && Engine().IsTweening(target.key());
}

}  // namespace platform
