/*
 * Plays a tween by placing it at a time. Advance adds the step, Goto turns the time into a loop
 * and a fraction, and Show eases the fraction, then either applies it or places a sequence's
 * children through their own Goto. Callbacks may kill the tween while this runs, so m_killed is
 * checked again after them. A completed child can be placed again or rewound, while a killed one
 * stays still.
 */
#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/core/Log.h"

namespace platform {
namespace {

// Frame steps add up in floating point; a tween this close to its end has reached it.
constexpr double kEndTolerance = 1e-6;

// Runs a copy, so a callback may replace or clear itself through its handle.
void Call(const std::function<void()>& callback) {
    if (auto run = callback) run();
}

}  // namespace

// The delay counts once, not per loop: delay 0.5, duration 2 and 3 loops give 6.5.
double TweenCore::Length() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return delay + duration * std::max(loops, 1);
}

void TweenCore::Insert(std::shared_ptr<TweenCore> child, double at) {
    if (child->loops < 0) {
        Log::Warning("an endless tween plays once inside a sequence");
        // Its infinite length would otherwise make the sequence infinite as well.
        child->loops = 1;
    }
    child->nested = true;
    // A child that ends early must not shorten the timeline.
    duration = std::max(duration, at + child->Length());
    m_lastInsertAt = at;
    m_children.push_back({std::move(child), at});
}

void TweenCore::AppendInterval(double seconds) {
    duration += std::max(seconds, 0.0);
}

bool TweenCore::Contains(const TweenCore* other) const {
    for (auto& c : m_children)
        if (c.tween.get() == other || c.tween->Contains(other)) return true;
    return false;
}

bool TweenCore::EnsureAlive() {
    if (target.IsAlive()) return true;
    Kill();
    return false;
}

bool TweenCore::Begin() {
    // Set before the callbacks, so one that completes the tween does not begin it a second time.
    m_started = true;
    if (begin) begin();
    Call(onStart);
    return !m_killed && EnsureAlive();
}

void TweenCore::Advance(double dt) {
    if (ended()) return;
    Goto(m_time + dt);
}

void TweenCore::Goto(double time) {
    // Does not test for completion, because a sequence playing backwards has to move children that
    // have finished.
    if (m_killed || !EnsureAlive()) return;
    m_time = time;
    if (time < delay) return;
    if (!m_started && !Begin()) return;

    const int passes = std::max(loops, 1);
    double position = time - delay;
    // A tween of no length has nothing to repeat: it ends at once, endless or not.
    bool atEnd = duration <= 0 || (loops >= 0 && position >= duration * passes - kEndTolerance);
    // Snaps to the exact end. Three loops of 2 s end at 6, shown as loop 2 at fraction 1; plain
    // division would give loop 3 at fraction 0.
    if (atEnd) position = duration * passes;
    // Placing a tween where it already stands runs no onUpdate.
    if (position == m_lastPosition) return;
    m_lastPosition = position;

    if (atEnd) {
        Show(passes - 1, 1);
    } else {
        // With duration 2, position 5 is loop 2 at fraction 0.5.
        int loop = static_cast<int>(std::floor(position / duration));
        Show(loop, (position - loop * duration) / duration);
    }
    if (m_killed) return;
    Call(onUpdate);
    if (atEnd && !m_killed) Finish(true);
}

void TweenCore::Complete() {
    if (ended() || !EnsureAlive()) return;
    if (loops >= 0) {
        Goto(Length());
        return;
    }
    if (!m_started && !Begin()) return;
    // It may be completed while still in its delay, when the difference is negative.
    double position = std::max(m_time - delay, 0.0);
    int loop = duration > 0 ? static_cast<int>(std::floor(position / duration)) : 0;
    // In a backward Yoyo loop this shows the start value.
    Show(loop, 1);
    if (m_killed) return;
    Call(onUpdate);
    if (!m_killed) Finish(true);
}

void TweenCore::Kill() {
    if (m_killed) return;
    m_killed = true;
    for (auto& c : m_children) c.tween->Kill();
}

void TweenCore::Finish(bool runCompletion) {
    // Limits onComplete to one run until Rewind clears the flag.
    if (m_completed) return;
    m_completed = true;
    if (runCompletion) Call(onComplete);
}

void TweenCore::Show(int loop, double fraction) {
    auto backwards = [this](int l) { return loopType == LoopType::Yoyo && l % 2 == 1; };
    // In a Yoyo's second pass (loop 1), 0.25 becomes 0.75.
    if (backwards(loop)) fraction = 1 - fraction;
    float eased = EaseValue(ease, static_cast<float>(fraction), overshoot, period);
    if (!isSequence) {
        if (apply) apply(eased);
        return;
    }
    if (m_shownLoop >= 0 && loop > m_shownLoop) {
        // Finish the pass in progress first, so its children complete, then wind back for a restart.
        PlaceChildren(backwards(m_shownLoop) ? 0 : duration);
        if (m_killed) return;
        // A Yoyo carries on from where its children stand, so those already completed do not run
        // onComplete again.
        if (loopType == LoopType::Restart) {
            // In reverse, so that where children drive the same value the earliest one's start is
            // applied last.
            for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) it->tween->Rewind();
            // Makes the next placement from time 0 count as forward.
            m_shownTime = -1;
        }
    }
    m_shownLoop = loop;
    // The ease bends the timeline itself, so an overshooting one can place children before 0 or
    // past the duration.
    PlaceChildren(eased * duration);
}

void TweenCore::PlaceChildren(double time) {
    const bool forward = time >= m_shownTime;
    m_shownTime = time;
    auto place = [&](Child& c) {
        TweenCore& child = *c.tween;
        double local = time - c.at;
        // A child still in its delay is left alone, unless playback has come back over its start.
        if (local >= child.delay)
            child.Goto(local);
        else if (!forward && child.m_started)
            child.Goto(child.delay);  // played back past its start: show its first values
    };
    // Later children win going forwards, earlier ones going backwards.
    if (forward) {
        for (size_t i = 0; i < m_children.size() && !m_killed; ++i) place(m_children[i]);
    } else {
        for (size_t i = m_children.size(); i > 0 && !m_killed; --i) place(m_children[i - 1]);
    }
}

void TweenCore::Rewind() {
    if (m_killed) return;
    m_completed = false;
    // No real position is negative, so the next Goto is not skipped as a repeat. The started flag
    // stays set, and onStart does not run again.
    m_lastPosition = -1;
    if (isSequence) {
        for (auto it = m_children.rbegin(); it != m_children.rend(); ++it) it->tween->Rewind();
        m_shownLoop = -1;
        m_shownTime = -1;
    } else if (m_started && apply) {
        apply(EaseValue(ease, 0, overshoot, period));
    }
}

}  // namespace platform
