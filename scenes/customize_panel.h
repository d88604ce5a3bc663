#pragma once
// The customize panel (tile styles and backgrounds) and its buy-with-coins popup, the same in the
// menu and on the game screen.
#include <functional>
#include <map>
#include <string>

#include "game/StyleShop.h"
#include "scenes/panel_kit.h"

namespace scenes {

struct CustomizePanel {
  eng::GameObject* container = nullptr;  // rests at (0, -500)
  eng::GameObject* purchase = nullptr;   // rests at (0, -500)
  eng::Text* balance = nullptr;          // the balance line, placed by its preferred width
  eng::Text* userid = nullptr;           // hidden unless a player id is known
  // Its texts by catalogue key (customize, tiles_style, classic, …, buy_item, buy_upgrade), for the
  // scene's catalogue to translate.
  std::map<std::string, eng::Text*> texts;
};

struct CustomizeHandlers {
  std::function<void(const std::string&)> select;
  std::function<void()> close;
  std::function<void(bool)> closeBuy;
};

// The English text of a catalogue key.
using EnglishTexts = std::function<std::string(const std::string&)>;

// balanceBar: the width its controller places the balance line in (Set_text_balance).
CustomizePanel BuildCustomizePanel(PanelKit& panels, eng::GameObject* canvas, StyleShop& shop, const CustomizeHandlers& h,
                                   float balanceBar, const EnglishTexts& english);

}  // namespace scenes
