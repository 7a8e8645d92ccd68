/*
 * Builds a timeline by taking tweens from the engine and inserting them into this sequence's core.
 * Buildable guards each step and Adopt vets the child; a refused step changes nothing and still
 * returns the sequence, so a chain can go on.
 */
#include "platform/tween/Sequence.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/tween/TweenEngine.h"

namespace platform {

std::shared_ptr<TweenCore> Sequence::Buildable() const {
    auto core = Lock();
    if (!core) return nullptr;
    if (core->started() || core->nested) {
        Log::Warning("a sequence can only be built before it starts or is put in another one");
        return nullptr;
    }
    return core;
}

void Sequence::Adopt(const Tween& tween, double at) {
    auto self = Buildable();
    if (!self) return;
    auto child = tween.Lock();
    if (!child) return;
    // The Contains test prevents a cycle, which would make the recursive walks over children
    // endless.
    if (child == self || child->nested || child->started() || child->Contains(self.get())) {
        Log::Warning("a tween that has started or already belongs to a sequence cannot be added to one");
        return;
    }
    auto owned = Runtime::Current().Service<TweenEngine>().Take(child.get());
    if (owned) self->Insert(std::move(owned), at);
}

Sequence& Sequence::Append(const Tween& tween) {
    // Checked here too because the core's duration is needed. After 0.5 s of content, a 0.2 s
    // tween with a 0.1 s delay moves from 0.6 to 0.8.
    if (auto self = Buildable()) Adopt(tween, self->duration);
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    // An interval does not move this point: a Join after AppendInterval still starts with the last
    // inserted tween.
    if (auto self = Buildable()) Adopt(tween, self->lastInsertAt());
    return *this;
}

Sequence& Sequence::Insert(float seconds, const Tween& tween) {
    Adopt(tween, std::max(seconds, 0.0f));
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (auto self = Buildable()) self->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
    auto self = Buildable();
    if (!self) return *this;
    auto call = std::make_shared<TweenCore>();
    // A child whose target is gone is killed, so the callback lives by the sequence's own target.
    call->target = self->target;
    call->onComplete = std::move(callback);
    self->Insert(std::move(call), self->duration);
    return *this;
}

}  // namespace platform
