// The SDL_mixer device, opened on SDL's "dummy" audio driver: it mixes in real time with no
// sound hardware, so these tests run on any machine and wait on the wall clock.
#include "platform/audio/mixer_audio_device.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <thread>

#include "platform/audio/open_audio.h"
#include "sound_fixtures.h"

namespace eng {
namespace {

using namespace std::chrono_literals;

// The condition is tried before the clock, and success returns at once, so a generous limit costs
// time just when a test fails. The steady clock keeps changes of the system time out of the wait.
bool Within(std::chrono::milliseconds limit, const std::function<bool()>& done) {
  const auto end = std::chrono::steady_clock::now() + limit;
  while (!done()) {
    if (std::chrono::steady_clock::now() > end) return false;
    std::this_thread::sleep_for(5ms);
  }
  return true;
}

class MixerDevice : public ::testing::Test {
 protected:
  void SetUp() override {
    // SDL chooses its driver when audio is opened, so this has to come before Open.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    std::string error;
    device = MixerAudioDevice::Open(engine, &error);
    ASSERT_TRUE(device) << error;
  }
  // streamed: the clip is read from its headers only and played from the file as it goes.
  AudioSource* Source(const std::string& object, const std::string& clip, bool streamed = false) {
    auto* s = engine.CreateObject(object)->AddComponent<AudioSource>();
    s->clip = streamed ? ReadClip(clip) : device->LoadClip(clip);
    // ASSERT works only in functions that return void, so a missing clip is reported here and the
    // next line guards against using it.
    EXPECT_TRUE(s->clip) << clip;
    if (s->clip) s->clip->streamed = streamed;
    return s;
  }
  // The volume the mixer gives what s plays.
  static int HeardVolume(const AudioSource& s) {
    // Passing -1 as the volume asks for the current one without changing it. Streamed clips play
    // on the mixer's music stream, which has its own volume, and decoded ones on a numbered
    // channel.
    return s.clip->streamed ? Mix_VolumeMusic(-1) : Mix_Volume(s.channel, -1);
  }

  // The device is declared after the engine so that it is destroyed first, while the engine it was
  // opened on still exists. It also has to close before the next test, as a process can hold one
  // at a time.
  Engine engine;
  std::unique_ptr<MixerAudioDevice> device;
};

TEST_F(MixerDevice, OpensStereoAt44100) {
  EXPECT_EQ(engine.service<AudioDevice>(), device.get());
  EXPECT_EQ(device->frequency(), 44100);
  EXPECT_EQ(device->outputChannels(), 2);
  EXPECT_GE(device->mixingChannels(), 8);
}

TEST_F(MixerDevice, DecodedLengthsMatchTheFiles) {
  for (const char* path : {"sounds/pick.wav", "sounds/win.wav", "music/morning_tea.ogg"}) {
    SCOPED_TRACE(path);
    const auto header = ReadClip(path);
    const auto clip = device->LoadClip(path);
    ASSERT_TRUE(header);
    ASSERT_TRUE(clip);
    EXPECT_TRUE(clip->data);
    EXPECT_EQ(clip->name, header->name);
    // The header's length and the decoded one come by separate routes, and the game may use
    // either, so they must agree.
    EXPECT_NEAR(clip->length, header->length, 0.01);
  }
}

TEST_F(MixerDevice, RefusesBrokenFiles) {
  test::ScratchFolder dir;
  EXPECT_FALSE(device->LoadClip(dir.Path("missing.ogg")));
  for (const auto& f : test::BrokenFiles()) {
    SCOPED_TRACE(f.what);
    EXPECT_FALSE(device->LoadClip(dir.Write("broken", f.bytes)));
  }
}

TEST_F(MixerDevice, PlaysUntilTheClipEnds) {
  // This clip lasts 0.05 s, so it ends by itself well inside the limit. Its time then reads 0, as
  // it does after Stop.
  auto* s = Source("board", "sounds/btn.wav");
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(Within(3000ms, [&] { return !s->isPlaying(); }));
  EXPECT_FLOAT_EQ(s->time(), 0);
}

TEST_F(MixerDevice, PlaysUntilTheStreamedClipEnds) {
  auto* s = Source("board", "sounds/btn.wav", true);
  s->Play();
  EXPECT_TRUE(s->isPlaying());
  EXPECT_TRUE(Within(3000ms, [&] { return !s->isPlaying(); }));
  EXPECT_FLOAT_EQ(s->time(), 0);
  // The source stops reporting that it plays as soon as the music ends, and a frame is run before
  // checking that the stream was let go.
  engine.Frame(0.016);
  EXPECT_EQ(device->streamingSource(), nullptr);  // the ended track's file is let go
}

// A track streamed from its file starts with nothing decoded, and lasts as long as its headers say: the
// music player waits on that length.
TEST_F(MixerDevice, AStreamedTrackStartsUndecodedAndRunsTheLengthItsHeadersGive) {
  for (const char* path : {"music/morning_tea.ogg", "music/bamboo_garden.ogg", "sounds/win.wav"}) {
    SCOPED_TRACE(path);
    auto* s = Source("Music", path, true);
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(s->clip->data);
    EXPECT_EQ(device->streamingSource(), s);
    // With no music named, SDL_mixer gives the length of the one now playing, so this must be
    // asked before Stop.
    EXPECT_NEAR(s->clip->length, Mix_MusicDuration(nullptr), 0.01);
    EXPECT_TRUE(Within(3000ms, [&] { return s->time() > 0.02f; }));
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(device->streamingSource(), nullptr);
  }
}

// The mixer has one music stream: a second track takes it over (and plays, though the first one was
// paused, as the music player's next track after a mute), and a source that goes on to a decoded clip
// gives it up.
TEST_F(MixerDevice, OneStreamAtATime) {
  auto* first = Source("Music", "music/morning_tea.ogg", true);
  auto* second = Source("Other", "music/lantern_river.ogg", true);
  first->Play();
  first->Pause();
  second->Play();
  EXPECT_FALSE(first->isPlaying());
  EXPECT_FLOAT_EQ(first->time(), 0);
  EXPECT_TRUE(second->isPlaying());
  // The first source no longer holds the stream. SDL_mixer's music calls act on whatever is
  // playing, so these three must stop short of the mixer or they would pause or end the second
  // track.
  first->Pause();
  first->UnPause();
  first->Stop();
  EXPECT_TRUE(second->isPlaying());
  second->clip = device->LoadClip("sounds/win.wav");
  // Playing a decoded clip moves the source to a channel of its own, and the stream it held must
  // end, or both would sound together.
  second->Play();
  EXPECT_TRUE(second->isPlaying());
  EXPECT_GE(second->channel, 0);
  EXPECT_EQ(device->streamingSource(), nullptr);
  EXPECT_FALSE(Mix_PlayingMusic());
}

TEST_F(MixerDevice, AStreamedClipWhoseFileWentAwayPlaysNothing) {
  test::ScratchFolder dir;
  const std::string path = dir.Write("gone.ogg", test::FileBytes(AudioAssetPath("music/morning_tea.ogg")));
  auto* s = Source("Music", path, true);
  // Removed after the headers were read and before Play, which is when a streamed clip's file is
  // opened. The failure leaves the source stopped and the stream free.
  std::filesystem::remove(path);
  s->Play();
  EXPECT_FALSE(s->isPlaying());
  EXPECT_EQ(device->streamingSource(), nullptr);
}

TEST_F(MixerDevice, PauseHoldsTimeAndUnPauseGoesOn) {
  for (bool streamed : {false, true}) {
    SCOPED_TRACE(streamed ? "streamed" : "decoded");
    auto* s = Source("Music", "music/lantern_river.ogg", streamed);
    s->Play();
    std::this_thread::sleep_for(100ms);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    const float held = s->time();
    // Half of the 100 ms slept is enough to pass, which leaves room for a slow start or coarse
    // mixing steps.
    EXPECT_GT(held, 0.05f);
    std::this_thread::sleep_for(100ms);
    EXPECT_FLOAT_EQ(s->time(), held);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_TRUE(Within(3000ms, [&] { return s->time() > held + 0.05f; }));
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0);
    // Stop also forgets the pause, so UnPause has nothing to resume and must not start the clip
    // again.
    s->UnPause();
    EXPECT_FALSE(s->isPlaying());
  }
}

TEST_F(MixerDevice, AGamePauseHoldsWhatPlaysAndLeavesTheGamesOwnPause) {
  for (bool streamed : {false, true}) {
    SCOPED_TRACE(streamed ? "streamed" : "decoded");
    auto* music = Source("Music", "music/lantern_river.ogg", streamed);
    auto* effect = Source("Effect", "sounds/win.wav");
    music->Play();
    effect->Play();
    // Paused by the game before the window loses focus, so when focus returns the music goes on
    // and the effect stays silent. Resuming whatever is found paused would wrongly start it.
    effect->Pause();
    engine.SetPaused(PauseReason::WindowFocus, true);
    EXPECT_FALSE(music->isPlaying());
    const float held = music->time();
    std::this_thread::sleep_for(100ms);
    EXPECT_FLOAT_EQ(music->time(), held);
    engine.SetPaused(PauseReason::WindowFocus, false);
    EXPECT_TRUE(music->isPlaying());
    EXPECT_FALSE(effect->isPlaying());
    EXPECT_TRUE(Within(3000ms, [&] { return music->time() > held + 0.05f; }));
    // Paused by the game itself: a pause of the window leaves it paused.
    music->Pause();
    engine.SetPaused(PauseReason::WindowFocus, true);
    engine.SetPaused(PauseReason::WindowFocus, false);
    EXPECT_FALSE(music->isPlaying());
    music->Stop();
  }
}

TEST_F(MixerDevice, LoopsAndReplaysOnItsOwnChannel) {
  auto* s = Source("board", "sounds/btn.wav");
  s->loop = true;
  s->Play();
  const int channel = s->channel;
  std::this_thread::sleep_for(250ms);  // five times the clip's length
  EXPECT_TRUE(s->isPlaying());
  // The time wraps with each round of the loop and does not add up over the 250 ms.
  EXPECT_LT(s->time(), s->clip->length);
  s->loop = false;
  // Play on a source that is still sounding restarts it on the channel it has, now without the
  // loop, so this time it ends.
  s->Play();
  EXPECT_EQ(s->channel, channel);
  EXPECT_TRUE(Within(3000ms, [&] { return !s->isPlaying(); }));
}

TEST_F(MixerDevice, EachSourceHasItsChannelAndMoreAreMadeWhenBusy) {
  const int first = device->mixingChannels();
  std::vector<AudioSource*> sources;
  // Four more than the mixer has channels for. The clip lasts 0.95 s, long enough for the first to
  // be sounding still when the last begins, so the device has to add channels and not cut one off.
  for (int i = 0; i < first + 4; ++i) {
    sources.push_back(Source("coin", "sounds/cash.wav"));
    sources.back()->Play();
  }
  EXPECT_GT(device->mixingChannels(), first);
  for (auto* s : sources) EXPECT_TRUE(s->isPlaying());
  sources[0]->Stop();
  EXPECT_FALSE(sources[0]->isPlaying());
  EXPECT_TRUE(sources[1]->isPlaying());
}

TEST_F(MixerDevice, DecodesAClipReadElsewhere) {
  auto* s = engine.CreateObject("board")->AddComponent<AudioSource>();
  s->clip = ReadClip("sounds/pick.wav");  // header only, as the silent device reads it
  // A clip that is not streamed needs its samples, so Play decodes it on first use and fills data.
  s->Play();
  EXPECT_TRUE(s->clip->data);
  EXPECT_TRUE(s->isPlaying());
}

TEST_F(MixerDevice, VolumeChangesReachThePlayingChannel) {
  for (bool streamed : {false, true}) {
    SCOPED_TRACE(streamed ? "streamed" : "decoded");
    auto* s = Source("Music", "music/bamboo_garden.ogg", streamed);
    s->Play();
    s->mute = true;
    // Mute and volume are plain fields on the source; the frame carries them to the mixer. Half of
    // MIX_MAX_VOLUME, 128, is 64.
    engine.Frame(0.016);
    EXPECT_EQ(HeardVolume(*s), 0);
    s->mute = false;
    s->volume = 0.5f;
    engine.Frame(0.016);
    EXPECT_EQ(HeardVolume(*s), MIX_MAX_VOLUME / 2);
    s->Stop();
  }
}

TEST_F(MixerDevice, IsOnePerProcess) {
  std::string error;
  // The refusal leaves the open device registered as the engine's audio service, and the error
  // text says why nothing was opened.
  EXPECT_FALSE(MixerAudioDevice::Open(engine, &error));
  EXPECT_FALSE(error.empty());
  EXPECT_EQ(engine.service<AudioDevice>(), device.get());
}

TEST_F(MixerDevice, ClipsAndSourcesMayOutliveIt) {
  auto* s = Source("board", "sounds/win.wav");
  auto* music = Source("Music", "music/morning_tea.ogg", true);
  // A second owner of the clip, so its samples live on until both this and the source's own
  // reference are dropped, after the device has closed.
  auto clip = s->clip;
  s->Play();
  music->Play();
  device.reset();
  EXPECT_EQ(engine.service<AudioDevice>(), nullptr);
  EXPECT_FALSE(s->isPlaying());
  EXPECT_FALSE(music->isPlaying());
  // Without a device, Play must do nothing; it must not reach for the mixer that has gone.
  music->Play();
  EXPECT_FALSE(music->isPlaying());
  clip.reset();
  s->clip.reset();  // the chunk is freed after the mixer closed
}

TEST(OpenAudio, FallsBackToSilenceWithoutADevice) {
  // SDL knows no driver by this name, so opening the mixer fails even on a machine with sound. The
  // silent device takes its place as the engine's service, and the message tells why.
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  Engine engine;
  OpenedAudio audio = OpenAudio(engine, true);
  ASSERT_TRUE(audio.device);
  ASSERT_TRUE(audio.silent);
  EXPECT_FALSE(audio.message.empty());
  EXPECT_EQ(engine.service<AudioDevice>(), audio.device.get());
  unsetenv("SDL_AUDIODRIVER");
}

TEST(OpenAudio, OpensTheMixerWhenSoundIsThere) {
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Engine engine;
  OpenedAudio audio = OpenAudio(engine, true);
  EXPECT_FALSE(audio.silent) << audio.message;
  EXPECT_TRUE(dynamic_cast<MixerAudioDevice*>(audio.device.get()));
  // Asking for no sound gives the silent device even though the driver works and the mixer from
  // the first call is still open.
  OpenedAudio headless = OpenAudio(engine, false);
  EXPECT_TRUE(headless.silent);
}

}  // namespace
}  // namespace eng
