/*
 * Checks how audio event paths become files, channels and playing instances, with a backend that
 * records what it is told to do. The fixture puts a few sound files into a temporary folder and
 * makes that the audio root. The playback tests then start and stop sounds through the shared
 * AudioEvents object or one of its instances, tick the runtime to move time on, and read the
 * recorded entries back by kind and path.
 */
#include "platform/audio/AudioEvents.h"

#include <gtest/gtest.h>

#include "platform/audio/RecordingAudioBackend.h"
#include "platform/core/Log.h"
#include "platform/core/Runtime.h"
#include "platform/services/TempFolder.h"

namespace platform {
namespace {

using Kind = RecordingAudioBackend::Kind;
// 1/64 has an exact binary value, so adding up frames brings no rounding error and a 0.5 s fade is
// exactly 32 frames. The checks on exact times and frame counts depend on this.
constexpr double kFrame = 1.0 / 64;

class AudioEventsTest : public ::testing::Test {
protected:
    AudioEventsTest() {
        // Coin exists as both .ogg and .wav so that the preferred format shows; Click has only a
        // .wav and Main only an .ogg.
        for (const char* file :
             {"SFX/Click.wav", "SFX/Coin.ogg", "SFX/Coin.wav", "BGM/Main.ogg", "BGM/Yard.wav"})
            dir.Put(file, "");
        audio.SetRoot(dir.path());
    }
    void Frames(int count) {
        for (int i = 0; i < count; ++i) runtime.Tick(kFrame);
    }
    double Now() const { return runtime.time().unscaledTime; }

    Runtime runtime;
    test::TempFolder dir;
    AudioEvents& audio{AudioEvents::Get()};
    RecordingAudioBackend& rec{*audio.recording()};
};

TEST_F(AudioEventsTest, EventPathsMapToFilesUnderTheAudioFolder) {
    // A path needs the event:/ prefix, the right letter case and no empty or .. segment. The last
    // .. case leads back into the root and is still refused. Coin gives the .ogg although a .wav
    // lies beside it.
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"event:/SFX/Click", dir.File("SFX/Click.wav")},
        {"event:/SFX/Coin", dir.File("SFX/Coin.ogg")},
        {"event:/BGM/Main", dir.File("BGM/Main.ogg")},
        {"event:/SFX/Missing", std::nullopt},
        {"event:/sfx/click", std::nullopt},
        {"SFX/Click", std::nullopt},
        {"event:/SFX/", std::nullopt},
        {"event:/SFX//Click", std::nullopt},
        {"event:/../SFX/Click", std::nullopt},
        {"event:/SFX/../SFX/Click", std::nullopt},
        {"", std::nullopt},
    };
    for (auto& [path, file] : cases) EXPECT_EQ(audio.Resolve(path), file) << path;

    // The channel comes from the path text alone: UI/Tap has no file and still gets Effects, while
    // text that is no event path gets no channel.
    EXPECT_EQ(AudioEvents::ChannelOf("event:/BGM/Main"), AudioChannel::Music);
    EXPECT_EQ(AudioEvents::ChannelOf("event:/SFX/Click"), AudioChannel::Effects);
    EXPECT_EQ(AudioEvents::ChannelOf("event:/UI/Tap"), AudioChannel::Effects);
    EXPECT_EQ(AudioEvents::ChannelOf("bad"), std::nullopt);
}

TEST_F(AudioEventsTest, OneInstancePerPathAndUnknownPathsAreHarmless) {
    RecordingLog log;
    EXPECT_EQ(&audio.GetInstance("event:/SFX/Click"), &audio.GetInstance("event:/SFX/Click"));
    EXPECT_NE(&audio.GetInstance("event:/SFX/Click"), &audio.GetInstance("event:/SFX/Coin"));

    // An unknown path still gets one lasting instance, so callers can keep the reference and call
    // it without checking. The two lookups and five calls log a single warning.
    auto& unknown = audio.GetInstance("event:/SFX/Nope");
    EXPECT_EQ(&unknown, &audio.GetInstance("event:/SFX/Nope"));
    EXPECT_FALSE(unknown.isValid());
    unknown.Start();
    unknown.ScheduleStart(0.1f);
    unknown.SetVolume(0.3f);
    unknown.SetPaused(true);
    unknown.Stop(AudioStopMode::AllowFadeOut);
    Frames(10);
    EXPECT_FALSE(unknown.IsPlaying());
    EXPECT_TRUE(rec.entries().empty());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "event:/SFX/Nope"));
}

TEST_F(AudioEventsTest, EffectsPlayOnceMusicLoopsAndStartRestarts) {
    audio.Play("event:/SFX/Click");
    audio.Play("event:/BGM/Main");
    auto* click = rec.Last(Kind::Play, "event:/SFX/Click");
    auto* music = rec.Last(Kind::Play, "event:/BGM/Main");
    ASSERT_TRUE(click && music);
    EXPECT_EQ(click->file, dir.File("SFX/Click.wav"));
    EXPECT_EQ(click->channel, AudioChannel::Effects);
    EXPECT_FALSE(click->loop);
    EXPECT_EQ(music->channel, AudioChannel::Music);
    EXPECT_TRUE(music->loop);

    audio.Play("event:/SFX/Click");
    EXPECT_EQ(rec.Count(Kind::Play, "event:/SFX/Click"), 2);

    // The effect reaches the end of its file.
    rec.Finish("event:/SFX/Click");
    Frames(1);
    EXPECT_FALSE(audio.GetInstance("event:/SFX/Click").IsPlaying());
    EXPECT_TRUE(audio.GetInstance("event:/BGM/Main").IsPlaying());
}

TEST_F(AudioEventsTest, FadeOutLowersTheVolumeAndStopsWhenTheFadeEnds) {
    auto& music = audio.GetInstance("event:/BGM/Main");
    music.Start();
    Frames(10);
    double stopAt = Now();
    music.Stop(AudioStopMode::AllowFadeOut);
    EXPECT_EQ(music.state(), AudioPlaybackState::Stopping);

    Frames(31);  // 0.484 s of the 0.5 s fade
    EXPECT_TRUE(music.IsPlaying());
    EXPECT_EQ(rec.Count(Kind::Stop, "event:/BGM/Main"), 0);
    // The fade sends one Volume entry per frame. If it falls evenly, the first is 1 - 1/32 = 0.969
    // and the last 1 - 31/32 = 0.031, inside the bounds below. Sorting is checked on the reversed
    // range, so the volume may not rise.
    std::vector<float> volumes;
    for (auto& e : rec.entries())
        if (e.kind == Kind::Volume) volumes.push_back(e.volume);
    ASSERT_EQ(volumes.size(), 31u);
    EXPECT_TRUE(std::is_sorted(volumes.rbegin(), volumes.rend()));
    EXPECT_LT(volumes.back(), 0.05f);
    EXPECT_GT(volumes.front(), 0.95f);

    // The 32nd frame completes the 0.5 s, and the stop falls on that very tick. Five more frames
    // must not add a second Stop entry.
    Frames(1);
    auto* stop = rec.Last(Kind::Stop, "event:/BGM/Main");
    ASSERT_NE(stop, nullptr);
    EXPECT_DOUBLE_EQ(stop->time, stopAt + AudioInstance::kDefaultFadeOutSeconds);
    EXPECT_EQ(music.state(), AudioPlaybackState::Stopped);
    Frames(5);
    EXPECT_EQ(rec.Count(Kind::Stop, "event:/BGM/Main"), 1);
}

TEST_F(AudioEventsTest, StopModesAndRestartDuringAFade) {
    auto& click = audio.GetInstance("event:/SFX/Click");
    click.Start();
    click.Stop(AudioStopMode::Immediate);
    EXPECT_EQ(rec.Last(Kind::Stop, "event:/SFX/Click")->time, Now());
    EXPECT_FALSE(click.IsPlaying());

    // With a fade of zero seconds, the sound has stopped when Stop returns, without a frame in
    // between.
    click.SetFadeOutSeconds(0);
    click.Start();
    click.Stop(AudioStopMode::AllowFadeOut);
    EXPECT_FALSE(click.IsPlaying());

    click.SetFadeOutSeconds(1);
    click.Start();
    click.Stop(AudioStopMode::AllowFadeOut);
    // 16 frames are 0.25 s of the 1 s fade. The 64 frames after the restart run past the point
    // where the old fade would have ended, so a stop left pending would show as a third Stop
    // entry.
    Frames(16);
    click.Start();  // back to full volume, no stop pending
    EXPECT_EQ(click.state(), AudioPlaybackState::Playing);
    Frames(64);
    EXPECT_TRUE(click.IsPlaying());
    EXPECT_EQ(rec.Count(Kind::Stop, "event:/SFX/Click"), 2);
    EXPECT_FLOAT_EQ(rec.Last(Kind::Play, "event:/SFX/Click")->volume, 1);
}

TEST_F(AudioEventsTest, ScheduledStartWaitsItsDelay) {
    auto& coin = audio.GetInstance("event:/SFX/Coin");
    double from = Now();
    coin.ScheduleStart(0.25f);
    EXPECT_TRUE(coin.startScheduled());
    Frames(15);
    EXPECT_EQ(rec.Count(Kind::Play, "event:/SFX/Coin"), 0);
    Frames(1);
    ASSERT_EQ(rec.Count(Kind::Play, "event:/SFX/Coin"), 1);
    EXPECT_DOUBLE_EQ(rec.Last(Kind::Play, "event:/SFX/Coin")->time, from + 0.25);
    EXPECT_FALSE(coin.startScheduled());

    // Stop cancels a scheduled start; a pause holds it.
    coin.ScheduleStart(0.1f);
    coin.Stop();
    // 0.1 s is 6.4 frames, so the start would have come due on the seventh; 20 frames show that it
    // was cancelled.
    Frames(20);
    EXPECT_EQ(rec.Count(Kind::Play, "event:/SFX/Coin"), 1);
    coin.ScheduleStart(0.1f);
    coin.SetPaused(true);
    Frames(20);
    EXPECT_EQ(rec.Count(Kind::Play, "event:/SFX/Coin"), 1);
    coin.SetPaused(false);
    // Seven frames, 0.109 s, cover the whole delay even if none of it ran during the pause.
    Frames(7);
    EXPECT_EQ(rec.Count(Kind::Play, "event:/SFX/Coin"), 2);
}

TEST_F(AudioEventsTest, PauseHoldsTheFadeAndVolumesMultiply) {
    auto& music = audio.GetInstance("event:/BGM/Main");
    music.SetVolume(0.8f);
    music.Start();
    EXPECT_FLOAT_EQ(rec.Last(Kind::Play, "event:/BGM/Main")->volume, 0.8f);
    // The backend receives the instance volume times the channel volume: 0.8 × 0.5 = 0.4. Changing
    // the Effects channel sends nothing to the music, so its Volume entries stay at one.
    audio.SetChannelVolume(AudioChannel::Music, 0.5f);
    EXPECT_FLOAT_EQ(rec.Last(Kind::Volume, "event:/BGM/Main")->volume, 0.4f);
    audio.SetChannelVolume(AudioChannel::Effects, 0);
    EXPECT_EQ(rec.Count(Kind::Volume, "event:/BGM/Main"), 1);
    music.SetVolume(7);
    EXPECT_EQ(music.volume(), 1);

    music.Stop(AudioStopMode::AllowFadeOut);
    Frames(8);
    music.SetPaused(true);
    EXPECT_EQ(rec.Count(Kind::Pause, "event:/BGM/Main"), 1);
    // Paused frames do not count towards the fade: the 8 frames before the pause and the 24 after
    // it make up its 32.
    Frames(100);
    EXPECT_TRUE(music.IsPlaying());
    music.SetPaused(false);
    EXPECT_EQ(rec.Count(Kind::Resume, "event:/BGM/Main"), 1);
    Frames(24);
    EXPECT_FALSE(music.IsPlaying());
}

TEST_F(AudioEventsTest, OneMusicTrackAtATimeTheOldOneFadingOut) {
    audio.Play("event:/BGM/Main");
    audio.Play("event:/SFX/Click");
    audio.Play("event:/BGM/Yard");
    // The old track is not cut in the frame the new one starts: it fades out beside it.
    EXPECT_EQ(audio.GetInstance("event:/BGM/Main").state(), AudioPlaybackState::Stopping);
    EXPECT_EQ(rec.Count(Kind::Stop, "event:/BGM/Main"), 0);
    // One frame more than the 32 that the default fade takes.
    Frames(33);
    EXPECT_FALSE(audio.GetInstance("event:/BGM/Main").IsPlaying());
    EXPECT_EQ(rec.Count(Kind::Stop, "event:/BGM/Main"), 1);
    EXPECT_TRUE(audio.GetInstance("event:/BGM/Yard").IsPlaying());
    EXPECT_TRUE(audio.GetInstance("event:/SFX/Click").IsPlaying());

    audio.StopAll();
    for (const char* path : {"event:/BGM/Yard", "event:/SFX/Click"})
        EXPECT_FALSE(audio.GetInstance(path).IsPlaying()) << path;
}

}  // namespace
}  // namespace platform
