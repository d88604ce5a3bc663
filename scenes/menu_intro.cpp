// The intro (balance, emblem and title, Play, the coin gift, customize / settings / messages) and
// the mode choice (Classic Mode, Game of the day, My Mahjong, Community Boards), with the hands
// that show a new player where to tap. Portrait stacks them in its narrow window; landscape keeps
// the intro's column between two fanned hands of tiles and sets the modes out two by two.
#include <cmath>

#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

namespace {

const Color kPill{0, 0, 0, 0.32f};
const Color kIcon{0.16f, 0.4f, 0.33f, 1};
const Color kGiftBox{0.12f, 0.3f, 0.25f, 0.92f};
const Color kDaily{0.55f, 0.36f, 0.12f, 1};
const Color kNote{0.9f, 0.95f, 0.9f, 1};

struct IntroLayout {
  Vec2 pill, pillSize;
  float coinX, coinSide, countX, countWidth;
  int countFont;
  Vec2 logo, logoBox;  // the emblem at its top, the title under it
  float logoWidth;
  int titleFont;
  Vec2 play, playSize;
  int playFont;
  Vec2 gift, giftSize;
  float giftIconX, giftIconSide, giftTextX, giftTextWidth, earnY, timeY;
  int earnFont, timeFont;
  float iconsY, iconsGap, iconSide;
  int captionFont;
  Vec2 hand;
};

const IntroLayout kPortraitIntro{{0, 222}, {184, 36}, -70, 26, 14, 136, 19,
                                 {0, 121}, {290, 162}, 270, 46,
                                 {0, 0}, {210, 66}, 30,
                                 {0, -88}, {228, 60}, -86, 40, 20, 176, 11, -13, 17, 14,
                                 -192, 80, 58, 11,
                                 {46, 58}};
const IntroLayout kLandscapeIntro{{0, 216}, {270, 48}, -104, 34, 20, 196, 26,
                                  {0, 116}, {440, 150}, 280, 60,
                                  {0, -2}, {300, 80}, 40,
                                  {0, -104}, {340, 72}, -136, 50, 26, 264, 14, -17, 24, 20,
                                  -196, 110, 72, 16,
                                  {64, 80}};

// A round icon button of the intro's bottom row; a caption names it while it has no picture.
Button* IconButton(MenuBuild& b, const IntroLayout& l, const std::string& name, GameObject* parent, Vec2 pos,
                   const std::string& picture, const char* caption, std::function<void()> onClick) {
  const Vec2 side{l.iconSide, l.iconSide};
  Button* btn = b.art.PictureButton(name, parent, pos, side, picture, kIcon, std::move(onClick), StandIn::Disc);
  if (!b.art.Has(picture)) {
    Text* t = b.kit.Label("caption", btn->gameObject(), caption, {0, 0}, side,
                          {l.captionFont, palette::kCream, FontStyle::Bold});
    t->wrap = false;
  }
  return btn;
}

// A hint hand on its panel, so it leaves with the panel; it points with its fingertip.
Image* Hand(MenuBuild& b, const char* name, GameObject* panel, Vec2 size) {
  Image* hand = b.art.Picture(name, panel, {0, 0}, size, "hand", palette::kCream, StandIn::Disc);
  hand->gameObject()->rectTransform()->pivot = {0.3f, 0.95f};
  hand->raycastTarget = false;
  auto* shadow = hand->gameObject()->AddComponent<Shadow>();
  shadow->effectColor = {0, 0, 0, 0.35f};
  shadow->effectDistance = {-4, -15};
  hand->gameObject()->SetActive(false);
  return hand;
}

// The landscape intro stands between two hands of four tiles, fanned like cards (the winds on
// the left, the flowers on the right).
void Wings(MenuBuild& b, GameObject* intro) {
  const float side = b.stageSize().x / 2 - 162;  // whole on a 16:10 tablet too
  const int faces[2][4] = {{27, 28, 29, 30}, {34, 35, 36, 37}};
  for (int w = 0; w < 2; ++w) {
    GameObject* wing = b.kit.Node(w == 0 ? "leftWing" : "rightWing", intro, {w == 0 ? -side : side, -10}, {240, 200});
    for (int i = 0; i < 4; ++i) {
      float t = i - 1.5f;  // -1.5 .. 1.5 across the fan
      b.Tile(wing, {t * 40, -std::abs(t) * std::abs(t) * 6}, 100, faces[w][i], -t * 11);
    }
  }
}

}  // namespace

void BuildIntro(MenuBuild& b) {
  UiKit& kit = b.kit;
  MenuManager* m = b.mm();
  const IntroLayout& l = b.portrait ? kPortraitIntro : kLandscapeIntro;
  GameObject* intro = kit.Node("IntroContainer", b.stage, {0, 0}, b.stageSize());
  m->IntroContainer = intro;
  if (!b.portrait) Wings(b, intro);

  // The balance, ten digits and their commas on one line.
  GameObject* pill = b.panels.RoundedBox(intro, "coinPill", l.pill, l.pillSize, kPill, "panel")->gameObject();
  b.art.Picture("coinIcon", pill, {l.coinX, 0}, {l.coinSide, l.coinSide}, "coin", palette::kGold, StandIn::Disc)
      ->raycastTarget = false;
  m->coin_text_count = kit.Label("coin_text_count", pill, "0", {l.countX, 0}, {l.countWidth, l.pillSize.y - 4},
                                 {l.countFont, palette::kCream, FontStyle::Bold});
  m->coin_text_count->wrap = false;

  // The emblem and the title; they zoom in together.
  m->mainLogo = kit.Node("mainLogo", intro, l.logo, l.logoBox);
  b.lang.mainTitle = b.EmblemAndTitle(m->mainLogo, "mainTitle", {0, 0}, l.logoBox, l.logoWidth, l.titleFont);

  // Play.
  Button* play = b.panels.RoundedButton(intro, "StartButton", l.play, l.playSize, palette::kGold, [m] { m->StartButton(); });
  m->playButton = play->gameObject();
  b.lang.playMain = b.Key("playMain", play->gameObject(), {0, 2}, l.playSize - Vec2{16, 6},
                          {l.playFont, palette::kInk, FontStyle::Bold});

  // The coin gift: "Available", or the time until it is.
  GameObject* gift = kit.Node("RewardedBtn", intro, l.gift, l.giftSize);
  m->RewardedBtn = gift;
  Button* giftBtn = b.panels.RoundedButton(gift, "ShowRewardedOption", {0, 0}, {0, 0}, kGiftBox,
                                           [m] { m->ShowRewardedOption(); }, Anchor::Stretch());
  GameObject* face = giftBtn->gameObject();
  b.art.Picture("giftIcon", face, {l.giftIconX, 0}, {l.giftIconSide, l.giftIconSide}, "icon_gift", palette::kGold,
                StandIn::Disc)->raycastTarget = false;
  const float lineHeight = l.earnFont * 1.4f;
  b.Key("earn2000", face, {l.giftTextX, l.earnY}, {l.giftTextWidth, lineHeight},
        {l.earnFont, palette::kCream, FontStyle::Bold});
  const Vec2 timeBox{l.giftTextWidth, l.timeFont * 1.4f};
  Text* available = b.Key("available", face, {l.giftTextX, l.timeY}, timeBox, {l.timeFont, palette::kGold, FontStyle::Bold});
  m->rewardedAvailableLabel = available->gameObject();
  m->rewardedCountdownLabel = kit.Label("countdownText", face, "", {l.giftTextX, l.timeY}, timeBox,
                                        {l.timeFont, palette::kCream});
  m->rewardedAvailableLabel->SetActive(false);
  m->rewardedCountdownLabel->gameObject()->SetActive(false);

  // Customize, settings, messages.
  m->customizeButton = IconButton(b, l, "DisplayCustomize", intro, {-l.iconsGap, l.iconsY}, "icon_customize", "Style",
                                  [m] { m->DisplayCustomize(); })->gameObject();
  m->optionsButton = IconButton(b, l, "DisplayOption", intro, {0, l.iconsY}, "icon_settings", "Settings",
                                [m] { m->DisplayOption(); })->gameObject();
  m->msgButton = IconButton(b, l, "DisplayMsg", intro, {l.iconsGap, l.iconsY}, "icon_messages", "Messages",
                            [m] { m->DisplayMsg(); })->gameObject();
  b.lang.btnOptions = m->optionsButton;
  b.lang.btnMsg = m->msgButton;
  const float markSide = l.iconSide * 0.35f, markAt = l.iconSide * 0.36f;
  Image* mark = b.art.Picture("notification", m->msgButton, {markAt, markAt}, {markSide, markSide}, "notification",
                              palette::kRed, StandIn::Disc);
  mark->raycastTarget = false;
  if (!b.art.Has("notification"))
    kit.Label("notificationText", mark->gameObject(), "1", {0, 0}, {markSide, markSide},
              {l.captionFont, Color::White(), FontStyle::Bold});
  m->notification = mark->gameObject();
  m->notification->SetActive(false);

  // The hand presses Play beside its word, clear of the gift below.
  m->handIntro = Hand(b, "handIntro", intro, l.hand);
  m->hand_intro_aim = b.Pick(Vec2{50, 0}, Vec2{100, 14});
}

namespace {

struct ModeLayout {
  Vec2 size;
  Vec2 classic, daily, own, community;  // the four buttons
  int titleFont, noteFont, starsFont;
  float titleY, noteY, titleHeight, noteHeight;
  float starSide, starX, starsX, starsWidth;
  float dailyTitleX, dailyTitleWidth, coinX, coinSide;
  Vec2 hand, handAim;
};

const ModeLayout kPortraitModes{{252, 72}, {0, 120}, {0, 40}, {0, -40}, {0, -120},
                                21, 10, 13, 12, -15, 28, 22,
                                16, -50, 14, 110,
                                -18, 190, 96, 40,
                                {46, 58}, {86, 140}};
// Two by two across the width (a 16:10 tablet shows them whole too); the notes take two lines.
const ModeLayout kLandscapeModes{{340, 150}, {-185, 86}, {185, 86}, {-185, -86}, {185, -86},
                                 30, 20, 22, 28, -26, 44, 58,
                                 26, -70, 40, 180,
                                 -32, 256, 126, 60,
                                 {64, 80}, {-44, 126}};

}  // namespace

void BuildModeChoice(MenuBuild& b) {
  UiKit& kit = b.kit;
  MenuManager* m = b.mm();
  const ModeLayout& l = b.portrait ? kPortraitModes : kLandscapeModes;
  GameObject* mid = kit.Node("MidIntroContainer", b.stage, {b.stageSize().x, 0}, b.stageSize());
  m->MidIntroContainer = mid;
  const TextStyle heading{l.titleFont, palette::kCream, FontStyle::Bold};
  const TextStyle note{l.noteFont, kNote};
  const Vec2 titleBox{l.size.x - 20, l.titleHeight}, noteBox{l.size.x - 20, l.noteHeight};
  // A mode's button: its name, and what it offers under it.
  auto mode = [&](const char* handler, Vec2 at, Color color, std::function<void()> onClick, const char* titleKey,
                  const char* noteKey) {
    Button* btn = b.panels.RoundedButton(mid, handler, at, l.size, color, std::move(onClick));
    b.Key(titleKey, btn->gameObject(), {0, noteKey ? l.titleY : 0}, titleBox, heading);
    if (noteKey) b.Key(noteKey, btn->gameObject(), {0, l.noteY}, noteBox, note);
    return btn->gameObject();
  };

  GameObject* classic = mode("ClassicModeButton", l.classic, palette::kButton, [m] { m->ClassicModeButton(); },
                             "classic_mode", nullptr);
  classic->FindDescendant("classic_mode")->rectTransform()->anchoredPosition.y = l.titleY;
  GameObject* stars = kit.Node("starsCollected", classic, {0, l.noteY}, {l.size.x - 20, l.noteHeight});
  b.art.Picture("starIcon", stars, {l.starX, 0}, {l.starSide, l.starSide}, "star_full", palette::kGold, StandIn::Disc)
      ->raycastTarget = false;
  m->StarsCollectedText = kit.Label("StarsCollectedText", stars, "0 / 0", {l.starsX, 0}, {l.starsWidth, l.starsFont * 1.4f},
                                    {l.starsFont, palette::kGold, FontStyle::Bold, TextAnchor::MiddleLeft});
  m->StarsCollectedText->wrap = false;

  GameObject* daily = mode("Mahjong_of_the_day", l.daily, kDaily, [m] { m->Mahjong_of_the_day(); }, "game_of_the_day",
                           nullptr);
  if (auto* r = daily->FindDescendant("game_of_the_day")->rectTransform()) {
    r->anchoredPosition = {l.dailyTitleX, 0};
    r->sizeDelta.x = l.dailyTitleWidth;
  }
  m->check = b.art.Get("check", palette::kJade, StandIn::Disc);
  m->coins_sprite = b.art.Get("coins_sprite", palette::kGold, StandIn::Disc);
  m->gameofthedayImage = b.art.Picture("gameofthedayImage", daily, {l.coinX, 0}, {l.coinSide, l.coinSide},
                                       "coins_sprite", palette::kGold, StandIn::Disc);
  m->gameofthedayImage->raycastTarget = false;

  mode("EditorMode", l.own, palette::kButton, [m] { m->EditorMode(); }, "my_mahjong", "create_and_play_your_own");
  mode("CommunityMode", l.community, palette::kButton, [m] { m->CommunityMode(); }, "community_boards",
       "play_mahjong_of_others");

  // The hand presses Classic Mode at its right end, clear of its words and of the buttons beside.
  m->handMidIntro = Hand(b, "handMidIntro", mid, l.hand);
  m->hand_mid_intro_aim = l.handAim;
}

}  // namespace scenes
