// The customize panel of the menu: it rises over the intro, the mode choice or a level page; the
// catalogue and the buy popup behave as on the game screen (StyleShop).
#include "game/GameServices.h"
#include "game/MenuManager.h"

using namespace eng;

void MenuManager::DisplayCustomize() {
  if (!nav.Allows(MoveOf(MenuMoveId::ShowCustomize), shop.facing_purchase)) return;
  if (!shop.load_customize) {
    auto& prefs = Prefs(engine());
    shop.Prepare(prefs.GetString("tile"), prefs.GetString("background"));
    if (userid && prefs.HasKey("player_id")) {
      userid->text = "user id: " + prefs.GetString("player_id");
      userid->gameObject()->SetActive(true);
    }
  }
  Go(MenuMoveId::ShowCustomize);
}

void MenuManager::HideCustomize() { Go(MenuMoveId::HideCustomize); }
