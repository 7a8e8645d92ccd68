/*
 * Checks sound switches, effects and music through a backend that records what it is told to play
 * and stop. Requests made through the static SoundManager calls take effect on a later frame, so
 * the tests call Step before they count plays. Init reads the stored switches and comes first in
 * the tests that play something.
 */
#include <gtest/gtest.h>

#include "framework/SoundManager.h"
#include "platform/audio/AudioEvents.h"
#include "platform/audio/AudioInstance.h"
#include "platform/audio/RecordingAudioBackend.h"
#include "platform/services/Preferences.h"
#include "support/AppFixture.h"

using namespace platform;
using Kind = RecordingAudioBackend::Kind;

namespace {

class SoundManagerTest : public app::test::AppFixture {
protected:
    void SetUp() override {
        AppFixture::SetUp();
        // Points at the real audio folder, so event paths are resolved against the sound files of
        // the application.
        AudioEvents::Get().SetRoot(std::string(APP_ASSET_DIR) + "/audio");
        sound = SoundManager::Instance();
    }
    RecordingAudioBackend& Audio() { return *AudioEvents::Get().recording(); }
    static std::string Yard() { return SoundManager::GetBGMKey("BGM_Yard"); }
    static std::string Normal() { return SoundManager::GetBGMKey("BGM_Normal"); }

    SoundManager* sound{nullptr};
};

TEST_F(SoundManagerTest, SwitchesReadFromPreferences) {
    // Only a stored 1 means on; 0 and 2 both mean off. A missing key counts as on and is written
    // back as 1. The music key is missing in each round, because DeleteAll removes it too.
    struct Case {
        int stored;  // -1: no key
        bool on;
    } cases[] = {{-1, true}, {1, true}, {0, false}, {2, false}};
    for (auto& c : cases) {
        auto& prefs = Preferences::Get();
        prefs.DeleteAll();
        if (c.stored >= 0) prefs.SetInt("sound_enable_flag", c.stored);
        sound->Init();
        EXPECT_EQ(SoundManager::SoundEnabled(), c.on) << c.stored;
        EXPECT_TRUE(SoundManager::MusicEnabled());
        EXPECT_EQ(prefs.GetInt("music_enable_flag", -1), 1);
        if (c.stored < 0) {
            EXPECT_EQ(prefs.GetInt("sound_enable_flag", -1), 1);
        }
    }
}

TEST_F(SoundManagerTest, EffectsStartTheNextFrameAndRestartTheirOneInstance) {
    sound->Init();
    std::string click = SoundManager::SFXPath::UIClick();
    SoundManager::Play(click, 0, 0.2f);
    EXPECT_EQ(Audio().Count(Kind::Play, click), 0);
    Step();
    EXPECT_EQ(Audio().Count(Kind::Play, click), 1);
    EXPECT_FLOAT_EQ(Audio().Last(Kind::Play, click)->volume, 0.2f);
    SoundManager::Play(click, 0, 0.2f);
    Step();
    EXPECT_EQ(Audio().Count(Kind::Play, click), 2);
    // Two plays were counted, yet the library hands out one instance per path, so an effect
    // restarts rather than overlapping itself.
    EXPECT_EQ(sound->GetSound(click), sound->GetSound(click));

    SoundManager::SetSoundEnabled(false);
    SoundManager::Play(click, 0, 0.2f);
    Step();
    EXPECT_EQ(Audio().Count(Kind::Play, click), 2);
    EXPECT_EQ(Preferences::Get().GetInt("sound_enable_flag", -1), 0);
}

TEST_F(SoundManagerTest, UnknownPathWarnsAndIsTriedAgainNextTime) {
    sound->Init();
    SoundManager::Play("event:/SFX/Nope");
    Step();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "event:/SFX/Nope"));
    // A failed path is not kept in the library, which is what lets the next request look it up
    // again.
    EXPECT_FALSE(sound->_soundLib.count("event:/SFX/Nope"));
}

TEST_F(SoundManagerTest, MusicSwitching) {
    sound->Init();
    SoundManager::PlayBGMGame();
    SoundManager::PlayBGMGame();  // the same key: nothing more
    Step();
    EXPECT_EQ(Audio().Count(Kind::Play, Normal()), 1);
    EXPECT_FLOAT_EQ(Audio().Last(Kind::Play, Normal())->volume, 0.1f);

    // Another key: the new music plays while the old one fades out.
    SoundManager::PlayBGMYard();
    Step();
    EXPECT_EQ(sound->_curMusicKey, Yard());
    EXPECT_EQ(Audio().Count(Kind::Play, Yard()), 1);
    EXPECT_EQ(sound->GetMusic(Normal())->state(), AudioPlaybackState::Stopping);
    EXPECT_EQ(Audio().Count(Kind::Stop, Normal()), 0);
    // The backend hears of the stop only when the fade has ended. One frame after the switch the
    // old music is still stopping, and 40 frames later it has stopped.
    Step(40);
    EXPECT_EQ(Audio().Count(Kind::Stop, Normal()), 1);

    // Off pauses, on resumes the same instance.
    SoundManager::SetMusicEnabled(false);
    EXPECT_TRUE(sound->GetMusic(Yard())->paused());
    SoundManager::SetMusicEnabled(true);
    EXPECT_FALSE(sound->GetMusic(Yard())->paused());
}

TEST_F(SoundManagerTest, WithMusicOffARequestChangesNothing) {
    sound->Init();
    SoundManager::SetMusicEnabled(false);
    SoundManager::PlayBGMYard();
    Step();
    // The key must stay empty. Had the refused request been remembered, the later one would count
    // as the same key and start nothing.
    EXPECT_EQ(sound->_curMusicKey, "");
    SoundManager::SetMusicEnabled(true);
    SoundManager::PlayBGMYard();
    Step();
    EXPECT_EQ(Audio().Count(Kind::Play, Yard()), 1);
}

TEST_F(SoundManagerTest, TheLastRequestOfAFrameWins) {
    sound->Init();
    // Both requests fall in one frame, so the yard music is replaced before it ever reaches the
    // backend.
    SoundManager::PlayMusic(Yard(), 0.5f);
    SoundManager::PlayBGMGame();
    Step(64);
    EXPECT_EQ(sound->_curMusicKey, Normal());
    EXPECT_EQ(Audio().Count(Kind::Play, Yard()), 0);
}

}  // namespace

namespace {

TEST_F(SoundManagerTest, EveryEventPathHasASoundFile) {
    using P = SoundManager::SFXPath;
    // Catches a path whose sound file is missing or named differently, which would otherwise show
    // only as a warning during play.
    for (const std::string& path :
         {P::UIClick(), P::UIClick2(), P::UIClickBack(), P::UIClickBack2(), P::UIUnlock(), P::UIFirework(),
          P::UIReward(), P::UILoginBonus(), SoundManager::GetBGMKey("BGM_Normal"),
          SoundManager::GetBGMKey("BGM_Yard"), SoundManager::GetBGMKey("BGM_Shower")})
        EXPECT_TRUE(AudioEvents::Get().Resolve(path)) << path;
}

}  // namespace
