#pragma once

#include <map>
#include <memory>
#include <string>

#include "platform/audio/AudioBackend.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;

namespace platform {

// The sound device through SDL_mixer: music streams on the music channel (one track at a time),
// effects are decoded once and play on mixing channels.
class SdlAudioBackend : public AudioBackend {
public:
    // Opens the default device (starting SDL's audio subsystem when needed); nullptr and a
    // warning when there is none, and the caller stays silent.
    static std::unique_ptr<SdlAudioBackend> Open();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    void Play(const std::string& voice, const std::string& file, AudioChannel channel, bool loop,
              float volume) override;
    void Stop(const std::string& voice) override;
    void SetPaused(const std::string& voice, bool paused) override;
    void SetVolume(const std::string& voice, float volume) override;
    bool IsPlaying(const std::string& voice) override;

private:
    struct Effect {
        int channel{-1};
        Mix_Chunk* chunk{nullptr};
    };

    explicit SdlAudioBackend(bool ownsSubsystem) : m_ownsSubsystem(ownsSubsystem) {}
    Mix_Chunk* Chunk(const std::string& file);
    // The channel still plays this voice's sound (channels are reused once they end).
    bool Owns(const Effect& effect) const;
    bool PlaysMusic(const std::string& voice) const;

    bool m_ownsSubsystem{false};
    std::map<std::string, Mix_Chunk*> m_chunks;
    std::map<std::string, Effect> m_effects;
    Mix_Music* m_music{nullptr};
    std::string m_musicFile;
    std::string m_musicVoice;
};

}  // namespace platform
