// The customize panel of the menu: it rises over the intro, the mode choice or a level page; the
// catalogue and the buy popup behave as on the game screen (StyleShop).
#include "game/GameServices.h"
#include "game/MenuManager.h"
#include "game/SettingsKeys.h"

using namespace eng;

void MenuManager::DisplayCustomize() {
  if (!nav.Allows(MoveOf(MenuMoveId::ShowCustomize), shop.facing_purchase)) return;
  if (!shop.load_customize) {
    auto& prefs = Prefs(engine());
    shop.Prepare(setting::Get(prefs, setting::tile), setting::Get(prefs, setting::background));
    if (userid && setting::Has(prefs, setting::player_id)) {
      userid->text = "user id: " + setting::Get(prefs, setting::player_id);
      userid->gameObject()->SetActive(true);
    }
  }
  Go(MenuMoveId::ShowCustomize);
}

void MenuManager::HideCustomize() { Go(MenuMoveId::HideCustomize); }
