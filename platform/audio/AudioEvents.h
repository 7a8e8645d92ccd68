#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/audio/AudioBackend.h"
#include "platform/audio/AudioInstance.h"

namespace platform {

class RecordingAudioBackend;
class Runtime;

// Sound by event path. "event:/<Category>/<Name>" plays "<root>/<Category>/<Name>.ogg", or ".wav"
// when there is no .ogg; the root is assets/audio. Category "BGM" is music (one track at a time,
// looping); every other category is an effect played once. Headless runs use a silent recording
// backend; the window host installs the device.
class AudioEvents {
public:
    static AudioEvents& Get();

    explicit AudioEvents(Runtime& runtime);
    ~AudioEvents();
    AudioEvents(const AudioEvents&) = delete;
    AudioEvents& operator=(const AudioEvents&) = delete;

    // The one instance of the path, made on first use. An unknown path is a warning (once) and
    // gives an instance that ignores every call.
    AudioInstance& GetInstance(std::string_view path);
    void Play(std::string_view path) { GetInstance(path).Start(); }
    void StopAll(AudioStopMode mode = AudioStopMode::Immediate);

    // The file an event path plays; std::nullopt when the path is malformed or has no file.
    std::optional<std::string> Resolve(std::string_view path) const;
    static std::optional<AudioChannel> ChannelOf(std::string_view path);

    const std::string& root() const { return m_root; }
    // Instances made before keep their file.
    void SetRoot(std::string folder) { m_root = std::move(folder); }

    // 0..1, multiplies every instance of the channel (the settings' music and sound switches).
    void SetChannelVolume(AudioChannel channel, float volume);
    float channelVolume(AudioChannel channel) const;

    // Stops everything on the old backend; nullptr returns to a recording one.
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *m_backend; }
    // The recording backend when it is the one installed, else nullptr.
    RecordingAudioBackend* recording();

    // One track plays at a time: a starting music instance fades the others out.
    void StopMusicOtherThan(const AudioInstance& starting);

private:
    void Advance();

    Runtime& m_runtime;
    int m_hook{0};
    std::string m_root;
    std::unique_ptr<AudioBackend> m_backend;
    std::map<std::string, std::unique_ptr<AudioInstance>, std::less<>> m_instances;
    float m_musicVolume{1};
    float m_effectsVolume{1};
};

}  // namespace platform
