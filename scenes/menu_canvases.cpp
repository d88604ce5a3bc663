// What stands over the menu's panels: the hint hands, the black cover of the entrance; the
// canvases of the welcome tutorial, the loading screen and the one-line notice; and the landscape
// build's sides.
#include <cmath>

#include "platform/ui/canvas_scaler.h"
#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

void BuildHands(MenuBuild& b) {
  MenuManager* m = b.mm();
  for (auto [name, field] : {std::pair{"handIntro", &m->handIntro}, std::pair{"handMidIntro", &m->handMidIntro}}) {
    Image* hand = b.art.Picture(name, b.canvas, {50, 0}, {46, 58}, "hand", palette::kCream, StandIn::Disc);
    // The fingertip is the point the hand aims at.
    hand->gameObject()->rectTransform()->pivot = {0.3f, 0.95f};
    hand->raycastTarget = false;
    auto* shadow = hand->gameObject()->AddComponent<Shadow>();
    shadow->effectColor = {0, 0, 0, 0.35f};
    shadow->effectDistance = {-4, -15};
    hand->gameObject()->SetActive(false);
    *field = hand;
  }
}

void BuildMenuCanvases(MenuBuild& b) {
  Engine& e = b.kit.engine();
  UiKit& kit = b.kit;
  MenuManager* m = b.mm();
  const CanvasLayout& layout = b.portrait ? kPortraitCanvas : kLandscapeCanvas;

  // The black cover of the entrance, over the whole menu canvas.
  Image* cover = kit.Box("blackScreenIntro", b.canvas, {0, 0}, {0, 0}, {0, 0, 0, 1}, {}, Anchor::Stretch());
  cover->raycastTarget = false;  // the menu takes taps while it fades
  cover->gameObject()->SetActive(false);
  m->blackScreenIntro = cover;

  // The welcome tutorial of a first start.
  GameObject* tutorial = CreateCanvas(e, "canvasTutorial", layout, 10);
  m->canvasTutorial = tutorial;
  GameObject* welcome = kit.Node("welcomeTutorial", tutorial, {0, 60}, {300, 280});
  m->welcomeTutorial = welcome;
  bool titled = b.Emblem(welcome, {0, 62}, 120, b.portrait ? "logo" : "logo_dunmere");
  Text* title = kit.Label("titleTutorial", welcome, b.lang.title, {0, -54}, {300, 60}, {46, palette::kCream});
  title->lineSpacing = 0.7f;
  MenuBuild::Shade(title);
  title->gameObject()->SetActive(!titled);
  b.lang.titleTutorial = title;
  GameObject* playHolder = kit.Node("playBtnTutorial", tutorial, {0, -140}, {214, 68});
  m->playBtnTutorial = playHolder;
  Button* play = b.panels.RoundedButton(playHolder, "tutorialStartBtn", {0, 0}, {0, 0}, palette::kGold, [m] { m->tutorialStartBtn(); });
  play->gameObject()->rectTransform()->Stretch();
  b.lang.playTutorial = kit.Label("playTutorial", play->gameObject(), b.lang.EnglishText("playMain"), {0, 0},
                                  {214, 68}, {30, palette::kInk, FontStyle::Bold});
  Image* black = kit.Box("blackScreenTutorial", tutorial, {0, 0}, {0, 0}, {0, 0, 0, 1}, {}, Anchor::Stretch());
  black->raycastTarget = false;
  m->blackScreenTutorial = black;
  tutorial->SetActive(false);

  // Shown while the game screen loads.
  GameObject* loading = CreateCanvas(e, "loadingCanvas", layout, 20);
  kit.Box("loadingCover", loading, {0, 0}, {0, 0}, {0.02f, 0.1f, 0.07f, 0.92f}, {}, Anchor::Stretch());
  kit.Label("loadingText", loading, "Loading...", {0, 0}, {260, 40}, {22, palette::kCream, FontStyle::Bold});
  m->loadingCanvas = loading;

  // A notice another screen left for the menu, for a few seconds at the top.
  GameObject* notice = CreateCanvas(e, "menuMessageCanvas", layout, 30);
  Image* banner = b.panels.RoundedBox(notice, "menuMessage", {0, -14}, {290, 52}, {0.1f, 0.08f, 0.07f, 0.9f}, "panel",
                            Anchor::Top());
  banner->raycastTarget = false;
  m->menuMessageText = kit.Label("menuMessageText", banner->gameObject(), "", {0, 0}, {274, 48}, {12, palette::kCream});
  m->menuMessageBanner = banner->gameObject();
  m->menuMessageBanner->SetActive(false);
}

void BuildLandscapeWings(MenuBuild& b) {
  // The landscape canvas is wider than the menu's window: on either side a hand of four tiles,
  // fanned like cards (the winds on the left, the flowers on the right).
  const float side = kStageWidth / 2 + (kLandscapeCanvas.referenceResolution.x - kStageWidth) / 4;
  const int faces[2][4] = {{27, 28, 29, 30}, {34, 35, 36, 37}};
  for (int w = 0; w < 2; ++w) {
    GameObject* wing = b.kit.Node(w == 0 ? "leftWing" : "rightWing", b.canvas, {w == 0 ? -side : side, -10}, {240, 200});
    for (int i = 0; i < 4; ++i) {
      float t = i - 1.5f;  // -1.5 .. 1.5 across the fan
      b.Tile(wing, {t * 44, -std::abs(t) * std::abs(t) * 7}, 110, faces[w][i], -t * 11);
    }
  }
}

}  // namespace scenes
