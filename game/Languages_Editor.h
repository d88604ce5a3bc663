#pragma once
// The editor's text catalogue: the texts its controller shows from code, the methods that build
// the remaining-tiles text, and the screen's text elements to translate. The texts are the
// shipped language files (LanguageTable).
#include <map>
#include <string>

#include "game/CatalogueTexts.h"
#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"

class Languages_Editor : public eng::Behaviour {
 public:
  std::string language = "English";

  // Text elements of the scene by their catalogue keys (step1 … step4, help1 … help3, delete_,
  // save_quit, help, play_this_board, sure_restart), set by the scene.
  std::map<std::string, eng::Text*> elements;

  // Texts shown from code.
  std::string tile_str, tiles_str, out_of_border_str, too_high, too_many, saving_str, downloading_thumb;
  // When a board file cannot be read, or a board cannot be written.
  std::string board_unreadable, save_failed;

  void Awake() override;  // resolves the language, assigns the English texts, applies a translation
  void Set_buttons();

  // The English text of a key, for the scene to lay its elements out with.
  const std::string& EnglishText(const std::string& key);

  // The remaining-tiles text: "10 tiles left", and for 0 or 1 "1 tile left".
  std::string tilesLeftString(const std::string& t) const;
  std::string tileLeftString(const std::string& t) const;

  void RTLSupport(eng::Text* element) const;
  std::string ReturnRTLString(const std::string& text) const;

 private:
  TextFields Fields();
  // Shapes a method's result in Arabic.
  std::string Shown(std::string text) const;

  CatalogueTexts texts_;
};
