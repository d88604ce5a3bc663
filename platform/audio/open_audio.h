#pragma once
// Choosing the audio device at start-up: the mixer when sound is wanted and the machine has it,
// the silent device otherwise. A machine without sound is not an error; the game plays on mute.
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/audio/silent_audio_device.h"
#include "platform/core/engine.h"

namespace eng {

struct OpenedAudio {
  std::unique_ptr<AudioDevice> device;  // never null; already the engine's device and in its frame
  SilentAudioDevice* silent = nullptr;  // set when nothing will be heard (for its log)
  std::string message;                  // why the mixer was not opened, when it was wanted
};

// withSound false (headless runs) always gives the silent device.
OpenedAudio OpenAudio(Engine& engine, bool withSound);

}  // namespace eng
