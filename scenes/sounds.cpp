/*
 * Turns a sound's short name into an asset path for the app's ClipLoader.
 */
#include "scenes/sounds.h"

namespace scenes {

std::shared_ptr<eng::AudioClip> LoadSound(eng::Engine& e, const std::string& name) {
  auto* loader = e.service<ClipLoader>();
  return loader && loader->load ? loader->load("sounds/" + name + ".wav") : nullptr;
}

}  // namespace scenes
