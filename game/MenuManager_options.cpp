// The options panel: sound and automatic zoom, the store page, the privacy settings.
#include "game/GameServices.h"
#include "game/MenuManager.h"
#include "game/SettingsKeys.h"
#include "game/Switches.h"

using namespace eng;

void MenuManager::TurnOffOnSound() {
  Play_Sound("btn");  // heard when sound was on, silent when it comes back
  hasSound = FlipSound(engine(), {soundBtn, SpriteSound, SpriteNoSound}, hasSound);
}

void MenuManager::TurnOffOnAutoZoom() {
  Play_Sound("btn");
  FlipAutoZoom(engine(), {autoZoomBtn, SpriteZoom, SpriteNoZoom}, setting::Get(Prefs(engine()), setting::autozoom));
}

void MenuManager::RateTheApp() {
  Play_Sound("btn");
  OpenUrl(engine(), store_page_url);
}

void MenuManager::OpenDataSettingsBtn() {
  // The privacy page is opened by the native services bridge, which this build does not have yet;
  // without it the button does nothing.
}
