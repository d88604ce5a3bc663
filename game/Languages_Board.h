#pragma once
// The game screen's text catalogue: the texts its controller shows from code, the methods that
// build texts with numbers in them, and the screen's text elements to translate. The texts are
// the shipped language files (LanguageTable).
#include <map>
#include <string>

#include "game/CatalogueTexts.h"
#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"

class Languages_Board : public eng::Behaviour {
 public:
  std::string language = "English";

  // Text elements of the scene by their catalogue keys (tuto1 … tuto4, game_lost, no_more_moves,
  // star1, level, …), set by the scene.
  std::map<std::string, eng::Text*> elements;

  // Texts shown from code.
  std::string level_str, game_of_day, your_mahjong_str, community_str, time_up;

  void Awake() override;  // resolves the language, assigns the English texts, applies a translation
  void Set_buttons();

  // The English text of a key, for the scene to lay its elements out with.
  const std::string& EnglishText(const std::string& key);

  std::string CongratulationOnReaching(const std::string& level) const;
  std::string Gain_More(int coins) const;
  std::string timeUnderString(const std::string& min, const std::string& sec) const;
  std::string Msg_strings(int level, const std::string& game_title) const;
  // The level counter of a numbered level ("Level 12", "第12级").
  std::string LevelCaption(int level) const;

  void RTLSupport(eng::Text* element) const;
  std::string ReturnRTLString(const std::string& text) const;

 private:
  TextFields Fields();
  // Shapes a method's result in Arabic.
  std::string Shown(std::string text) const;

  CatalogueTexts texts_;
};
