/*
 * Supplies the editor's status texts, labels and remaining-tiles counts in the player's language.
 * Awake loads the catalogue before anything reads it, fills the fields in English, then calls
 * Set_buttons for a translated language to overwrite them. Right-to-left shaping comes last, on
 * text already in its final wording.
 */
#include "game/Languages_Editor.h"

#include "game/Language.h"

// Ties each catalogue key to the member it fills. Awake and Set_buttons both walk this list, so a
// text added here is assigned, translated and shaped without further code.
TextFields Languages_Editor::Fields() {
  return {{"tile_str", &tile_str},
          {"tiles_str", &tiles_str},
          {"out_of_border_str", &out_of_border_str},
          {"too_high", &too_high},
          {"too_many", &too_many},
          {"saving_str", &saving_str},
          {"downloading_thumb", &downloading_thumb},
          {"board_unreadable", &board_unreadable},
          {"save_failed", &save_failed}};
}

void Languages_Editor::Awake() {
  NameElementsByKey(elements);
  language = ResolveLanguage(engine());
  texts_.Load(engine(), language);
  AssignFields(Fields(), [this](const std::string& k) -> const std::string& { return texts_.English(k); });
  if (IsTranslatedLanguage(language)) Set_buttons();
}

const std::string& Languages_Editor::EnglishText(const std::string& key) { return texts_.English(engine(), key); }

void Languages_Editor::Set_buttons() {
  const LanguageTable* own = texts_.own();
  if (!own) return;  // the file did not load: the screen stays in English
  const auto written = WriteElementTexts(*own, elements);
  AssignFields(Fields(), [this](const std::string& k) -> const std::string& { return texts_.Text(k); });
  ApplyScreenLayout(engine(), texts_, "editor", [this](const std::string& k) { return ElementObject(elements, k); });
  if (!IsRightToLeft(language)) return;
  for (eng::Text* t : written) RTLSupport(t);
  // The list is a temporary, but its entries point at the members, so the shaped text stays in the
  // object.
  for (auto& [key, field] : Fields()) *field = ReturnRTLString(*field);
}

std::string Languages_Editor::Shown(std::string text) const {
  return IsRightToLeft(language) && texts_.own() ? ReturnRTLString(text) : text;
}

// The count is inserted before shaping, so number and words are shaped as one line.
std::string Languages_Editor::tilesLeftString(const std::string& t) const {
  return Shown(texts_.Form("tilesLeftString", {{"n", t}}));
}

std::string Languages_Editor::tileLeftString(const std::string& t) const {
  return Shown(texts_.Form("tileLeftString", {{"n", t}}));
}

void Languages_Editor::RTLSupport(eng::Text* element) const {
  if (element) element->text = ReturnRTLString(element->text);
}

std::string Languages_Editor::ReturnRTLString(const std::string& text) const { return ShapeRightToLeft(text); }
