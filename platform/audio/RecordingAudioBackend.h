#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/AudioBackend.h"

namespace platform {

// Silent: writes down every call with the runtime's unscaled time. A voice sounds from Play until
// Stop or Finish (tests end one-shots by hand).
class RecordingAudioBackend : public AudioBackend {
public:
    enum class Kind { Play, Stop, Pause, Resume, Volume };
    struct Entry {
        Kind kind{Kind::Play};
        std::string voice;
        std::string file;
        AudioChannel channel{AudioChannel::Effects};
        bool loop{false};
        float volume{1};
        double time{0};
    };

    void Play(const std::string& voice, const std::string& file, AudioChannel channel, bool loop,
              float volume) override;
    void Stop(const std::string& voice) override;
    void SetPaused(const std::string& voice, bool paused) override;
    void SetVolume(const std::string& voice, float volume) override;
    bool IsPlaying(const std::string& voice) override { return m_sounding.contains(voice); }

    // The voice ends as a one-shot would at the end of its file.
    void Finish(const std::string& voice) { m_sounding.erase(voice); }

    const std::vector<Entry>& entries() const { return m_entries; }
    int Count(Kind kind, std::string_view voice) const;
    // The last entry of that kind for the voice, or nullptr.
    const Entry* Last(Kind kind, std::string_view voice) const;
    void Clear() { m_entries.clear(); }

private:
    void Add(Entry entry);

    std::vector<Entry> m_entries;
    std::set<std::string, std::less<>> m_sounding;
};

}  // namespace platform
