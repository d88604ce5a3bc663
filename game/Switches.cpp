/*
 * Each flip works out the new state from the one passed in, draws it, stores it and returns it.
 * The caller has to keep the result, or its next flip starts from the old state.
 */
#include "game/Switches.h"

#include "game/GameServices.h"
#include "game/MusicManager.h"
#include "game/SettingsKeys.h"

void SwitchPictures::Draw(bool isOn) const {
  if (button) button->sprite = isOn ? on : off;
}

bool FlipSound(eng::Engine& e, const SwitchPictures& sw, bool hasSound) {
  const bool on = !hasSound;
  sw.Draw(on);
  setting::Set(Prefs(e), setting::sound, on);
  // The setting is already stored here, so it changes even when no music manager is found.
  if (MusicManager* music = MusicManager::Find(e)) {
    if (on)
      music->PlayNextSong();  // a paused clip is not resumed: the playlist moves on
    else
      music->Pause();
  }
  return on;
}

bool FlipAutoZoom(eng::Engine& e, const SwitchPictures& sw, bool isOn) {
  const bool on = !isOn;
  sw.Draw(on);
  setting::Set(Prefs(e), setting::autozoom, on);
  return on;
}
