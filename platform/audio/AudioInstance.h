#pragma once

#include <string>

#include "platform/audio/AudioBackend.h"

namespace platform {

class AudioEvents;

enum class AudioStopMode { Immediate, AllowFadeOut };
enum class AudioPlaybackState { Stopped, Playing, Stopping };

// One sound event: its file, channel and play state. AudioEvents owns one per event path; an
// instance of an unknown path is invalid and ignores every call. Delays and fades run on the
// runtime's unscaled time and stand still while paused.
class AudioInstance {
public:
    static constexpr float kDefaultFadeOutSeconds = 0.5f;

    AudioInstance(AudioEvents& owner, std::string path, std::string file, AudioChannel channel);
    AudioInstance(const AudioInstance&) = delete;
    AudioInstance& operator=(const AudioInstance&) = delete;

    const std::string& path() const { return m_path; }
    const std::string& file() const { return m_file; }
    AudioChannel channel() const { return m_channel; }
    bool isValid() const { return !m_file.empty(); }

    // Starts over when already playing; cancels a scheduled start.
    void Start();
    // Starts after `seconds`; a later call moves the start.
    void ScheduleStart(float seconds);
    bool startScheduled() const { return m_startIn >= 0; }
    void Stop(AudioStopMode mode = AudioStopMode::Immediate);

    void SetPaused(bool paused);
    bool paused() const { return m_paused; }
    // 0..1
    void SetVolume(float volume);
    float volume() const { return m_volume; }
    void SetFadeOutSeconds(float seconds) { m_fadeOutSeconds = seconds; }

    AudioPlaybackState state() const { return m_state; }
    // Playing or fading out (paused counts as playing).
    bool IsPlaying() const { return m_state != AudioPlaybackState::Stopped; }

    // Steps delay and fade; notices one-shots that ended. AudioEvents calls it every frame.
    void Advance(float seconds);
    // Sends the current volume again (the channel's volume changed).
    void RefreshVolume();

private:
    float EffectiveVolume() const;
    void Halt();

    AudioEvents& m_owner;
    std::string m_path;
    std::string m_file;
    AudioChannel m_channel{AudioChannel::Effects};
    AudioPlaybackState m_state{AudioPlaybackState::Stopped};
    bool m_paused{false};
    float m_volume{1};
    float m_fadeOutSeconds{kDefaultFadeOutSeconds};
    // Seconds of fade left (Stopping only).
    float m_fadeLeft{0};
    // Seconds until a scheduled start; negative when none.
    float m_startIn{-1};
};

}  // namespace platform
