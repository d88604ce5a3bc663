#pragma once
// The menu's text catalogue: the menu's texts by element key (the English ones written back when
// the player picks English), the texts the menu shows from code, the welcome message, and the
// language chooser. The texts are the shipped language files (LanguageTable).
#include <map>
#include <string>
#include <vector>

#include "game/CatalogueTexts.h"
#include "platform/core/behaviour.h"
#include "platform/ui/widgets.h"

class Languages_Menu : public eng::Behaviour {
 public:
  std::string language = "English";

  // ---- set in the scene
  // Text elements by their catalogue keys (playMain, classic_mode, earn2000, nothing_yet, …).
  std::map<std::string, eng::Text*> elements;
  eng::Text *mainTitle = nullptr, *playMain = nullptr, *titleTutorial = nullptr, *playTutorial = nullptr,
            *loadingBoard = nullptr;
  eng::GameObject* languageContainer = nullptr;
  // The buttons the Simplified Chinese layout rearranges (the scene may lack some of them).
  eng::GameObject *btnFB = nullptr, *btnFriends = nullptr, *btnOptions = nullptr, *btnMsg = nullptr,
                  *btnMostPopular = nullptr, *btnLatest = nullptr;
  // The build's own name ("Tesselane", "Dunmere"): the title in the languages without a rendering
  // of their own.
  std::string title = "Tesselane";

  // ---- texts the menu shows from code
  std::string loading_str, played, times_, user_not_logged_in, appear_offline, downloading_board,
      error_while_downloading, preview, play, edit, publish, rate;
  // An own board whose file cannot be read: its entry, and the notice when it is chosen.
  std::string damaged_board;
  // The one-line notice of a support thread file that could not be read.
  std::string thread_unreadable;

  // A notice queued before any catalogue was loaded, in its English words (a damaged settings file
  // or save, a board refused), in the menu's language; a line with no "notice_" key as it is.
  std::string Notice(const std::string& english) const;
  // The English text of a key ("" for an unknown key); the scene lays its elements out with it.
  const std::string& EnglishText(const std::string& key);
  // A language's name in itself, for its button in the chooser ("Français").
  std::string NativeName(const std::string& language);

  void Awake() override;  // resolves the language, assigns the English fields, applies a translation
  void Set_buttons(bool force_english);
  void ShowLanguageChoice();
  // The language's size changes for the labels of a list entry the menu builds, each found by the
  // key of the text it shows ("edit", "publish").
  void ApplyLayoutToEntry(const std::map<std::string, eng::Text*>& labelsByKey);
  void ChooseLanguage(const std::string& l);
  // The first message of the support thread. Never shaped, whatever the language.
  std::string Welcome(const std::string& game_title) const;

  void RTLSupport(eng::Text* element) const;
  std::string ReturnRTLString(const std::string& text) const;

 private:
  TextFields Fields();
  eng::GameObject* Named(const std::string& key) const;
  void RememberAuthored();
  void CopyToTutorial();

  CatalogueTexts texts_;
  // What every language starts from: the scene's own title spacing and style and three sizes.
  float titleSpacing_ = 0.7f;
  eng::FontStyle titleStyle_ = eng::FontStyle::Normal;
  std::map<std::string, int> authoredSizes_;
};
