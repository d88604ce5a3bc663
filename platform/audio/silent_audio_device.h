#pragma once
// The audio device of headless runs and of machines without sound: nothing is heard, but every
// source behaves as if it were: it plays for its clip's length on the engine's clock (simulated in
// headless runs), pauses hold its time, loops go on. What would have been heard is logged for tests
// and the scenario runner.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/audio/audio.h"
#include "platform/audio/playhead.h"
#include "platform/core/engine.h"

namespace eng {

class SilentAudioDevice : public AudioDevice, public EngineSystem {
 public:
  // Becomes the engine's audio device and joins its frame; leaves both when destroyed, so the
  // engine's sources may outlive it.
  explicit SilentAudioDevice(Engine& engine);
  ~SilentAudioDevice() override;
  SilentAudioDevice(const SilentAudioDevice&) = delete;
  SilentAudioDevice& operator=(const SilentAudioDevice&) = delete;

  void Play(AudioSource& s) override;
  void Pause(AudioSource& s) override;
  void UnPause(AudioSource& s) override;
  void Stop(AudioSource& s) override;
  bool IsPlaying(const AudioSource& s) const override;
  float Time(const AudioSource& s) const override;
  void Forget(AudioSource& s) override;

  // Plays that have ended are let go (with their clips) once a frame.
  void OnFrameStart(Engine&) override;
  // While the game is paused every playing source is held, and only those go on afterwards.
  void OnPauseChanged(Engine&, bool paused) override;

 private:
  double now() const { return engine_.time().sinceLaunch(); }
  struct Voice {
    std::shared_ptr<AudioClip> clip;
    Playhead head;
    bool heldByPause = false;
  };
  Engine& engine_;
  std::unordered_map<const AudioSource*, Voice> voices_;
};

}  // namespace eng
