/*
 * Plays real WAV files through the SDL backend by way of the shared AudioEvents. The fixture
 * writes the files to a temporary folder, makes it the audio root, opens a device and hands it
 * over. The tests then start events by path, so event:/SFX/Long stands for SFX/Long.wav, and ask
 * the backend whether that path is sounding.
 */
#include "platform/host/sdl/SdlAudioBackend.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "platform/audio/AudioEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/TempFolder.h"

namespace platform {
namespace {

// A mono 16-bit PCM WAV of `seconds` of a quiet square wave.
std::string Wav(double seconds) {
    const uint32_t rate = 22050;
    const uint32_t samples = static_cast<uint32_t>(rate * seconds);
    std::string data;
    for (uint32_t i = 0; i < samples; ++i) {
        // The sign flips every 50 samples, so one cycle takes 100 samples: 220.5 Hz at this rate.
        int16_t s = (i / 50) % 2 ? 2000 : -2000;
        data.append(reinterpret_cast<const char*>(&s), 2);
    }
    auto u32 = [](uint32_t v) { return std::string(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](uint16_t v) { return std::string(reinterpret_cast<const char*>(&v), 2); };
    // The RIFF size counts the 36 header bytes after it plus the data: 5 seconds are 110250
    // samples, 220500 bytes, so 220536.
    return "RIFF" + u32(36 + static_cast<uint32_t>(data.size())) + "WAVEfmt " + u32(16) + u16(1) + u16(1) +
           u32(rate) + u32(rate * 2) + u16(2) + u16(16) + "data" + u32(static_cast<uint32_t>(data.size())) +
           data;
}

// The device is SDL's silent "dummy" driver, so this runs on machines without sound.
class SdlAudioBackendTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::setenv("SDL_AUDIODRIVER", "dummy", 1);
        dir.Put("SFX/Long.wav", Wav(5));
        dir.Put("BGM/Theme.wav", Wav(5));
        dir.Put("SFX/Broken.wav", "RIFF but not really");
        audio.SetRoot(dir.path());
        auto device = SdlAudioBackend::Open();
        // The skip returns from SetUp at once, so no null device reaches SetBackend.
        if (!device) GTEST_SKIP() << "no SDL audio driver";
        audio.SetBackend(std::move(device));
    }
    void TearDown() override { ::unsetenv("SDL_AUDIODRIVER"); }

    // Declared first, so the runtime is up before AudioEvents::Get() runs below and is destroyed
    // last.
    Runtime runtime;
    test::TempFolder dir;
    AudioEvents& audio{AudioEvents::Get()};
};

TEST_F(SdlAudioBackendTest, EffectsAndMusicPlayPauseAndStop) {
    for (const char* path : {"event:/SFX/Long", "event:/BGM/Theme"}) {
        SCOPED_TRACE(path);
        auto& instance = audio.GetInstance(path);
        instance.Start();
        EXPECT_TRUE(audio.backend().IsPlaying(path));
        instance.SetPaused(true);
        runtime.Tick(1.0 / 64);
        // A paused event still counts as playing, even after a frame has passed.
        EXPECT_TRUE(audio.backend().IsPlaying(path));
        instance.SetPaused(false);
        instance.SetVolume(0.2f);
        instance.Stop();
        EXPECT_FALSE(audio.backend().IsPlaying(path));
        runtime.Tick(1.0 / 64);
        EXPECT_FALSE(instance.IsPlaying());
    }
}

TEST_F(SdlAudioBackendTest, ANewTrackReplacesTheOldOneOnTheMusicChannel) {
    dir.Put("BGM/Other.wav", Wav(5));
    audio.Play("event:/BGM/Theme");
    audio.Play("event:/BGM/Other");
    EXPECT_FALSE(audio.backend().IsPlaying("event:/BGM/Theme"));
    EXPECT_TRUE(audio.backend().IsPlaying("event:/BGM/Other"));
    // Effects play beside the music.
    audio.Play("event:/SFX/Long");
    EXPECT_TRUE(audio.backend().IsPlaying("event:/SFX/Long"));
    EXPECT_TRUE(audio.backend().IsPlaying("event:/BGM/Other"));
}

TEST_F(SdlAudioBackendTest, UndecodableFileIsAWarningAndNeverPlays) {
    // The log has to exist before Start, or it could miss the warning.
    RecordingLog log;
    auto& broken = audio.GetInstance("event:/SFX/Broken");
    broken.Start();
    runtime.Tick(1.0 / 64);
    EXPECT_FALSE(broken.IsPlaying());
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "cannot load"));
}

}  // namespace
}  // namespace platform
