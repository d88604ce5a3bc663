/*
 * Keeps one voice per source, whose playhead turns the engine's time since launch into a play
 * state and a position. Play makes or restarts the voice, Stop and Forget drop it, and the start
 * of a frame clears the voices that have ended. A pause of the whole game marks the voices it
 * holds, so that its end resumes those and no others.
 */
#include "platform/audio/silent_audio_device.h"

namespace eng {

SilentAudioDevice::SilentAudioDevice(Engine& engine) : engine_(engine) {
  engine_.Provide<AudioDevice>(this);
  engine_.AddSystem(this);
}

SilentAudioDevice::~SilentAudioDevice() {
  engine_.RemoveSystem(this);
  // Another device may have been provided since, and its registration must stay.
  if (engine_.service<AudioDevice>() == this) engine_.Provide<AudioDevice>(nullptr);
}

void SilentAudioDevice::Play(AudioSource& s) {
  if (!s.clip) return;
  Voice& v = voices_[&s];
  v.clip = s.clip;
  // The entry may be left from an earlier play, so an old pause mark is cleared.
  v.heldByPause = false;
  v.head.Start(now(), s.clip->length, s.loop);
  Record(s, now());
}

void SilentAudioDevice::Pause(AudioSource& s) {
  if (auto it = voices_.find(&s); it != voices_.end()) {
    it->second.heldByPause = false;  // paused by the game: it stays paused after a pause
    it->second.head.Pause(now());
  }
}

void SilentAudioDevice::UnPause(AudioSource& s) {
  if (auto it = voices_.find(&s); it != voices_.end()) it->second.head.Resume(now());
}

void SilentAudioDevice::Stop(AudioSource& s) { voices_.erase(&s); }

bool SilentAudioDevice::IsPlaying(const AudioSource& s) const {
  auto it = voices_.find(&s);
  return it != voices_.end() && it->second.head.playing(now());
}

float SilentAudioDevice::Time(const AudioSource& s) const {
  auto it = voices_.find(&s);
  return it == voices_.end() ? 0.0f : static_cast<float>(it->second.head.position(now()));
}

void SilentAudioDevice::Forget(AudioSource& s) { voices_.erase(&s); }

void SilentAudioDevice::OnFrameStart(Engine&) {
  const double t = now();
  std::erase_if(voices_, [t](const auto& entry) { return entry.second.head.ended(t); });
}

void SilentAudioDevice::OnPauseChanged(Engine&, bool paused) {
  // This clock runs on while the game is paused, which is why each playhead has to be held.
  const double t = now();
  for (auto& [source, v] : voices_) {
    if (paused && v.head.playing(t)) {
      v.head.Pause(t);
      v.heldByPause = true;
    } else if (!paused && v.heldByPause) {
      v.heldByPause = false;
      v.head.Resume(t);
    }
  }
}

}  // namespace eng
