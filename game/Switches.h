#pragma once
// The sound and auto-zoom switches, the same on the menu's options panel and the game screen's pause
// panel. The screen holds the switch's state; the button only draws it (on and off pictures), and the
// settings store keeps it as "yes" or "no".
#include <memory>

#include "platform/core/engine.h"
#include "platform/ui/widgets.h"

struct SwitchPictures {
  eng::Image* button = nullptr;
  std::shared_ptr<eng::Sprite> on, off;
  // The button shows the picture of the state.
  void Draw(bool isOn) const;
};

// Flips sound and music from the screen's state: "sound" = "no" and the music paused, or "yes" and
// the music's next song; the button draws the new state. Returns it.
bool FlipSound(eng::Engine& e, const SwitchPictures& sw, bool hasSound);
// Flips "autozoom" from the state `isOn`; the button draws the new state. Returns it.
bool FlipAutoZoom(eng::Engine& e, const SwitchPictures& sw, bool isOn);
