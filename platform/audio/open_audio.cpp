/*
 * Opens the mixer if sound is wanted and falls back to the silent device when that fails, leaving
 * the reason in message; silent is set only when the silent device is used.
 */
#include "platform/audio/open_audio.h"

#include "platform/audio/mixer_audio_device.h"

namespace eng {

OpenedAudio OpenAudio(Engine& engine, bool withSound) {
  OpenedAudio out;
  if (withSound) {
    if (auto mixer = MixerAudioDevice::Open(engine, &out.message)) {
      out.device = std::move(mixer);
      return out;
    }
  }
  auto silent = std::make_unique<SilentAudioDevice>(engine);
  out.silent = silent.get();
  out.device = std::move(silent);
  return out;
}

}  // namespace eng
