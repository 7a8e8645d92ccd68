/*
 * Keeps the top-level tweens in one list and advances them once a frame from a hook on the Tweens
 * phase. Add and Take move ownership in and out of that list. Complete and the Kill calls first
 * collect the matching tweens, then act on them, then prune. Searches by key or id skip tweens
 * that have ended or lost their target, so entries still waiting for a prune are not counted.
 */
#include "platform/tween/TweenEngine.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace platform {

TweenEngine::TweenEngine(Runtime& runtime) : m_runtime(runtime) {
    m_hook = runtime.OnPhase(FramePhase::Tweens, [this] { Tick(); });
}

TweenEngine::~TweenEngine() {
    // The hook's lambda holds `this`, so it must be gone before the engine is.
    m_runtime.RemovePhaseHook(m_hook);
}

void TweenEngine::Add(std::shared_ptr<TweenCore> tween) {
    m_tweens.push_back(std::move(tween));
}

std::shared_ptr<TweenCore> TweenEngine::Take(const TweenCore* tween) {
    auto it = std::find_if(m_tweens.begin(), m_tweens.end(), [tween](auto& t) { return t.get() == tween; });
    if (it == m_tweens.end()) return nullptr;
    auto taken = std::move(*it);
    m_tweens.erase(it);
    return taken;
}

template <class Match>
std::vector<std::shared_ptr<TweenCore>> TweenEngine::Matching(Match match) const {
    // Owning copies, because completing these tweens can run callbacks that add to or prune
    // m_tweens while the caller walks the result.
    std::vector<std::shared_ptr<TweenCore>> out;
    for (auto& t : m_tweens)
        if (!t->ended() && t->target.IsAlive() && match(*t)) out.push_back(t);
    return out;
}

void TweenEngine::Tick() {
    const auto& time = m_runtime.time();
    // A snapshot: callbacks may add, complete or kill tweens meanwhile.
    auto playing = m_tweens;
    // The copied shared pointers keep a tween alive through its Advance even if a callback prunes
    // it from m_tweens.
    for (auto& t : playing) t->Advance(t->unscaledTime ? time.unscaledDeltaTime : time.deltaTime);
    Prune();
}

void TweenEngine::Prune() {
    std::erase_if(m_tweens, [](auto& t) { return t->ended() || !t->target.IsAlive(); });
}

int TweenEngine::Complete(const void* targetKey) {
    auto found = Matching([targetKey](const TweenCore& t) { return t.target.key() == targetKey; });
    for (auto& t : found) t->Complete();
    Prune();
    return static_cast<int>(found.size());
}

int TweenEngine::Kill(const void* targetKey) {
    auto found = Matching([targetKey](const TweenCore& t) { return t.target.key() == targetKey; });
    for (auto& t : found) t->Kill();
    Prune();
    return static_cast<int>(found.size());
}

int TweenEngine::Kill(std::string_view id) {
    // Tweens without an id hold an empty string, so an empty id must match nothing or it would
    // stop them all.
    auto found = Matching([id](const TweenCore& t) { return !id.empty() && t.id == id; });
    for (auto& t : found) t->Kill();
    Prune();
    return static_cast<int>(found.size());
}

int TweenEngine::KillAll() {
    auto found = Matching([](const TweenCore&) { return true; });
    for (auto& t : found) t->Kill();
    Prune();
    return static_cast<int>(found.size());
}

bool TweenEngine::IsTweening(const void* targetKey) const {
    return !Matching([targetKey](const TweenCore& t) { return t.target.key() == targetKey; }).empty();
}

int TweenEngine::activeCount() const {
    return static_cast<int>(Matching([](const TweenCore&) { return true; }).size());
}

}  // namespace platform
