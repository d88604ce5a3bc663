// The silent device keeps each source's time on the engine's clock as if it were heard.
#include "platform/audio/silent_audio_device.h"

#include <gtest/gtest.h>

#include <memory>

namespace eng {
namespace {

std::shared_ptr<AudioClip> Clip(const std::string& name, float length) {
  auto c = std::make_shared<AudioClip>();
  c->name = name;
  c->length = length;
  return c;
}

class SilentDevice : public ::testing::Test {
 protected:
  SilentDevice() {
    object = engine.CreateObject("board");
    source = object->AddComponent<AudioSource>();
    source->clip = Clip("win", 1.0f);
  }
  // Frames of a tenth of a second, as a headless run steps its clock.
  void Advance(double seconds) {
    for (int i = 0, n = static_cast<int>(seconds * 10 + 0.5); i < n; ++i) engine.Frame(0.1);
  }

  Engine engine;
  SilentAudioDevice device{engine};
  GameObject* object;
  AudioSource* source;
};

TEST_F(SilentDevice, IsTheEnginesAudioDevice) { EXPECT_EQ(engine.service<AudioDevice>(), &device); }

TEST_F(SilentDevice, PlaysForTheClipsLength) {
  EXPECT_FALSE(source->isPlaying());
  source->Play();
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0);
  Advance(0.5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5, 1e-4);
  Advance(0.6);
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0);  // a finished clip is back at its start
}

TEST_F(SilentDevice, PauseHoldsTheTimeAndUnPauseGoesOn) {
  source->Play();
  Advance(0.4);
  source->Pause();
  EXPECT_FALSE(source->isPlaying());  // a paused source is not playing, as the music player checks
  Advance(5);
  EXPECT_NEAR(source->time(), 0.4, 1e-4);
  source->UnPause();
  EXPECT_TRUE(source->isPlaying());
  Advance(0.5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.9, 1e-4);
  Advance(0.2);
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentDevice, PlayStartsOverEvenWhenPausedOrPlaying) {
  source->Play();
  Advance(0.6);
  source->Play();
  EXPECT_FLOAT_EQ(source->time(), 0);
  Advance(0.3);
  source->Pause();
  source->Play();  // a paused clip is not resumed by Play: it starts from the beginning
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0);
  Advance(0.9);
  EXPECT_TRUE(source->isPlaying());
}

TEST_F(SilentDevice, StopEndsItForGood) {
  source->Play();
  Advance(0.3);
  source->Stop();
  EXPECT_FALSE(source->isPlaying());
  EXPECT_FLOAT_EQ(source->time(), 0);
  source->UnPause();
  EXPECT_FALSE(source->isPlaying());
  // Pausing after the end changes nothing either.
  source->Play();
  Advance(1.5);
  source->Pause();
  source->UnPause();
  EXPECT_FALSE(source->isPlaying());
}

TEST_F(SilentDevice, LoopGoesOnAndWraps) {
  source->loop = true;
  source->Play();
  Advance(2.5);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_NEAR(source->time(), 0.5, 1e-4);
  source->Pause();
  Advance(1);
  EXPECT_NEAR(source->time(), 0.5, 1e-4);
}

TEST_F(SilentDevice, ClipsThatCannotPlay) {
  source->clip = Clip("nothing", 0);
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  source->clip = nullptr;
  source->Play();
  EXPECT_FALSE(source->isPlaying());
  ASSERT_EQ(device.log().size(), 1u);  // the empty clip was started; no clip, no play
}

TEST_F(SilentDevice, SourcesKeepTheirOwnTime) {
  auto* other = engine.CreateObject("menu")->AddComponent<AudioSource>();
  other->clip = Clip("btn", 0.2f);
  source->Play();
  Advance(0.1);
  other->Play();
  Advance(0.3);
  EXPECT_TRUE(source->isPlaying());
  EXPECT_FALSE(other->isPlaying());
  EXPECT_NEAR(source->time(), 0.4, 1e-4);
}

TEST_F(SilentDevice, LogsWhatWouldHaveBeenHeard) {
  Advance(1);
  source->mute = true;
  source->Play();
  auto* music = engine.CreateObject("Music")->AddComponent<AudioSource>();
  music->clip = Clip("bamboo_garden", 84);
  music->loop = true;
  Advance(0.5);
  music->Play();
  music->Pause();
  music->UnPause();  // only starts are logged

  const auto& log = device.log();
  ASSERT_EQ(log.size(), 2u);
  EXPECT_EQ(log[0].clip, "win");
  EXPECT_EQ(log[0].source, "board");
  EXPECT_NEAR(log[0].time, 1.0, 1e-9);
  EXPECT_TRUE(log[0].muted);
  EXPECT_FALSE(log[0].loop);
  EXPECT_EQ(log[1].clip, "bamboo_garden");
  EXPECT_EQ(log[1].source, "Music");
  EXPECT_NEAR(log[1].time, 1.5, 1e-9);
  EXPECT_TRUE(log[1].loop);
  EXPECT_TRUE(source->isPlaying());  // muted sources keep time like any other

  device.ClearLog();
  EXPECT_TRUE(device.log().empty());
}

TEST_F(SilentDevice, LogStaysBounded) {
  for (size_t i = 0; i <= SilentAudioDevice::kLogLimit; ++i) source->Play();
  EXPECT_LE(device.log().size(), SilentAudioDevice::kLogLimit);
  EXPECT_GT(device.log().size(), SilentAudioDevice::kLogLimit / 4);
}

TEST_F(SilentDevice, ADestroyedSourceIsForgotten) {
  source->Play();
  engine.Destroy(object);
  engine.Frame(0.1);
  // A new source may reuse the old one's memory; it must not inherit its play.
  auto* fresh = engine.CreateObject("board")->AddComponent<AudioSource>();
  fresh->clip = Clip("win", 1.0f);
  EXPECT_FALSE(fresh->isPlaying());
}

TEST(SilentDeviceLifetime, SourcesMayOutliveTheDevice) {
  Engine engine;
  auto device = std::make_unique<SilentAudioDevice>(engine);
  auto* source = engine.CreateObject("board")->AddComponent<AudioSource>();
  source->clip = Clip("win", 1.0f);
  source->Play();
  device.reset();
  EXPECT_EQ(engine.service<AudioDevice>(), nullptr);
  source->Play();  // no device: nothing happens
  EXPECT_FALSE(source->isPlaying());
  engine.Frame(0.1);
}

}  // namespace
}  // namespace eng

namespace eng {
namespace {

// While the game is paused the sounds it was playing hold; one it had paused itself stays paused.
TEST(SilentDevicePause, PlayingSoundsHoldThroughAPauseAndTheGamesOwnPauseStays) {
  Engine engine;
  SilentAudioDevice device{engine};
  auto clip = std::make_shared<AudioClip>();
  clip->name = "music";
  clip->length = 10;
  AudioSource* music = engine.CreateObject("music")->AddComponent<AudioSource>();
  AudioSource* effect = engine.CreateObject("effect")->AddComponent<AudioSource>();
  music->clip = effect->clip = clip;
  music->Play();
  effect->Play();
  effect->Pause();
  engine.Frame(1);
  engine.SetPaused(PauseReason::WindowFocus, true);
  EXPECT_FALSE(music->isPlaying());
  for (int i = 0; i < 30; ++i) engine.Frame(0.1);
  engine.SetPaused(PauseReason::WindowFocus, false);
  EXPECT_TRUE(music->isPlaying());
  EXPECT_NEAR(music->time(), 1, 1e-4);
  EXPECT_FALSE(effect->isPlaying());
}

}  // namespace
}  // namespace eng
