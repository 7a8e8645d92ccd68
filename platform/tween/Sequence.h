#pragma once

#include <functional>

#include "platform/tween/Tween.h"

namespace platform {

// A tween that plays other tweens on one timeline, made by `Tweens::NewSequence`. Build it in the
// frame it was made; the tweens put in it stop being top-level tweens (Tweens::Kill(target) and
// friends no longer see them) and play, loop and complete with the sequence. Its own ease (Linear
// by default) bends the whole timeline.
//
//     Tweens::NewSequence(this)
//         .Append(Tweens::Scale(icon, 1.2f, 0.2f))
//         .Join(Tweens::Fade(image, 1.0f, 0.2f))
//         .AppendInterval(0.5f)
//         .AppendCallback([this] { OnShown(); });
class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::weak_ptr<TweenCore> core) : Tween(std::move(core)) {}

    // After everything so far.
    Sequence& Append(const Tween& tween);
    // Together with the tween appended, joined or inserted last.
    Sequence& Join(const Tween& tween);
    // At `seconds` from the sequence's start.
    Sequence& Insert(float seconds, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    // Runs `callback` when the timeline gets there.
    Sequence& AppendCallback(std::function<void()> callback);

private:
    void Adopt(const Tween& tween, double at);
    // The sequence's core while it may still be built, or null (and a logged warning).
    std::shared_ptr<TweenCore> Buildable() const;
};

}  // namespace platform
