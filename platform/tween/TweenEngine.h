#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace platform {

class Runtime;

// The runtime service that plays every top-level tween and sequence in the Tweens phase of each
// frame, on scaled or unscaled time. Reach it with `Runtime::Current().Service<TweenEngine>()`;
// application code normally goes through `Tweens`.
//
// A tween made before this frame's Tweens phase (between frames, or in an Update) moves on by this
// frame's step; one made in a tween callback starts moving in the next frame.
class TweenEngine {
public:
    explicit TweenEngine(Runtime& runtime);
    ~TweenEngine();
    TweenEngine(const TweenEngine&) = delete;
    TweenEngine& operator=(const TweenEngine&) = delete;

    void Add(std::shared_ptr<TweenCore> tween);
    // Hands a top-level tween over to a sequence.
    std::shared_ptr<TweenCore> Take(const TweenCore* tween);

    // Each returns how many top-level tweens it reached; see Tweens for what they do.
    int Complete(const void* targetKey);
    int Kill(const void* targetKey);
    int Kill(std::string_view id);
    int KillAll();
    bool IsTweening(const void* targetKey) const;
    // Top-level tweens still playing or waiting.
    int activeCount() const;

private:
    void Tick();
    void Prune();
    template <class Match>
    std::vector<std::shared_ptr<TweenCore>> Matching(Match match) const;

    Runtime& m_runtime;
    std::vector<std::shared_ptr<TweenCore>> m_tweens;
    int m_hook{0};
};

}  // namespace platform
