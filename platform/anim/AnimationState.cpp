/*
 * Plays named skeleton animations on numbered tracks, each with a current entry and a queue of
 * entries waiting to follow it. Setting an animation replaces the track's content, while adding
 * one works out a start measured in the track time of the entry before it. Update advances the
 * current entries, hands over to queued ones whose start has passed, and reports completions once
 * all tracks have moved.
 */
#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"

namespace platform {

// Turns track time into a position in the animation: with a duration of 2, track time 5 gives 1
// when looping and 2 when not. An entry still waiting out its delay has negative time and holds
// position 0.
double TrackEntry::AnimationTime() const {
    double d = duration();
    double t = std::max(0.0, m_trackTime);
    // Without this, a looping animation of no length would take fmod by zero and return NaN.
    if (d <= 0) return 0;
    if (m_loop) return std::fmod(t, d);
    return std::min(t, d);
}

void AnimationState::SetData(SkeletonDataPtr data) {
    m_data = std::move(data);
    // The entries were made from the previous skeleton's animations, so they go with it.
    m_tracks.clear();
}

std::shared_ptr<TrackEntry> AnimationState::MakeEntry(int track, std::string_view name, bool loop) {
    const SkeletonData::Animation* animation = m_data ? m_data->FindAnimation(name) : nullptr;
    if (!animation) {
        Log::Error("skeleton " + (m_data ? m_data->name() : std::string("(none)")) + " has no animation " +
                   std::string(name));
        return nullptr;
    }
    return std::make_shared<TrackEntry>(m_data, *animation, track, loop);
}

std::shared_ptr<TrackEntry> AnimationState::SetAnimation(int track, std::string_view name, bool loop) {
    auto entry = MakeEntry(track, name, loop);
    // An unknown name returns before the track is touched, so what was playing goes on.
    if (!entry) return nullptr;
    Track& t = m_tracks[track];
    t.queue.clear();
    t.current = entry;
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::AddAnimation(int track, std::string_view name, bool loop,
                                                         float delay) {
    auto entry = MakeEntry(track, name, loop);
    if (!entry) return nullptr;
    Track& t = m_tracks[track];
    const TrackEntry* last = t.queue.empty() ? t.current.get() : t.queue.back().get();
    if (!last) {
        entry->m_delay = std::max(0.0f, delay);
        // With nothing to follow, the entry becomes current at once and waits by counting up from
        // a negative time.
        entry->m_trackTime = -entry->m_delay;
        t.current = entry;
        return entry;
    }
    // A positive delay counts from the previous entry's start; zero or less counts from its end.
    double start = delay;
    if (delay <= 0) {
        // A queued entry has not started: its end is one cycle away.
        double elapsed = last == t.current.get() ? std::max(0.0, last->m_trackTime) : 0.0;
        double d = last->duration();
        double end = elapsed;
        // A loop ends at its next cycle boundary: duration 2 at time 5 gives 2 * (2 + 1) = 6, and
        // a delay of -0.5 makes the start 5.5.
        if (d > 0) end = last->loop() ? d * (std::floor(elapsed / d) + 1) : std::max(d, elapsed);
        start = std::max(0.0, end + delay);
    }
    entry->m_delay = start;
    t.queue.push_back(entry);
    return entry;
}

std::shared_ptr<TrackEntry> AnimationState::GetCurrent(int track) const {
    auto it = m_tracks.find(track);
    return it == m_tracks.end() ? nullptr : it->second.current;
}

void AnimationState::ClearTrack(int track) {
    m_tracks.erase(track);
}

void AnimationState::ClearTracks() {
    m_tracks.clear();
}

std::vector<int> AnimationState::ActiveTracks() const {
    std::vector<int> out;
    for (const auto& [index, track] : m_tracks)
        if (track.current) out.push_back(index);
    return out;
}

void AnimationState::CollectCompletions(const std::shared_ptr<TrackEntry>& current,
                                        std::vector<std::shared_ptr<TrackEntry>>& out) {
    TrackEntry& entry = *current;
    double t = entry.m_trackTime;
    double d = entry.duration();
    long due = 0;
    if (t >= 0) {
        if (!entry.m_loop)
            due = t >= d ? 1 : 0;
        else if (d > 0)
            due = static_cast<long>(std::floor(t / d));
        else
            due = entry.m_completions + 1;  // an empty loop completes once per update
    }
    // Only completions not yet counted are added: a loop of 2 that jumps from 1 to 5 is added
    // twice.
    for (; entry.m_completions < due; ++entry.m_completions) out.push_back(current);
}

void AnimationState::Update(double delta) {
    std::vector<std::shared_ptr<TrackEntry>> completed;
    for (auto& [index, track] : m_tracks) {
        if (!track.current) continue;
        track.current->m_trackTime += delta;
        // One large delta can pass through several queued entries; completions are collected
        // before each handover, or the outgoing entry's would be lost.
        for (;;) {
            CollectCompletions(track.current, completed);
            if (track.queue.empty() || track.current->m_trackTime < track.queue.front()->m_delay) break;
            // The next entry starts where the previous one's time passed its start.
            auto next = track.queue.front();
            track.queue.pop_front();
            // The overshoot carries over: at 2.3 with a start of 2, the next entry begins at 0.3.
            next->m_trackTime = track.current->m_trackTime - next->m_delay;
            track.current = next;
        }
    }
    // Callbacks run after the walk over the tracks, so they may set or clear tracks; the shared
    // pointers keep replaced entries alive until reported.
    for (auto& entry : completed) {
        const std::string& name = entry->animationName();
        if (entry->onComplete) entry->onComplete(name);
        if (onComplete) onComplete(name);
    }
}

}  // namespace platform
