#pragma once
// The panels of every scene, built one way: a dimmed layer holding a framed card, the card's title,
// a close button inside the frame line, and rounded buttons with a label. The menu, the game screen
// and the editor build their panels with it, so they look and measure alike.
#include <functional>
#include <string>

#include "scenes/menu_art.h"
#include "scenes/ui_kit.h"

namespace scenes {

// The card picture's frame line runs 9 units inside its edge; what a card holds keeps this far in.
inline constexpr float kCardInset = 14;

// Text sizes of a build. A canvas unit is 1.28 pixels on a 360 × 640 portrait screen and 0.72 on a
// 640 × 360 landscape one, so the landscape texts take more units to stay readable (11 pixels at
// the least: portrait 9 units, landscape 16).
struct PanelStyles {
  TextStyle title, body, button, note;
  int smallest;     // the smallest font size a text of this build may have
  float closeSide;  // the close button, kCardInset in from the card's top-right corner
};
const PanelStyles& StylesFor(bool portrait);

// A panel: the layer is what the scene shows, hides or slides; the card sits in its middle.
struct Card {
  eng::GameObject* layer = nullptr;
  eng::GameObject* card = nullptr;
};

class PanelKit {
 public:
  PanelKit(UiKit& ui, bool portrait) : ui_(ui), art_(ui), styles_(StylesFor(portrait)), portrait_(portrait) {}
  UiKit& ui() { return ui_; }
  MenuArt& art() { return art_; }
  const PanelStyles& styles() const { return styles_; }
  bool portrait() const { return portrait_; }

  // A framed cream card (marked as a frame for the layout checks).
  eng::GameObject* CardBox(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                           Anchor a = Anchor::Center());
  // A layer filling `parent`, dimmed, resting at `rest`, with a card of cardSize at cardPos in it.
  // The dim takes the taps meant for what lies under it.
  Card DimCard(eng::GameObject* parent, const std::string& name, eng::Vec2 cardSize, eng::Vec2 rest = {0, 0},
               eng::Vec2 cardPos = {0, 0});
  // The card's title across its top band, inside the frame.
  eng::Text* Title(eng::GameObject* card, const std::string& name, const std::string& text);
  // The close button in the card's top-right corner, inside the frame line.
  eng::Button* CloseButton(eng::GameObject* card, const std::string& name, std::function<void()> onClick);
  // A rounded button tinted `color`, without a label.
  eng::Button* RoundedButton(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                             eng::Color color, std::function<void()> onClick, Anchor a = Anchor::Center());
  // A rounded button with a centred label (the button's style unless one is given); LabelOf finds it.
  eng::Button* TextButton(eng::GameObject* parent, const std::string& name, const std::string& label, eng::Vec2 pos,
                          eng::Vec2 size, std::function<void()> onClick, eng::Color color = palette::kButton);
  eng::Button* TextButton(eng::GameObject* parent, const std::string& name, const std::string& label, eng::Vec2 pos,
                          eng::Vec2 size, std::function<void()> onClick, eng::Color color, TextStyle style);
  static eng::Text* LabelOf(eng::Button* b);
  // A rounded box tinted `color` from a nine-sliced picture ("button" or "panel"), or a drawn one
  // while the picture is missing.
  eng::Image* RoundedBox(eng::GameObject* parent, const std::string& name, eng::Vec2 pos, eng::Vec2 size,
                         eng::Color color, const std::string& picture = "button", Anchor a = Anchor::Center());

 private:
  UiKit& ui_;
  MenuArt art_;
  const PanelStyles& styles_;
  bool portrait_;
};

}  // namespace scenes
