// The customize panel of the menu: it rises over the intro, the mode choice or a level page; the
// catalogue and the buy popup behave as on the game screen (StyleShop).
#include "game/GameServices.h"
#include "game/MenuManager.h"

using namespace eng;

void MenuManager::DisplayCustomize() {
  if (moving) return;
  if (!shop.load_customize) {
    auto& prefs = Prefs(engine());
    shop.Prepare(prefs.GetString("tile"), prefs.GetString("background"));
    if (userid && prefs.HasKey("player_id")) {
      userid->text = "user id: " + prefs.GetString("player_id");
      userid->gameObject()->SetActive(true);
    }
  }
  Play_Sound("btn");
  moving = true;
  facing_customize = true;
  if (facing_level) MoveContainerUpDown(1);
  MoveIntroUpDown(1);
  ShowCustomize(0);
}

void MenuManager::HideCustomize() {
  if (moving) return;
  Play_Sound("btn");
  moving = true;
  facing_customize = false;
  if (!facing_intro && !facing_mid_intro) MoveContainerUpDown(0);
  MoveIntroUpDown(0);
  ShowCustomize(1);
}
