// The options panel: sound and automatic zoom, the store page, the privacy settings.
#include "game/GameServices.h"
#include "game/MenuManager.h"
#include "game/MusicManager.h"

using namespace eng;

namespace {
bool Shows(const Image* img, const char* name) { return img && img->sprite && img->sprite->name == name; }
}  // namespace

void MenuManager::TurnOffOnSound() {
  Play_Sound("btn");  // heard when sound was on, silent when it comes back
  auto& prefs = Prefs(engine());
  MusicManager* music = MusicManager::Find(engine());
  // Without a toggle picture the flag tells the state.
  const bool on = soundBtn ? Shows(soundBtn, "sound") : hasSound;
  if (on) {
    hasSound = false;
    if (soundBtn) soundBtn->sprite = SpriteNoSound;
    prefs.SetString("sound", "no");
    if (music) music->Pause();
  } else {
    hasSound = true;
    if (soundBtn) soundBtn->sprite = SpriteSound;
    prefs.SetString("sound", "yes");
    if (music) music->PlayNextSong();
  }
}

void MenuManager::TurnOffOnAutoZoom() {
  Play_Sound("btn");
  auto& prefs = Prefs(engine());
  const bool on = autoZoomBtn ? Shows(autoZoomBtn, "zoom") : prefs.GetString("autozoom") != "no";
  if (autoZoomBtn) autoZoomBtn->sprite = on ? SpriteNoZoom : SpriteZoom;
  prefs.SetString("autozoom", on ? "no" : "yes");
}

void MenuManager::RateTheApp() {
  Play_Sound("btn");
  OpenUrl(engine(), store_page_url);
}

void MenuManager::OpenDataSettingsBtn() {
  // The privacy page is opened by the native services bridge, which this build does not have yet;
  // without it the button does nothing.
}
