#pragma once
// The pieces of the game screen's UI, each built by its own function from one shared context. Each
// piece lays itself out for the build: the portrait panels on the 320 × 500 canvas, the landscape
// ones on the 888 × 500 canvas, using its width (its texts take more units there, see PanelStyles).
#include <functional>
#include <string>

#include "game/BoardManager.h"
#include "game/Languages_Board.h"
#include "scenes/panel_kit.h"
#include "scenes/ui_kit.h"

namespace scenes {

struct BaseBuild {
  PanelKit& panels;
  UiKit& kit;
  BoardManager& b;
  Languages_Board& lang;
  bool portrait;
  eng::GameObject* canvas = nullptr;

  const PanelStyles& styles() const { return panels.styles(); }

  // A label showing its catalogue key's English text, known to the catalogue by that key.
  eng::Text* Key(const std::string& key, const std::string& name, eng::GameObject* parent, eng::Vec2 pos,
                 eng::Vec2 size, TextStyle style, Anchor a = Anchor::Center());
  // A rounded button whose label is its catalogue key's text.
  eng::Button* KeyButton(const std::string& name, const std::string& key, eng::GameObject* parent, eng::Vec2 pos,
                         eng::Vec2 size, std::function<void()> onClick, eng::Color color = palette::kButton);
};

// The grey of the buttons that leave or decline.
inline constexpr eng::Color kQuietButton{0.45f, 0.42f, 0.38f, 1};

// In drawing order: the sliding panel covers the end popups, the later popups cover it.
void BuildBars(BaseBuild& bb);          // the top bar, the corner buttons, the tutorial (base_bars.cpp)
void BuildEndPopups(BaseBuild& bb);     // the dead end and the lost game (base_popups.cpp)
void BuildSlidingPanel(BaseBuild& bb);  // the panel shared by pause and victory (base_win_panel.cpp)
void BuildLaterPopups(BaseBuild& bb);   // the rating prompt, the every-10-levels reward (base_popups.cpp)

}  // namespace scenes
