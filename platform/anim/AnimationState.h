#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/anim/SkeletonData.h"
#include "platform/anim/TrackEntry.h"

namespace platform {

// Which animation plays on each track and which are queued after it. Update advances every track
// and then reports completions in the order they happened: the entry's callback, then the
// state's. Callbacks may set or add animations; those take effect from the next update.
class AnimationState {
public:
    explicit AnimationState(SkeletonDataPtr data = nullptr) : m_data(std::move(data)) {}

    const SkeletonDataPtr& data() const { return m_data; }
    // Clears every track.
    void SetData(SkeletonDataPtr data);

    // Plays `name` now, dropping what the track played and had queued. Null (and logged) when the
    // data has no such animation.
    std::shared_ptr<TrackEntry> SetAnimation(int track, std::string_view name, bool loop);
    // Queues `name` after the track's last entry. `delay` > 0: seconds after that entry starts;
    // otherwise at its end (a looping one: the end of the cycle it is in) plus `delay`.
    std::shared_ptr<TrackEntry> AddAnimation(int track, std::string_view name, bool loop, float delay);
    std::shared_ptr<TrackEntry> GetCurrent(int track) const;
    void ClearTrack(int track);
    void ClearTracks();
    // Track indices with something playing, lowest first.
    std::vector<int> ActiveTracks() const;

    void Update(double delta);

    // Every completion of every entry, after the entry's own callback.
    std::function<void(const std::string& animationName)> onComplete;

private:
    struct Track {
        std::shared_ptr<TrackEntry> current;
        std::deque<std::shared_ptr<TrackEntry>> queue;
    };

    std::shared_ptr<TrackEntry> MakeEntry(int track, std::string_view name, bool loop);
    static void CollectCompletions(const std::shared_ptr<TrackEntry>& current,
                                   std::vector<std::shared_ptr<TrackEntry>>& out);

    SkeletonDataPtr m_data;
    std::map<int, Track> m_tracks;
};

}  // namespace platform
