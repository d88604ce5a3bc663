// The game screen's customize panel: tile styles and backgrounds, applied to the board at once.
#include "game/BoardManager.h"
#include "game/CameraController.h"
#include "game/GameServices.h"
#include "game/PlayerData.h"
#include "game/SettingsKeys.h"
#include "game/TileManager.h"

using namespace eng;

// Chooses a member set by address and fills it on first use, so later calls return the stored
// pictures. A set that is still empty after loading is asked for again next time; a name matching
// no branch uses the classic set.
const PictureSet& BoardManager::PictureSetFor(const std::string& style) {
  const std::string s = ChosenTileStyle(style);
  PictureSet* set = &sprite_obj_classic;
  if (s == "gold") set = &sprite_obj_gold;
  else if (s == "egypt") set = &sprite_obj_egypt;
  else if (s == "usa") set = &sprite_obj_usa;
  else if (s == "maya") set = &sprite_obj_maya;
  else if (s == "numbers") set = &sprite_obj_numbers;
  else if (s == "casino") set = &sprite_obj_casino;
  else if (s == "pirates") set = &sprite_obj_pirates;
  else if (s == "emerald") set = &sprite_obj_emerald;
  else if (s == "emoji") set = &sprite_obj_emoji;
  else if (s == "flags") set = &sprite_obj_flags;
  if (set->empty() && loadPictureSet) *set = loadPictureSet(s);
  return *set;
}

void BoardManager::ChangeTileStyle(const std::string& style) {
  // Set before the loop, which reads its pictures through this pointer. The pointer stays usable
  // because PictureSetFor returns a member, not a copy.
  selected_sprite_obj = &PictureSetFor(style);
  selected_style = ChosenTileStyle(style);
  for (int f = 0; f < _Floors; ++f)
    for (int c = 0; c < _X_tiles; ++c)
      for (int r = 0; r < _Y_tiles; ++r) {
        TileManager* t = board_array_master(f, c, r) != 0 ? tiles_array(f, c, r) : nullptr;
        // A type outside the new set keeps its present picture, so a shorter set is not read past
        // its end.
        if (t && t->_type >= 0 && t->_type < static_cast<int>(selected_sprite_obj->size()))
          t->SetFace(t->_type, (*selected_sprite_obj)[t->_type]);
      }
}

void BoardManager::Customize() {
  // Only where styles may change, and never once the board is won or lost.
  if (!CustomizeAllowed() || gameEnded) return;
  // Preparation is skipped once the shop reports it as loaded. Ownership is read before Prepare is
  // given the chosen tile and background.
  if (!shop.load_customize) {
    if (ShowsNewItemBadge(board_kind, level) && Notification) Notification->SetActive(false);
    player_data::Ensure(engine());
    if (auto doc = player_data::Load(engine())) shop.LoadOwnership(*doc);
    auto& prefs = Prefs(engine());
    shop.Prepare(setting::Get(prefs, setting::tile), setting::Get(prefs, setting::background));
    Set_text_balance(current_coins);
  }
  // Presses during a slide are dropped; the flag falls when the slide calls back.
  if (customizeSliding) return;
  Play_Sound("btn");
  player_can_move = false;
  gamePaused = true;
  customizeSliding = true;
  facing_customize = true;
  HidePlayButtons();
  StartSlide(CustomizeContainer, {0, 0}, 10, [this] { customizeSliding = false; }, "SlideCustomize");
}

// Taps work again at once, but the play buttons return only when the panel has finished sliding to
// y -500.
void BoardManager::CloseCustomize() {
  player_can_move = true;
  gamePaused = false;
  facing_customize = false;
  customizeSliding = true;
  StartSlide(CustomizeContainer, {0, -500}, 10, [this] {
    customizeSliding = false;
    ShowPlayButtons();
  }, "SlideCustomize");
}
