// The options panel: sound and automatic zoom, the store page, the privacy settings.
#include "game/GameServices.h"
#include "game/MenuManager.h"
#include "game/QuorelManager.h"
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
  if (auto* bridge = QuorelManager::instance) bridge->VisitPrivacyPolicy();
}
