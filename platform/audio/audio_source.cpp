/*
 * Forwards each source call to the engine's audio device, looked up anew per call; without a game
 * object or a device the calls do nothing, isPlaying() is false and time() is 0.
 */
#include "platform/audio/audio.h"

#include "platform/core/engine.h"

namespace eng {

AudioDevice* AudioSource::device() const { return gameObject() ? engine().service<AudioDevice>() : nullptr; }

AudioSource::~AudioSource() {
  // A device can keep this source's address, so it has to let go before the memory does.
  if (auto* d = device()) d->Forget(*this);
}

void AudioSource::Play() {
  if (auto* d = device(); d && clip) d->Play(*this);
}
void AudioSource::Pause() {
  if (auto* d = device()) d->Pause(*this);
}
void AudioSource::UnPause() {
  if (auto* d = device()) d->UnPause(*this);
}
void AudioSource::Stop() {
  if (auto* d = device()) d->Stop(*this);
}
bool AudioSource::isPlaying() const {
  auto* d = device();
  return d && d->IsPlaying(*this);
}
float AudioSource::time() const {
  auto* d = device();
  return d ? d->Time(*this) : 0;
}

}  // namespace eng
