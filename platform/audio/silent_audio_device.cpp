#include "platform/audio/silent_audio_device.h"

#include <iterator>

namespace eng {

SilentAudioDevice::SilentAudioDevice(Engine& engine) : engine_(engine) {
  engine_.Provide<AudioDevice>(this);
  engine_.AddSystem(this);
}

SilentAudioDevice::~SilentAudioDevice() {
  engine_.RemoveSystem(this);
  if (engine_.service<AudioDevice>() == this) engine_.Provide<AudioDevice>(nullptr);
}

void SilentAudioDevice::Play(AudioSource& s) {
  if (!s.clip) return;
  Voice& v = voices_[&s];
  v.clip = s.clip;
  v.head.Start(now(), s.clip->length, s.loop);
  if (log_.size() >= kLogLimit) log_.erase(log_.begin(), log_.begin() + static_cast<std::ptrdiff_t>(kLogLimit / 2));
  log_.push_back({s.clip->name, s.gameObject() ? s.gameObject()->name : std::string(), now(), s.loop, s.mute});
}

void SilentAudioDevice::Pause(AudioSource& s) {
  if (auto it = voices_.find(&s); it != voices_.end()) it->second.head.Pause(now());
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

}  // namespace eng
