#include "game/Switches.h"

#include "game/GameServices.h"
#include "game/MusicManager.h"

static bool Shows(const eng::Image* img, const char* name) { return img && img->sprite && img->sprite->name == name; }

bool FlipSound(eng::Engine& e, const SwitchPictures& sw, bool hasSound) {
  const bool wasOn = sw.button ? Shows(sw.button, "sound") : hasSound;
  MusicManager* music = MusicManager::Find(e);
  if (sw.button) sw.button->sprite = wasOn ? sw.off : sw.on;
  Prefs(e).SetString("sound", wasOn ? "no" : "yes");
  if (music) {
    if (wasOn)
      music->Pause();
    else
      music->PlayNextSong();  // a paused clip is not resumed: the playlist moves on
  }
  return !wasOn;
}

bool FlipAutoZoom(eng::Engine& e, const SwitchPictures& sw, bool isOn) {
  const bool wasOn = sw.button ? Shows(sw.button, "zoom") : isOn;
  if (sw.button) sw.button->sprite = wasOn ? sw.off : sw.on;
  Prefs(e).SetString("autozoom", wasOn ? "no" : "yes");
  return !wasOn;
}
