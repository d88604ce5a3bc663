#pragma once
// The menu's text catalogue: the menu's English texts (by element key, to write over the scene's
// texts when the player picks English), the texts the menu shows from code, the welcome message,
// and the language chooser.
#include <map>
#include <string>
#include <vector>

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
  // The title the menu shows: the build's own name.
  std::string title = "Tesselane";

  // ---- texts the menu shows from code
  std::string loading_str, played, times_, user_not_logged_in, appear_offline, downloading_board,
      error_while_downloading, preview, play, edit, publish, rate;
  // An own board whose file cannot be read: its entry, and the notice when it is chosen.
  std::string damaged_board;

  // The English text of a menu element key ("" for an unknown key); the scene authors from it.
  static std::string EnglishText(const std::string& key);
  // Every element key the catalogue writes, in a fixed order.
  static const std::vector<std::string>& ElementKeys();
  // The languages whose texts are ready to be picked in the chooser.
  static const std::vector<std::string>& ReadyLanguages();

  void Awake() override;  // resolves the language, assigns the English fields, applies a translation
  void Set_buttons(bool force_english);
  void ShowLanguageChoice();
  void ChooseLanguage(const std::string& l);
  // The first message of the support thread. Never shaped, whatever the language.
  std::string Welcome(const std::string& game_title) const;

 private:
  void AssignEnglishFields();
  void WriteEnglish();
  void CopyToTutorial();
};
