/*
 * Maps event paths to sound files and keeps one instance per path. GetInstance checks the path,
 * looks for its file and caches the result; the instance then calls back here for the backend, its
 * channel's volume and the rule of one music track. A LateUpdate hook steps each instance once a
 * frame, which is what moves delays and fades on.
 */
#include "platform/audio/AudioEvents.h"

#include <algorithm>
#include <filesystem>

#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"

namespace platform {
namespace {

constexpr std::string_view kPrefix{"event:/"};
constexpr std::string_view kExtensions[] = {".ogg", ".wav"};

// "event:/SFX/Click" -> "SFX/Click"; empty when any segment is not a plain name.
std::string RelativePath(std::string_view path) {
    if (!path.starts_with(kPrefix)) return "";
    std::string_view rest = path.substr(kPrefix.size());
    std::string_view remaining = rest;
    while (true) {
        size_t slash = remaining.find('/');
        // Event names may hold blanks ("UI_Click 2"); each part must still stay inside the root.
        std::string_view part = remaining.substr(0, slash);
        // Refuses empty parts, parts that start with a dot and parts with a backslash or a NUL, so
        // "event:/SFX/../Click" and "event:/SFX//Click" both give an empty result. The explicit
        // length 2 keeps the NUL in the search set; a plain literal would end before it.
        if (part.empty() || part.front() == '.' ||
            part.find_first_of(std::string_view("\\\0", 2)) != std::string_view::npos)
            return "";
        if (slash == std::string_view::npos) break;
        remaining = remaining.substr(slash + 1);
    }
    return std::string(rest);
}

}  // namespace

AudioEvents& AudioEvents::Get() {
    return Runtime::Current().Service<AudioEvents>();
}

AudioEvents::AudioEvents(Runtime& runtime)
    : m_runtime(runtime),
      m_root(std::string(APP_ASSET_DIR) + "/audio"),
      m_backend(std::make_unique<RecordingAudioBackend>()) {
    // The hook captures this, so the destructor has to remove it.
    m_hook = m_runtime.OnPhase(FramePhase::LateUpdate, [this] { Advance(); });
}

AudioEvents::~AudioEvents() {
    m_runtime.RemovePhaseHook(m_hook);
    // Members are still alive in the destructor's body, so the instances can reach the backend to
    // stop their voices.
    StopAll();
}

std::optional<AudioChannel> AudioEvents::ChannelOf(std::string_view path) {
    std::string relative = RelativePath(path);
    if (relative.empty()) return std::nullopt;
    // The slash is part of the test: "BGM/Theme" is music, while "BGM2/Theme" is an effect.
    return relative.starts_with("BGM/") ? AudioChannel::Music : AudioChannel::Effects;
}

std::optional<std::string> AudioEvents::Resolve(std::string_view path) const {
    std::string relative = RelativePath(path);
    if (relative.empty()) return std::nullopt;
    for (std::string_view ext : kExtensions) {
        std::string file = m_root + "/" + relative + std::string(ext);
        // With an error code, a file system error counts as no file instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

AudioInstance& AudioEvents::GetInstance(std::string_view path) {
    auto it = m_instances.find(path);
    if (it != m_instances.end()) return *it->second;
    auto file = Resolve(path);
    // The instance of an unknown path is cached too, with an empty file that makes it invalid.
    // Later calls find it without another warning or search, even if the file has appeared since.
    if (!file) Log::Warning("Audio: unknown event " + std::string(path));
    auto instance = std::make_unique<AudioInstance>(*this, std::string(path), file.value_or(""),
                                                    ChannelOf(path).value_or(AudioChannel::Effects));
    // Entries are not erased while this object lives, and each instance sits behind its own
    // pointer, so the returned reference survives later insertions.
    return *m_instances.emplace(std::string(path), std::move(instance)).first->second;
}

void AudioEvents::StopAll(AudioStopMode mode) {
    for (auto& [path, instance] : m_instances) instance->Stop(mode);
}

void AudioEvents::SetChannelVolume(AudioChannel channel, float volume) {
    (channel == AudioChannel::Music ? m_musicVolume : m_effectsVolume) = std::clamp(volume, 0.0f, 1.0f);
    for (auto& [path, instance] : m_instances)
        if (instance->channel() == channel) instance->RefreshVolume();
}

float AudioEvents::channelVolume(AudioChannel channel) const {
    return channel == AudioChannel::Music ? m_musicVolume : m_effectsVolume;
}

void AudioEvents::SetBackend(std::unique_ptr<AudioBackend> backend) {
    // Has to run before the swap, so that voices are stopped on the backend that plays them. It
    // also cancels scheduled starts.
    StopAll();
    m_backend = backend ? std::move(backend) : std::make_unique<RecordingAudioBackend>();
}

// Stop also clears a scheduled start, so music waiting to begin is cancelled as well as music
// already playing.
void AudioEvents::StopMusicOtherThan(const AudioInstance& starting) {
    // The old track fades out while the new one starts, rather than being cut in that frame.
    for (auto& [path, instance] : m_instances)
        if (instance.get() != &starting && instance->channel() == AudioChannel::Music)
            instance->Stop(AudioStopMode::AllowFadeOut);
}

RecordingAudioBackend* AudioEvents::recording() {
    return dynamic_cast<RecordingAudioBackend*>(m_backend.get());
}

void AudioEvents::Advance() {
    float dt = m_runtime.time().unscaledDeltaTime;
    // A scheduled start may fire inside this loop and walk m_instances again through
    // StopMusicOtherThan. Neither loop adds or removes entries, so the iterators stay valid.
    for (auto& [path, instance] : m_instances) instance->Advance(dt);
}

}  // namespace platform
