/*
 * Plays interface effects and one background track through cached audio instances. A play request
 * checks its switch, waits in a routine, then fetches the instance from a map, creating it on
 * first use, and sets its volume before starting it. The play and switch calls share one
 * Instance(), which holds the maps, both switches and the current track. A switch change goes to
 * memory and to Preferences together, so later checks read only the member.
 */
#include "framework/SoundManager.h"

#include "platform/audio/AudioEvents.h"
#include "platform/audio/AudioInstance.h"
#include "platform/core/Log.h"
#include "platform/services/Preferences.h"

using namespace platform;

PLATFORM_REGISTER_COMPONENT(SoundManager);

// Hands out the address behind a reference from AudioEvents, so callers keep the pointer without
// deleting it. An unresolved path logs a warning and gives null.
AudioInstance* SoundManager::CreateInstance(const std::string& eventPath) {
    auto& events = AudioEvents::Get();
    if (!events.Resolve(eventPath)) {
        Log::Warning("sound event not found: " + eventPath);
        return nullptr;
    }
    AudioInstance& instance = events.GetInstance(eventPath);
    return &instance;
}

// A missing key is stored as 1 and reads as on. Once stored, 1 alone means on: 0 or 2 would both
// read as off.
bool SoundManager::ReadSwitch(const std::string& key) {
    auto& prefs = Preferences::Get();
    if (!prefs.HasKey(key)) {
        prefs.SetInt(key, 1);
        prefs.Save();
        return true;
    }
    return prefs.GetInt(key, 1) == 1;
}

void SoundManager::Init() {
    LoadSounds({SFXPath::UIClick(), SFXPath::UIClick2(), SFXPath::UIClickBack(), SFXPath::UIClickBack2()});
    _enableSound = ReadSwitch(K_SOUND_ENABLE_FLAG);
    _enableMusic = ReadSwitch(K_MUSIC_ENABLE_FLAG);
}

bool SoundManager::SoundEnabled() {
    return Instance()->_enableSound;
}

void SoundManager::SetSoundEnabled(bool enabled) {
    Instance()->_enableSound = enabled;
    Preferences::Get().SetInt(K_SOUND_ENABLE_FLAG, enabled ? 1 : 0);
    Preferences::Get().Save();
}

bool SoundManager::MusicEnabled() {
    return Instance()->_enableMusic;
}

void SoundManager::SetMusicEnabled(bool enabled) {
    auto* self = Instance();
    self->_enableMusic = enabled;
    Preferences::Get().SetInt(K_MUSIC_ENABLE_FLAG, enabled ? 1 : 0);
    Preferences::Get().Save();
    // Pausing rather than stopping lets the same instance carry on when music is switched back on.
    // The pointer is null until a first track has been fetched.
    if (self->_curMusic) self->_curMusic->SetPaused(!enabled);
}

void SoundManager::Play(const std::string& key, float delay, float volume) {
    auto* self = Instance();
    if (!self->_enableSound) return;
    // Key and volume are captured by value because the caller's string may be gone when the delay
    // ends.
    self->Delay(delay, [key, volume] {
        auto* self = Instance();
        if (AudioInstance* sound = self->GetSound(key)) {
            sound->SetVolume(volume);
            sound->Start();
        }
    });
}

void SoundManager::PlayMusic(const std::string& key, float delay) {
    auto* self = Instance();
    if (!self->_enableMusic || key == self->m_requestedMusicKey) return;
    self->m_requestedMusicKey = key;
    self->Delay(delay, [key] {
        auto* self = Instance();
        // Drops a request that was overtaken while waiting. If A is asked for with a delay of 2
        // and then B with 0, B starts on the next frame; A wakes later, finds B in
        // m_requestedMusicKey and returns.
        if (key != self->m_requestedMusicKey) return;
        self->_curMusicKey = key;
        if (self->_curMusic) self->_curMusic->Stop(AudioStopMode::AllowFadeOut);
        self->_curMusic = self->GetMusic(key);
        if (self->_curMusic) {
            self->_curMusic->SetVolume(0.1f);
            self->_curMusic->Start();
        }
    });
}

void SoundManager::PlayBGMYard(const std::string&, float delay) {
    PlayMusic(GetBGMKey("BGM_Yard"), delay);
}

void SoundManager::PlayBGMShower(const std::string&, float delay) {
    PlayMusic(GetBGMKey("BGM_Shower"), delay);
}

void SoundManager::StopMusic() {
    auto* self = Instance();
    if (self->_curMusic) self->_curMusic->Stop(AudioStopMode::Immediate);
}

void SoundManager::LoadSound(const std::string& key) {
    if (_soundLib.count(key)) return;
    // Only a successful creation is stored, so a path that failed is tried, and logged, again on
    // the next request.
    if (AudioInstance* instance = CreateInstance(key)) _soundLib[key] = instance;
}

void SoundManager::LoadSounds(const std::vector<std::string>& keys) {
    for (auto& key : keys) LoadSound(key);
}

void SoundManager::LoadMusic(const std::string& key) {
    if (_musicLib.count(key)) return;
    if (AudioInstance* instance = CreateInstance(key)) _musicLib[key] = instance;
}

void SoundManager::LoadMusics(const std::vector<std::string>& keys) {
    for (auto& key : keys) LoadMusic(key);
}

AudioInstance* SoundManager::GetSound(const std::string& key) {
    LoadSound(key);
    auto it = _soundLib.find(key);
    return it == _soundLib.end() ? nullptr : it->second;
}

AudioInstance* SoundManager::GetMusic(const std::string& key) {
    LoadMusic(key);
    auto it = _musicLib.find(key);
    return it == _musicLib.end() ? nullptr : it->second;
}

void SoundManager::Delay(float delay, std::function<void()> callback) {
    StartRoutine(OnDelayAction(delay, std::move(callback)));
}

// Both parameters are taken by value so that they live in the coroutine's frame; a reference could
// dangle once the caller has returned.
Routine SoundManager::OnDelayAction(float delay, std::function<void()> callback) {
    // A zero or negative delay still waits one frame, so the callback does not run inside the call
    // that scheduled it.
    if (delay > 0)
        co_await Seconds{delay};
    else
        co_await NextFrame{};
    if (callback) callback();
}
