/*
 * Plays each named voice either on SDL_mixer's single music stream or on one of its mixing
 * channels. Play drops what the voice had before, then records it as the music voice or as an
 * effect with its channel and chunk. SDL_mixer reuses channels and the music stream passes from
 * voice to voice, so pausing, volume and status calls first check through Owns and PlaysMusic that
 * the voice still holds its sound. Loaded chunks are kept by file name until the destructor.
 */
#include "platform/host/sdl/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>

#include "platform/core/Log.h"

namespace platform {
namespace {

constexpr int kMixingChannels = 32;

int MixVolume(float volume) {
    // Adding 0.5 before the cast rounds to the nearest step: with a maximum of 128, a volume of
    // 0.3 gives 38.9 and so 38.
    return static_cast<int>(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
}

}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open() {
    bool owns = false;
    // The subsystem is shut down later only if it was started here, so another user of SDL audio
    // in the process keeps it.
    if (!SDL_WasInit(SDL_INIT_AUDIO)) {
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
            Log::Warning(std::string("Audio: no sound device: ") + SDL_GetError());
            return nullptr;
        }
        owns = true;
    }
    Mix_Init(MIX_INIT_OGG);
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        Log::Warning(std::string("Audio: cannot open the sound device: ") + Mix_GetError());
        if (owns) SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_AllocateChannels(kMixingChannels);
    return std::unique_ptr<SdlAudioBackend>(new SdlAudioBackend(owns));
}

SdlAudioBackend::~SdlAudioBackend() {
    // Playback stops first, then the sounds are freed, then the device closes: chunks and music
    // must be released while the mixer is still open.
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (m_music) Mix_FreeMusic(m_music);
    for (auto& [file, chunk] : m_chunks) Mix_FreeChunk(chunk);
    Mix_CloseAudio();
    Mix_Quit();
    if (m_ownsSubsystem) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioBackend::Chunk(const std::string& file) {
    auto it = m_chunks.find(file);
    if (it != m_chunks.end()) return it->second;
    Mix_Chunk* chunk = Mix_LoadWAV(file.c_str());
    if (!chunk) {
        Log::Warning("Audio: cannot load " + file + ": " + Mix_GetError());
        return nullptr;
    }
    // Only loaded chunks are stored, so a file that failed is tried again on the next call.
    return m_chunks[file] = chunk;
}

bool SdlAudioBackend::Owns(const Effect& effect) const {
    // The channel number alone proves nothing once the sound has ended, as another voice may be
    // playing there; comparing the chunk tells a different sound apart.
    return effect.channel >= 0 && Mix_Playing(effect.channel) && Mix_GetChunk(effect.channel) == effect.chunk;
}

bool SdlAudioBackend::PlaysMusic(const std::string& voice) const {
    return !m_musicVoice.empty() && m_musicVoice == voice && Mix_PlayingMusic();
}

void SdlAudioBackend::Play(const std::string& voice, const std::string& file, AudioChannel channel, bool loop,
                           float volume) {
    Stop(voice);
    if (channel == AudioChannel::Music) {
        // A track that is already loaded is kept and simply started again; only a different file
        // replaces it.
        if (m_musicFile != file) {
            Mix_HaltMusic();
            if (m_music) Mix_FreeMusic(m_music);
            m_music = Mix_LoadMUS(file.c_str());
            // After a failed load the name is left empty, so asking for the same file again makes
            // a new attempt.
            m_musicFile = m_music ? file : "";
            if (!m_music) {
                Log::Warning("Audio: cannot load " + file + ": " + Mix_GetError());
                return;
            }
        }
        Mix_VolumeMusic(MixVolume(volume));
        // The last argument counts repeats: -1 loops without end, 0 plays once.
        if (Mix_PlayMusic(m_music, loop ? -1 : 0) != 0) {
            Log::Warning("Audio: cannot play " + file + ": " + Mix_GetError());
            return;
        }
        m_musicVoice = voice;
        return;
    }
    Mix_Chunk* chunk = Chunk(file);
    if (!chunk) return;
    int mixChannel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    if (mixChannel < 0) {
        // Every channel is busy: the effect is skipped, as phones do with too many at once.
        Log::Warning("Audio: no free channel for " + file);
        return;
    }
    Mix_Volume(mixChannel, MixVolume(volume));
    m_effects[voice] = {mixChannel, chunk};
}

void SdlAudioBackend::Stop(const std::string& voice) {
    if (PlaysMusic(voice)) Mix_HaltMusic();
    // The name is cleared even when the track has already ended by itself, so a later track cannot
    // be taken for this voice's.
    if (voice == m_musicVoice) m_musicVoice.clear();
    auto it = m_effects.find(voice);
    if (it == m_effects.end()) return;
    // A channel that has passed to another sound is left running; only the stale record is erased.
    if (Owns(it->second)) Mix_HaltChannel(it->second.channel);
    m_effects.erase(it);
}

void SdlAudioBackend::SetPaused(const std::string& voice, bool paused) {
    if (PlaysMusic(voice)) paused ? Mix_PauseMusic() : Mix_ResumeMusic();
    auto it = m_effects.find(voice);
    if (it != m_effects.end() && Owns(it->second))
        paused ? Mix_Pause(it->second.channel) : Mix_Resume(it->second.channel);
}

void SdlAudioBackend::SetVolume(const std::string& voice, float volume) {
    if (PlaysMusic(voice)) Mix_VolumeMusic(MixVolume(volume));
    auto it = m_effects.find(voice);
    if (it != m_effects.end() && Owns(it->second)) Mix_Volume(it->second.channel, MixVolume(volume));
}

// A paused voice still counts as playing, because SDL_mixer reports paused music and channels as
// active.
bool SdlAudioBackend::IsPlaying(const std::string& voice) {
    if (PlaysMusic(voice)) return true;
    auto it = m_effects.find(voice);
    return it != m_effects.end() && Owns(it->second);
}

}  // namespace platform
