/*
 * Runs the play state of one event and passes it on to the owner's backend, where the event path
 * names the voice. Start, Stop and ScheduleStart set the state or the timers, and Advance, called
 * with the frame's seconds, carries fades and delays through and notices sounds that have ended.
 */
#include "platform/audio/AudioInstance.h"

#include <algorithm>

#include "platform/audio/AudioEvents.h"

namespace platform {

AudioInstance::AudioInstance(AudioEvents& owner, std::string path, std::string file, AudioChannel channel)
    : m_owner(owner), m_path(std::move(path)), m_file(std::move(file)), m_channel(channel) {}

// Multiplies own volume, channel volume and fade: 0.8 and 0.5 with 0.25 of 0.5 seconds left give
// 0.8 * 0.5 * 0.5 = 0.2. The test for a positive fade length avoids dividing by zero.
float AudioInstance::EffectiveVolume() const {
    float fade =
        m_state == AudioPlaybackState::Stopping && m_fadeOutSeconds > 0 ? m_fadeLeft / m_fadeOutSeconds : 1;
    return m_volume * m_owner.channelVolume(m_channel) * fade;
}

void AudioInstance::Start() {
    if (!isValid()) return;
    m_startIn = -1;
    if (m_channel == AudioChannel::Music) m_owner.StopMusicOtherThan(*this);
    // Set before EffectiveVolume is read below, so a start during a fade plays at full level
    // again.
    m_state = AudioPlaybackState::Playing;
    m_fadeLeft = 0;
    // Music loops; effects play once.
    m_owner.backend().Play(m_path, m_file, m_channel, m_channel == AudioChannel::Music, EffectiveVolume());
    // A pause outlasts a restart, so the new voice has to be paused as well.
    if (m_paused) m_owner.backend().SetPaused(m_path, true);
}

void AudioInstance::ScheduleStart(float seconds) {
    if (!isValid()) return;
    // Negative means no start is scheduled, so a negative delay becomes 0 and starts on the next
    // Advance.
    m_startIn = std::max(0.0f, seconds);
}

void AudioInstance::Stop(AudioStopMode mode) {
    // Comes before the early return, so stopping an instance that is not sounding still cancels
    // its scheduled start.
    m_startIn = -1;
    if (m_state == AudioPlaybackState::Stopped) return;
    if (mode == AudioStopMode::Immediate || m_fadeOutSeconds <= 0) {
        Halt();
        return;
    }
    // A second fading stop keeps the fade already running.
    if (m_state == AudioPlaybackState::Stopping) return;
    m_state = AudioPlaybackState::Stopping;
    m_fadeLeft = m_fadeOutSeconds;
}

void AudioInstance::Halt() {
    m_state = AudioPlaybackState::Stopped;
    m_fadeLeft = 0;
    m_owner.backend().Stop(m_path);
}

void AudioInstance::SetPaused(bool paused) {
    if (!isValid() || m_paused == paused) return;
    m_paused = paused;
    // A pause set while stopped is only remembered; Start passes it on.
    if (IsPlaying()) m_owner.backend().SetPaused(m_path, paused);
}

void AudioInstance::SetVolume(float volume) {
    if (!isValid()) return;
    volume = std::clamp(volume, 0.0f, 1.0f);
    if (volume == m_volume) return;
    m_volume = volume;
    RefreshVolume();
}

void AudioInstance::RefreshVolume() {
    if (IsPlaying()) m_owner.backend().SetVolume(m_path, EffectiveVolume());
}

void AudioInstance::Advance(float seconds) {
    if (!isValid() || m_paused) return;
    // Checked before the fade, so a voice that ended by itself is not stopped again on the
    // backend.
    if (m_state != AudioPlaybackState::Stopped && !m_owner.backend().IsPlaying(m_path)) {
        m_state = AudioPlaybackState::Stopped;
        m_fadeLeft = 0;
    }
    if (m_state == AudioPlaybackState::Stopping) {
        m_fadeLeft -= seconds;
        if (m_fadeLeft <= 0)
            Halt();
        else
            RefreshVolume();
    }
    if (m_startIn >= 0) {
        m_startIn -= seconds;
        // Start resets m_startIn to -1, so this fires once. A delay of 0.05 in steps of 0.02
        // leaves 0.03, 0.01, then -0.01, and starts on the third step.
        if (m_startIn <= 0) Start();
    }
}

}  // namespace platform
