/*
 * Declares the sound component, its event paths and the state its calls share. Callers build a key
 * with SFXPath or GetBGMKey and pass it to a static play call, which uses the singleton's maps and
 * switches. Until Init has run, both switches hold their default of on, whatever is stored.
 */
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "framework/Singleton.h"
#include "platform/routine/Routine.h"

namespace platform {
class AudioInstance;
}

// Interface sounds and one background music at a time, by event path, behind two stored switches.
// Each path has one instance, so a repeated effect restarts instead of overlapping.
class SoundManager : public Singleton<SoundManager> {
    PLATFORM_COMPONENT(SoundManager)
public:
    static inline const std::string K_BANK_MASTER{"Master"};
    static inline const std::string K_SFX_PATH{"SFX"};
    static inline const std::string K_BGM_PATH{"BGM"};
    static inline const std::string K_EVENT_PREFIX{"event"};
    // These two strings are the stored preference keys. Changing one makes the old setting
    // unreadable, and ReadSwitch then starts again from on.
    static inline const std::string K_SOUND_ENABLE_FLAG{"sound_enable_flag"};
    static inline const std::string K_MUSIC_ENABLE_FLAG{"music_enable_flag"};

    struct SFXPath {
        // The name is appended as it stands, spaces included: "UI_Click 2" becomes
        // "event:/SFX/UI_Click 2". It is copied to a string first because it arrives as a view.
        static std::string GetPath(std::string_view name) { return "event:/SFX/" + std::string(name); }
        static std::string UIClick() { return GetPath("UI_Click"); }
        static std::string UIClick2() { return GetPath("UI_Click 2"); }
        static std::string UIClickBack() { return GetPath("UI_Click_Back"); }
        static std::string UIClickBack2() { return GetPath("UI_Click_Back 2"); }
        static std::string UIUnlock() { return GetPath("UI_Unlock"); }
        static std::string UIFirework() { return GetPath("UI_Firework"); }
        static std::string UIReward() { return GetPath("UI_Reward1"); }
        static std::string UILoginBonus() { return GetPath("UI_Reward2"); }
    };
    static std::string GetBGMKey(std::string_view name) { return "event:/BGM/" + std::string(name); }

    // Effects and music are cached apart, keyed by full event path. Entries are non-null, since
    // failed creations are not inserted, and the maps do not free what they point to.
    std::map<std::string, platform::AudioInstance*, std::less<>> _soundLib;
    std::map<std::string, platform::AudioInstance*, std::less<>> _musicLib;
    bool _enableSound{true};
    bool _enableMusic{true};
    platform::AudioInstance* _curMusic{nullptr};
    // Set when a delayed request takes effect, while m_requestedMusicKey changes as soon as the
    // request is made; the two differ during the delay.
    std::string _curMusicKey;

    void Init();

    static bool SoundEnabled();
    static void SetSoundEnabled(bool enabled);
    static bool MusicEnabled();
    static void SetMusicEnabled(bool enabled);

    static void Play(const std::string& key, float delay = 0, float volume = 1);
    static void PlayMusic(const std::string& key, float delay = 0);
    static void PlayBGMGame(float delay = 0) { PlayMusic(GetBGMKey("BGM_Normal"), delay); }
    static void PlayBGMYard(const std::string& id = {}, float delay = 0);
    static void PlayBGMShower(const std::string& id = {}, float delay = 0);
    static void StopMusic();

    void LoadSound(const std::string& key);
    void LoadSounds(const std::vector<std::string>& keys);
    void LoadMusic(const std::string& key);
    void LoadMusics(const std::vector<std::string>& keys);
    platform::AudioInstance* GetSound(const std::string& key);
    platform::AudioInstance* GetMusic(const std::string& key);
    // Runs the callback after the delay in seconds, or on the next frame for zero or less. An
    // empty callback is skipped.
    void Delay(float delay, std::function<void()> callback);

private:
    static platform::AudioInstance* CreateInstance(const std::string& eventPath);
    static bool ReadSwitch(const std::string& key);
    platform::Routine OnDelayAction(float delay, std::function<void()> callback);

    // The music asked for last; a later request wins over a delayed earlier one.
    std::string m_requestedMusicKey;
};
