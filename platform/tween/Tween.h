#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"

namespace platform {

// A handle to a running tween (or sequence), made by `Tweens`. It is a weak reference: copying it
// is cheap, and once the tween has completed, been killed or lost its target, the handle reads as
// inactive and every call on it does nothing.
//
//     Tween t = Tweens::LocalMove(node, { 0, 0, 0 }, 0.3f).SetEase(Ease::OutBack).OnComplete([] { ... });
//     if (t) t.Kill();
//
// Options chain and may be set in the frame the tween was made (before it starts moving).
class Tween {
public:
    Tween() = default;
    explicit Tween(std::weak_ptr<TweenCore> core) : m_core(std::move(core)) {}

    // --- options -------------------------------------------------------------------------------
    // Seconds of waiting before it starts; ignored once it has started.
    Tween& SetDelay(float seconds);
    // Plays `loops` times in all; -1 repeats without end (until killed or completed).
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    // The default is OutQuad (Linear for sequences and shakes).
    Tween& SetEase(Ease ease, float overshoot = kDefaultOvershoot, float period = 0);
    // Unscaled time goes on while the time scale is 0 (paused game, menus).
    Tween& SetUnscaledTime(bool unscaled = true);
    // A name for Tweens::Kill(id).
    Tween& SetId(std::string id);
    // Once, when the delay is over and it starts moving.
    Tween& OnStart(std::function<void()> callback);
    // After every step that changed its value.
    Tween& OnUpdate(std::function<void()> callback);
    // Once, when it reaches its end or is completed; never when killed.
    Tween& OnComplete(std::function<void()> callback);

    // --- control -------------------------------------------------------------------------------
    // Still waiting or moving.
    bool IsActive() const;
    explicit operator bool() const { return IsActive(); }
    // Past its delay and still moving.
    bool IsPlaying() const;
    // Jumps to the end value and runs OnComplete (an endless tween: to the end of its current
    // loop). A tween inside a sequence is completed with its sequence only.
    void Complete();
    // Stops where it is; OnComplete does not run, unless `complete` asks to complete it instead.
    void Kill(bool complete = false);
    // One loop's length in seconds; 0 once ended.
    float duration() const;

protected:
    std::shared_ptr<TweenCore> Lock() const;

private:
    friend class Sequence;
    std::weak_ptr<TweenCore> m_core;
};

}  // namespace platform
