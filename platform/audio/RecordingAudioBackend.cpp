/*
 * Keeps a log in place of making sound. Each backend call becomes an entry through Add, while Play
 * and Stop also maintain the set of sounding voices that IsPlaying answers from; Count and Last
 * search the log.
 */
#include "platform/audio/RecordingAudioBackend.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace platform {

void RecordingAudioBackend::Add(Entry entry) {
    // Replaces the 0 that callers pass as the last value of an entry. Without a current runtime
    // the time stays 0.
    entry.time = Runtime::HasCurrent() ? Runtime::Current().time().unscaledTime : 0;
    m_entries.push_back(std::move(entry));
}

void RecordingAudioBackend::Play(const std::string& voice, const std::string& file, AudioChannel channel,
                                 bool loop, float volume) {
    m_sounding.insert(voice);
    Add({Kind::Play, voice, file, channel, loop, volume, 0});
}

void RecordingAudioBackend::Stop(const std::string& voice) {
    m_sounding.erase(voice);
    Add({Kind::Stop, voice, "", AudioChannel::Effects, false, 0, 0});
}

void RecordingAudioBackend::SetPaused(const std::string& voice, bool paused) {
    // m_sounding is left alone, so a paused voice still counts as playing.
    Add({paused ? Kind::Pause : Kind::Resume, voice, "", AudioChannel::Effects, false, 0, 0});
}

void RecordingAudioBackend::SetVolume(const std::string& voice, float volume) {
    Add({Kind::Volume, voice, "", AudioChannel::Effects, false, volume, 0});
}

int RecordingAudioBackend::Count(Kind kind, std::string_view voice) const {
    return static_cast<int>(std::count_if(m_entries.begin(), m_entries.end(), [&](const Entry& e) {
        return e.kind == kind && e.voice == voice;
    }));
}

// Searches from the newest entry back. The pointer refers into m_entries and is good only until
// another call is recorded or the log is cleared.
const RecordingAudioBackend::Entry* RecordingAudioBackend::Last(Kind kind, std::string_view voice) const {
    for (auto it = m_entries.rbegin(); it != m_entries.rend(); ++it)
        if (it->kind == kind && it->voice == voice) return &*it;
    return nullptr;
}

}  // namespace platform
