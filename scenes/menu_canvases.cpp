// What stands over the menu's panels: the black cover of the entrance; the canvases of the welcome
// tutorial, the loading screen and the one-line notice.
#include "platform/ui/canvas_scaler.h"
#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

namespace {

struct CanvasesLayout {
  Vec2 welcome, welcomeSize;
  Vec2 logo, logoBox;  // in the welcome box: the emblem at its top, the title under it
  float logoWidth;
  int titleFont;
  Vec2 play, playSize;
  int playFont, loadingFont;
  Vec2 notice;  // the notice's banner, under the top edge
  int noticeFont;
};

const CanvasesLayout kPortraitCanvases{{0, 60}, {300, 280}, {0, -17}, {300, 200}, 270, 46, {0, -140}, {214, 68}, 30, 22,
                                       {272, 58}, 12};
const CanvasesLayout kLandscapeCanvases{{0, 70}, {600, 300}, {0, -2}, {600, 240}, 340, 60, {0, -150}, {300, 84}, 40, 30,
                                        {640, 76}, 20};

}  // namespace

void BuildMenuCanvases(MenuBuild& b) {
  Engine& e = b.kit.engine();
  UiKit& kit = b.kit;
  MenuManager* m = b.mm();
  const CanvasLayout& layout = b.portrait ? kPortraitCanvas : kLandscapeCanvas;
  const CanvasesLayout& l = b.portrait ? kPortraitCanvases : kLandscapeCanvases;

  // The black cover of the entrance, over the whole menu canvas.
  Image* cover = kit.Box("blackScreenIntro", b.canvas, {0, 0}, {0, 0}, {0, 0, 0, 1}, {}, Anchor::Stretch());
  cover->raycastTarget = false;  // the menu takes taps while it fades
  cover->gameObject()->SetActive(false);
  m->blackScreenIntro = cover;

  // The welcome tutorial of a first start.
  GameObject* tutorial = CreateCanvas(e, "canvasTutorial", layout, 10);
  m->canvasTutorial = tutorial;
  GameObject* welcome = kit.Node("welcomeTutorial", tutorial, l.welcome, l.welcomeSize);
  m->welcomeTutorial = welcome;
  // The emblem and the title as the intro shows them (the title takes the intro's size and spacing).
  b.lang.titleTutorial = b.EmblemAndTitle(welcome, "titleTutorial", l.logo, l.logoBox, l.logoWidth, l.titleFont);
  GameObject* playHolder = kit.Node("playBtnTutorial", tutorial, l.play, l.playSize);
  m->playBtnTutorial = playHolder;
  Button* play = b.panels.RoundedButton(playHolder, "tutorialStartBtn", {0, 0}, {0, 0}, palette::kGold,
                                        [m] { m->tutorialStartBtn(); }, Anchor::Stretch());
  b.lang.playTutorial = kit.Label("playTutorial", play->gameObject(), b.lang.EnglishText("playMain"), {0, 2},
                                  l.playSize - Vec2{16, 6}, {l.playFont, palette::kInk, FontStyle::Bold});
  Image* black = kit.Box("blackScreenTutorial", tutorial, {0, 0}, {0, 0}, {0, 0, 0, 1}, {}, Anchor::Stretch());
  black->raycastTarget = false;
  m->blackScreenTutorial = black;
  tutorial->SetActive(false);

  // Shown while the game screen loads.
  GameObject* loading = CreateCanvas(e, "loadingCanvas", layout, 20);
  kit.Box("loadingCover", loading, {0, 0}, {0, 0}, {0.02f, 0.1f, 0.07f, 0.92f}, {}, Anchor::Stretch());
  kit.Label("loadingText", loading, "Loading...", {0, 0}, {l.welcomeSize.x, l.loadingFont * 1.5f},
            {l.loadingFont, palette::kCream, FontStyle::Bold});
  m->loadingCanvas = loading;

  // A notice another screen left for the menu, for a few seconds at the top; three lines at most.
  GameObject* notice = CreateCanvas(e, "menuMessageCanvas", layout, 30);
  Image* banner = b.panels.RoundedBox(notice, "menuMessage", {0, -8}, l.notice, {0.1f, 0.08f, 0.07f, 0.9f}, "panel",
                                      Anchor::Top());
  banner->raycastTarget = false;
  m->menuMessageText = kit.Label("menuMessageText", banner->gameObject(), "", {0, 0}, l.notice - Vec2{24, 8},
                                 {l.noticeFont, palette::kCream});
  m->menuMessageBanner = banner->gameObject();
  m->menuMessageBanner->SetActive(false);
}

}  // namespace scenes
