#include "game/Languages_Editor.h"

#include "game/Language.h"

void Languages_Editor::Awake() {
  language = ResolveLanguage(engine());
  tile_str = "tile";
  tiles_str = "tiles";
  out_of_border_str = "Out of borders";
  too_high = "Too high!";
  too_many = "Too many tiles on board!";
  saving_str = "Saving...";
  downloading_thumb = "Downloading thumbnail...";
  board_unreadable = "This board could not be read.";
  save_failed = "The board could not be saved.";
  if (IsTranslatedLanguage(language)) Set_buttons();
}

void Languages_Editor::Set_buttons() {
  // The translated catalogues come with the localisation work; until then every language shows
  // the scene's English texts.
}

std::string Languages_Editor::tilesLeftString(const std::string& t) const { return t + " tiles left"; }

std::string Languages_Editor::tileLeftString(const std::string& t) const { return t + " tile left"; }
