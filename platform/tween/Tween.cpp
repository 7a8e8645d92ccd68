/*
 * Forwards calls on a handle to the core it holds weakly. Lock is the gate: it yields nothing for
 * a core that is gone or has ended, which turns setters into no-ops that still return the handle.
 * Setters write straight into the core's fields, which TweenCore reads on later steps.
 */
#include "platform/tween/Tween.h"

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {

// The returned pointer also keeps the core alive for the length of the call.
std::shared_ptr<TweenCore> Tween::Lock() const {
    auto core = m_core.lock();
    return core && !core->ended() ? core : nullptr;
}

Tween& Tween::SetDelay(float seconds) {
    // Position is measured as time minus delay, so a change after the start would make the tween
    // jump.
    if (auto core = Lock(); core && !core->started()) core->delay = std::max(seconds, 0.0f);
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
    if (auto core = Lock()) {
        // Any negative count becomes -1 and 0 becomes 1.
        core->loops = loops < 0 ? -1 : std::max(loops, 1);
        core->loopType = type;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshoot, float period) {
    if (auto core = Lock()) {
        core->ease = ease;
        core->overshoot = overshoot;
        core->period = period;
    }
    return *this;
}

Tween& Tween::SetUnscaledTime(bool unscaled) {
    if (auto core = Lock()) core->unscaledTime = unscaled;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (auto core = Lock()) core->id = std::move(id);
    return *this;
}

Tween& Tween::OnStart(std::function<void()> callback) {
    if (auto core = Lock()) core->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(std::function<void()> callback) {
    if (auto core = Lock()) core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    if (auto core = Lock()) core->onComplete = std::move(callback);
    return *this;
}

bool Tween::IsActive() const {
    auto core = Lock();
    // A core learns of a lost target only on its next step, so the target is asked directly.
    return core && core->target.IsAlive();
}

bool Tween::IsPlaying() const {
    return IsActive() && Lock()->started();
}

void Tween::Complete() {
    auto core = Lock();
    if (!core) return;
    if (core->nested) {
        Log::Warning("a tween inside a sequence completes with its sequence");
        return;
    }
    core->Complete();
}

void Tween::Kill(bool complete) {
    if (complete) {
        // For a tween inside a sequence this only warns; it is not killed either.
        Complete();
        return;
    }
    // Works on nested tweens too; the sequence keeps its length.
    if (auto core = Lock()) core->Kill();
}

float Tween::duration() const {
    auto core = Lock();
    return core ? static_cast<float>(core->duration) : 0.0f;
}

}  // namespace platform
