#pragma once
// The customize panel (tile styles and backgrounds) and its buy-with-coins popup, the same in the
// menu and on the game screen.
#include <functional>
#include <string>

#include "game/StyleShop.h"
#include "scenes/panel_kit.h"

namespace scenes {

struct CustomizePanel {
  eng::GameObject* container = nullptr;  // rests at (0, -500)
  eng::GameObject* purchase = nullptr;   // rests at (0, -500)
  eng::Text* balance = nullptr;          // the balance line, placed by its preferred width
  eng::Text* userid = nullptr;           // hidden unless a player id is known
};

struct CustomizeHandlers {
  std::function<void(const std::string&)> select;
  std::function<void()> close;
  std::function<void(bool)> closeBuy;
};

CustomizePanel BuildCustomizePanel(PanelKit& panels, eng::GameObject* canvas, StyleShop& shop, const CustomizeHandlers& h);

}  // namespace scenes
