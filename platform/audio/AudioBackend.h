#pragma once

#include <string>

namespace platform {

enum class AudioChannel { Music, Effects };

// Makes the sound; AudioEvents decides what plays when. A voice is one playing event instance,
// named by its event path.
class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    // Starting a voice that still sounds starts it over.
    virtual void Play(const std::string& voice, const std::string& file, AudioChannel channel, bool loop,
                      float volume) = 0;
    virtual void Stop(const std::string& voice) = 0;
    virtual void SetPaused(const std::string& voice, bool paused) = 0;
    // 0..1
    virtual void SetVolume(const std::string& voice, float volume) = 0;
    // Whether the voice still sounds; a one-shot effect ends by itself.
    virtual bool IsPlaying(const std::string& voice) = 0;
};

}  // namespace platform
