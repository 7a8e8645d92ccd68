#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenTarget.h"

namespace platform {

enum class LoopType {
    Restart,  // every loop plays from the start again
    Yoyo,     // every other loop plays backwards
};

// The state of one tween or sequence. The TweenEngine (or the sequence it was put in) owns it;
// handles reach it through weak references, so nothing points at a tween that has ended.
//
// A tween's clock counts from when it was made: first its delay, then `loops` passes of
// `duration` seconds. It reads its start values when the delay is over (so a tween that follows
// another starts from where that one left its target).
class TweenCore {
public:
    // --- settings -------------------------------------------------------------------------------
    TweenTarget target;
    std::string id;
    double duration{0};
    double delay{0};
    int loops{1};  // -1: endless
    LoopType loopType{LoopType::Restart};
    Ease ease{Ease::OutQuad};
    float overshoot{kDefaultOvershoot};
    float period{0};
    bool unscaledTime{false};
    std::function<void()> onStart;
    std::function<void()> onUpdate;
    std::function<void()> onComplete;

    // --- what it drives (a tween; a sequence drives its children instead) ------------------------
    std::function<void()> begin;             // reads the start values
    std::function<void(float eased)> apply;  // sets the value for an eased fraction

    // --- sequences -------------------------------------------------------------------------------
    bool isSequence{false};
    bool nested{false};  // inside a sequence, which plays it
    // Puts `child` at `at` seconds of this sequence's timeline.
    void Insert(std::shared_ptr<TweenCore> child, double at);
    void AppendInterval(double seconds);
    double lastInsertAt() const { return m_lastInsertAt; }
    bool Contains(const TweenCore* other) const;

    // --- playing ---------------------------------------------------------------------------------
    bool started() const { return m_started; }
    bool completed() const { return m_completed; }
    bool killed() const { return m_killed; }
    bool ended() const { return m_completed || m_killed; }
    // Delay plus every loop; infinite for an endless tween.
    double Length() const;

    // Moves this top-level tween on by `dt` seconds.
    void Advance(double dt);
    // Shows the tween at `time` on its own clock (delay included); runs its callbacks on the way.
    void Goto(double time);
    // Jumps to the end (an endless tween: the end of its current loop) and runs the completion.
    void Complete();
    // Stops here, without completion; a sequence takes its children with it.
    void Kill();

private:
    struct Child {
        std::shared_ptr<TweenCore> tween;
        double at{0};
    };

    bool EnsureAlive();
    bool Begin();
    void Show(int loop, double fraction);
    void Finish(bool runCompletion);
    void PlaceChildren(double time);
    void Rewind();

    bool m_started{false};
    bool m_completed{false};
    bool m_killed{false};
    double m_time{0};
    double m_lastPosition{-1};
    // sequences
    std::vector<Child> m_children;
    double m_lastInsertAt{0};
    int m_shownLoop{-1};
    double m_shownTime{-1};
};

}  // namespace platform
