// The language chooser over the options card: one button per language, each named in its own
// language, in a list that scrolls.
#include <algorithm>
#include <cmath>

#include "game/Language.h"
#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

namespace {
constexpr float kRowHeight = 44, kRowGap = 6;
}  // namespace

void BuildLanguageChooser(MenuBuild& b, GameObject* card) {
  UiKit& kit = b.kit;
  Languages_Menu* lang = &b.lang;
  GameObject* chooser = b.panels.CardBox(card, "languageContainer", {0, 0}, {0, 0}, Anchor::Stretch());
  // The title as the panel kit lays one out, sized from the card the chooser covers.
  const Vec2 cardSize = card->rectTransform()->sizeDelta;
  const TextStyle& titleStyle = b.panels.styles().title;
  const float titleHeight = titleStyle.size * 1.45f;
  lang->elements["language_title"] =
      kit.Label("language_title", chooser, lang->EnglishText("language_title"), {0, -kCardInset - 2},
                {cardSize.x - 2 * (kCardInset + b.panels.styles().closeSide + 4), titleHeight}, titleStyle, Anchor::Top());
  b.panels.CloseButton(chooser, "HideLanguageChoice", [chooser] { chooser->SetActive(false); });

  // The view under the title; the list hangs from its top edge and is dragged up and down in it.
  // As many whole rows as the card holds: at rest no row is cut by the view's edges.
  const float top = kCardInset + titleHeight + 8;
  const float room = cardSize.y - top - kCardInset - 4, pitch = kRowHeight + kRowGap;
  const float rows = std::max(1.0f, std::floor((room - kRowGap) / pitch));
  const Vec2 viewSize{cardSize.x - 2 * kCardInset - 8, rows * pitch + kRowGap};
  Image* view = kit.Box("languageList", chooser, {0, -top}, viewSize, {0, 0, 0, 0.04f}, {}, Anchor::Top());
  view->gameObject()->AddComponent<RectMask>();
  auto* scroll = view->gameObject()->AddComponent<ScrollRect>();
  const auto& names = LanguageNames();
  const float height = names.size() * (kRowHeight + kRowGap) + kRowGap;
  GameObject* content = kit.Node("languageListContent", view->gameObject(), {0, 0}, {viewSize.x, height}, Anchor::Top());
  scroll->content = content->rectTransform();

  float y = -kRowGap - kRowHeight / 2;
  for (const std::string& name : names) {
    // Each button reads in its own language; Arabic is shaped for the renderer.
    std::string label = lang->NativeName(name);
    if (IsRightToLeft(name)) label = ShapeRightToLeft(label);
    Button* pick = b.panels.TextButton(content, "ChooseLanguage_" + name, label, {0, 0},
                                       {viewSize.x - 16, kRowHeight}, [lang, name] { lang->ChooseLanguage(name); });
    RectTransform* r = pick->gameObject()->rectTransform();
    r->anchorMin = r->anchorMax = {0.5f, 1};
    r->anchoredPosition = {0, y};
    y -= kRowHeight + kRowGap;
  }
  chooser->SetActive(false);
  lang->languageContainer = chooser;
}

}  // namespace scenes
