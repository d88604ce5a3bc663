#pragma once
// The sound and auto-zoom switches, the same on the menu's options panel and the game screen's pause
// panel: a button showing its on or off picture (the on pictures are named "sound" and "zoom") and a
// "yes"/"no" text in the settings store.
#include <memory>

#include "platform/core/engine.h"
#include "platform/ui/widgets.h"

struct SwitchPictures {
  eng::Image* button = nullptr;
  std::shared_ptr<eng::Sprite> on, off;
};

// Flips sound and music: "sound" = "no" and the music paused, or "yes" and the music's next song.
// Without a button the flag `hasSound` tells the state. Returns the new flag.
bool FlipSound(eng::Engine& e, const SwitchPictures& sw, bool hasSound);
// Flips "autozoom"; without a button `isOn` tells the state. Returns whether it is now on.
bool FlipAutoZoom(eng::Engine& e, const SwitchPictures& sw, bool isOn);
