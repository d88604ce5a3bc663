#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/audio/audio.h"
#include "platform/core/engine.h"

namespace scenes {

// Loads a clip by its path under the asset folder; the app provides it (a clip for the real
// device, or one that only knows its length for the silent device).
struct ClipLoader {
  std::function<std::shared_ptr<eng::AudioClip>(const std::string& path)> load;
};

// A shipped effect, "sounds/<name>.wav"; null when there is none or no loader.
std::shared_ptr<eng::AudioClip> LoadSound(eng::Engine& e, const std::string& name);

}  // namespace scenes
