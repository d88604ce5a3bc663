// The game screen's UI: the bars and corner buttons, the popups, the sliding pause/victory panel and
// the customize panel. Layout only; the behaviour is the board controller's.
#include "scenes/base_panels.h"

#include "scenes/base_parts.h"
#include "scenes/customize_panel.h"

using namespace eng;

namespace scenes {

Text* BaseBuild::Key(const std::string& key, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size,
                     TextStyle style, Anchor a) {
  Text* t = kit.Label(name, parent, lang.EnglishText(key), pos, size, style, a);
  lang.elements[key] = t;
  return t;
}

Button* BaseBuild::KeyButton(const std::string& name, const std::string& key, GameObject* parent, Vec2 pos, Vec2 size,
                             std::function<void()> onClick, Color color) {
  Button* btn = panels.TextButton(parent, name, lang.EnglishText(key), pos, size, std::move(onClick), color);
  lang.elements[key] = PanelKit::LabelOf(btn);
  return btn;
}

void BuildBasePanels(UiKit& kit, GameObject* canvas, BoardManager& b, bool portrait) {
  PanelKit panels(kit, portrait);
  BaseBuild bb{panels, kit, b, *b.lang, portrait, canvas};
  BuildBars(bb);
  BuildEndPopups(bb);
  BuildSlidingPanel(bb);
  BuildLaterPopups(bb);

  // The customize panel and its buy popup, the same as the menu's.
  Languages_Board* lang = b.lang;
  CustomizePanel panel = BuildCustomizePanel(
      panels, canvas, b.shop,
      {[&b](const std::string& s) { b.SelectStyle(s); }, [&b] { b.CloseCustomize(); }, [&b](bool snd) { b.CloseBuyMenu(snd); }},
      portrait ? 250 : 400,  // the bar the balance line is placed in (Set_text_balance)
      [lang](const std::string& key) { return lang->EnglishText(key); });
  for (const auto& [key, t] : panel.texts) lang->elements[key] = t;
  b.CustomizeContainer = panel.container;
  b.balance = panel.balance;
}

}  // namespace scenes
