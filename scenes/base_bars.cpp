// What frames the board: the top bar (home, the level, the clock or the daily board's shrinking
// reward, pause), the hint and customize buttons in the bottom corners, and the first board's
// tutorial line between them.
#include "scenes/base_parts.h"

using namespace eng;

namespace scenes {

namespace {

const Color kPill{0, 0, 0, 0.32f};  // under a text that may lie over tiles

struct BarsLayout {
  float barHeight, cornerInset, cornerSide;
  // The level (or the board's kind); on a pill where it may lie over tiles (pill size 0: none).
  Anchor levelAnchor;
  Vec2 level, levelPill, levelSize;
  int levelFont;
  // The clock on its pill, and the daily board's block in its place: the coins left beside a coin,
  // the bar of time left under them. The controller writes the bar's width (130 at the start) and
  // height (10) itself, and the coins' font size (bumpCoinText), so the landscape build shows both
  // larger by scaling them.
  Anchor timerAnchor;
  Vec2 timer, timerSize;
  int timerFont;
  Vec2 daily, dailySize, dailyCoins, dailyCoinsSize, dailyCoin;
  float dailyCoinSide;
  Vec2 barHolder;
  float barScale;  // the bar's and the coins' scale; dailyCoinsSize is before it
  // Hint (bottom right) and customize (bottom left), from their corners; the badge on customize.
  Vec2 cornerButton;
  float buttonSide, badgeSide;
  int badgeFont;
  // The tutorial line above the bottom edge.
  float tutorialY;
  Vec2 tutorialSize;
  int tutorialFont;
};

// Portrait centres the level and the clock under it. Landscape puts them beside the corner buttons,
// where a board (framed in the middle) rarely reaches. The daily reward pulses from 24 down to 18
// points (bumpCoinText): its box holds the largest.
const BarsLayout kPortraitBars{64, 10, 44,
                               Anchor::Top(), {0, -6}, {0, 0}, {180, 30}, 20,
                               Anchor::Top(), {0, -38}, {84, 26}, 16,
                               {0, -36}, {170, 52}, {12, 9}, {90, 36}, {-38, 9}, 18,
                               {0, -15}, 1,
                               {50, 45}, 64, 22, 14,
                               95, {250, 80}, 16};
const BarsLayout kLandscapeBars{84, 16, 60,
                                Anchor::TopLeft(), {88, -18}, {300, 48}, {284, 46}, 28,
                                Anchor::TopRight(), {-88, -18}, {150, 48}, 26,
                                {-88, -12}, {230, 62}, {18, 13}, {84, 26}, {-36, 13}, 30,
                                {0, -15}, 1.5f,
                                {64, 56}, 76, 30, 20,
                                24, {600, 100}, 22};

// A dark rounded pill that lets taps through to the tiles under it.
GameObject* Pill(BaseBuild& bb, const std::string& name, GameObject* parent, Vec2 pos, Vec2 size, Anchor a) {
  Image* pill = bb.panels.RoundedBox(parent, name, pos, size, kPill, "panel", a);
  pill->raycastTarget = false;
  return pill->gameObject();
}

}  // namespace

void BuildBars(BaseBuild& bb) {
  UiKit& kit = bb.kit;
  BoardManager& b = bb.b;
  const BarsLayout& l = bb.portrait ? kPortraitBars : kLandscapeBars;
  const Vec2 corner{l.cornerSide, l.cornerSide};

  // ---- the top bar
  GameObject* top = kit.Node("TopBar", bb.canvas, {0, 0}, {0, l.barHeight}, {{0, 1}, {1, 1}, {0.5f, 1}});
  b.home_button = kit.Btn("home_button", top, {l.cornerInset, -l.cornerInset}, corner, "icon_home", Color::White(),
                          [&b] { b.GoToHome(); }, Anchor::TopLeft())->gameObject();
  kit.Btn("DisplayOptions", top, {-l.cornerInset, -l.cornerInset}, corner, "icon_pause", Color::White(),
          [&b] { b.DisplayOptions(); }, Anchor::TopRight());
  const TextStyle levelStyle{l.levelFont, palette::kCream, FontStyle::Bold};
  if (l.levelPill.x > 0) {
    GameObject* pill = Pill(bb, "levelPill", top, l.level, l.levelPill, l.levelAnchor);
    b.LevelCountText = bb.Key("level", "LevelCountText", pill, {0, 0}, l.levelSize, levelStyle);
  } else {
    b.LevelCountText = bb.Key("level", "LevelCountText", top, l.level, l.levelSize, levelStyle, l.levelAnchor);
  }
  b.timerContainer = Pill(bb, "timerContainer", top, l.timer, l.timerSize, l.timerAnchor);
  b.TimerText = kit.Label("TimerText", b.timerContainer, "00:00", {0, 0}, l.timerSize, {l.timerFont, palette::kCream});

  // The daily board's shrinking reward: the coins left and a bar of the time left.
  b.gameofthedayTimer = Pill(bb, "gameofthedayTimer", top, l.daily, l.dailySize, l.timerAnchor);
  Text* coins = kit.Label("gameofthedayCoins", b.gameofthedayTimer, "1000", l.dailyCoins, l.dailyCoinsSize,
                          {18, palette::kGold, FontStyle::Bold});
  coins->gameObject()->transform().setLocalScale({l.barScale, l.barScale, 1});
  kit.Box("gameofthedayCoin", b.gameofthedayTimer, l.dailyCoin, {l.dailyCoinSide, l.dailyCoinSide}, palette::kGold, "coin");
  GameObject* holder = kit.Node("progressHolder", b.gameofthedayTimer, l.barHolder, {134, 14});
  holder->transform().setLocalScale({l.barScale, l.barScale, 1});
  kit.Box("progressFrame", holder, {0, 0}, {134, 14}, {0, 0, 0, 0.45f});
  b.progressBar = kit.Box("progressBar", holder, {-65, 0}, {130, 10}, palette::kGold, {},
                          {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}})->gameObject();
  b.gameofthedayTimer->SetActive(false);

  // ---- the bottom corners
  const Vec2 side{l.buttonSide, l.buttonSide};
  b.hint_button = kit.Btn("hint_button", bb.canvas, {-l.cornerButton.x, l.cornerButton.y}, side, "icon_hint",
                          Color::White(), [&b] { b.Show_Hint(); }, {{1, 0}, {1, 0}, {0.5f, 0.5f}})->gameObject();
  b.customize_button = kit.Btn("customize_button", bb.canvas, l.cornerButton, side, "icon_customize", Color::White(),
                               [&b] { b.Customize(); }, {{0, 0}, {0, 0}, {0.5f, 0.5f}})->gameObject();
  const float badgeAt = l.buttonSide * 0.34f;
  b.Notification = kit.Box("Notification", b.customize_button, {badgeAt, badgeAt}, {l.badgeSide, l.badgeSide},
                           palette::kRed, "badge")->gameObject();
  kit.Label("NotificationText", b.Notification, "!", {0, 0}, {l.badgeSide, l.badgeSide},
            {l.badgeFont, Color::White(), FontStyle::Bold});
  b.Notification->SetActive(false);

  // ---- the tutorial of the first board: room for three lines in portrait, two in landscape (the
  // longest hint takes them in most languages)
  b.TutorialContainer = kit.Box("TutorialContainer", bb.canvas, {0, l.tutorialY}, l.tutorialSize, {1, 1, 1, 0.92f},
                                "panel", Anchor::Bottom())->gameObject();
  const Vec2 lines = l.tutorialSize - Vec2{18, 8};
  for (int i = 0; i < 4; ++i) {
    const std::string key = "tuto" + std::to_string(i + 1);
    Text* t = bb.Key(key, key, b.TutorialContainer, {0, 0}, lines, {l.tutorialFont, palette::kInk});
    t->gameObject()->SetActive(i == 0);
  }
  b.TutorialContainer->SetActive(false);
}

}  // namespace scenes
