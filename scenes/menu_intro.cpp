// The intro (balance, emblem and title, Play, the coin gift, customize / settings / messages) and
// the mode choice (Classic Mode, Game of the day, My Mahjong, Community Boards).
#include "scenes/menu_parts.h"

using namespace eng;

namespace scenes {

namespace {

const Color kPill{0, 0, 0, 0.32f};
const Color kIcon{0.16f, 0.4f, 0.33f, 1};

// A round icon button of the intro's bottom row; a caption names it while it has no picture.
Button* IconButton(MenuBuild& b, const std::string& name, GameObject* parent, Vec2 pos, const std::string& picture,
                   const char* caption, std::function<void()> onClick) {
  Button* btn = b.art.PictureButton(name, parent, pos, {58, 58}, picture, kIcon, std::move(onClick), StandIn::Disc);
  if (!b.art.Has(picture)) {
    Text* t = b.kit.Label("caption", btn->gameObject(), caption, {0, 0}, {58, 58}, {11, palette::kCream, FontStyle::Bold});
    t->wrap = false;
  }
  return btn;
}

}  // namespace

void BuildIntro(MenuBuild& b) {
  UiKit& kit = b.kit;
  MenuManager* m = b.mm();
  GameObject* intro = kit.Node("IntroContainer", b.stage, {0, 0}, {kStageWidth, kStageHeight});
  m->IntroContainer = intro;

  // The balance.
  GameObject* pill = b.panels.RoundedBox(intro, "coinPill", {0, 222}, {140, 36}, kPill, "panel")->gameObject();
  b.art.Picture("coinIcon", pill, {-50, 0}, {26, 26}, "coin", palette::kGold, StandIn::Disc)->raycastTarget = false;
  m->coin_text_count = kit.Label("coin_text_count", pill, "0", {12, 0}, {96, 30}, {19, palette::kCream, FontStyle::Bold});

  // The emblem and the title; they zoom in together.
  m->mainLogo = kit.Node("mainLogo", intro, {0, 112}, {290, 180});
  bool titled = b.Emblem(m->mainLogo, {0, 30}, 104, b.portrait ? "logo" : "logo_dunmere");
  Text* title = kit.Label("mainTitle", m->mainLogo, b.lang.title, {0, -52}, {300, 60}, {46, palette::kCream});
  title->lineSpacing = 0.7f;
  MenuBuild::Shade(title);
  title->gameObject()->SetActive(!titled);  // the logo picture writes the title itself
  b.lang.mainTitle = title;

  // Play.
  Button* play = b.panels.RoundedButton(intro, "StartButton", {0, 0}, {210, 66}, palette::kGold, [m] { m->StartButton(); });
  m->playButton = play->gameObject();
  b.lang.playMain = b.Key("playMain", play->gameObject(), {0, 0}, {210, 66}, {30, palette::kInk, FontStyle::Bold});

  // The coin gift: "Available", or the time until it is.
  GameObject* gift = kit.Node("RewardedBtn", intro, {0, -88}, {228, 60});
  m->RewardedBtn = gift;
  Button* giftBtn = b.panels.RoundedButton(gift, "ShowRewardedOption", {0, 0}, {0, 0}, {0.12f, 0.3f, 0.25f, 0.92f},
                                 [m] { m->ShowRewardedOption(); });
  giftBtn->gameObject()->rectTransform()->Stretch();
  b.art.Picture("giftIcon", giftBtn->gameObject(), {-86, 0}, {40, 40}, "icon_gift", palette::kGold, StandIn::Disc)
      ->raycastTarget = false;
  b.Key("earn2000", giftBtn->gameObject(), {20, 11}, {176, 24}, {17, palette::kCream, FontStyle::Bold});
  Text* available = b.Key("available", giftBtn->gameObject(), {20, -13}, {176, 20}, {14, palette::kGold, FontStyle::Bold});
  m->rewardedAvailableLabel = available->gameObject();
  m->rewardedCountdownLabel = kit.Label("countdownText", giftBtn->gameObject(), "", {20, -13}, {176, 20},
                                        {14, palette::kCream});
  m->rewardedAvailableLabel->SetActive(false);
  m->rewardedCountdownLabel->gameObject()->SetActive(false);

  // Customize, settings, messages.
  m->customizeButton = IconButton(b, "DisplayCustomize", intro, {-80, -192}, "icon_customize", "Style",
                                  [m] { m->DisplayCustomize(); })->gameObject();
  m->optionsButton = IconButton(b, "DisplayOption", intro, {0, -192}, "icon_settings", "Settings",
                                [m] { m->DisplayOption(); })->gameObject();
  m->msgButton = IconButton(b, "DisplayMsg", intro, {80, -192}, "icon_messages", "Messages",
                            [m] { m->DisplayMsg(); })->gameObject();
  b.lang.btnOptions = m->optionsButton;
  b.lang.btnMsg = m->msgButton;
  Image* mark = b.art.Picture("notification", m->msgButton, {21, 21}, {20, 20}, "notification", palette::kRed,
                              StandIn::Disc);
  mark->raycastTarget = false;
  if (!b.art.Has("notification"))
    kit.Label("notificationText", mark->gameObject(), "1", {0, 0}, {20, 20}, {12, Color::White(), FontStyle::Bold});
  m->notification = mark->gameObject();
  m->notification->SetActive(false);
}

void BuildModeChoice(MenuBuild& b) {
  UiKit& kit = b.kit;
  MenuManager* m = b.mm();
  GameObject* mid = kit.Node("MidIntroContainer", b.stage, {kStageWidth, 0}, {kStageWidth, kStageHeight});
  m->MidIntroContainer = mid;
  const Vec2 size{252, 72};
  const TextStyle heading{21, palette::kCream, FontStyle::Bold};
  const TextStyle note{11, {0.9f, 0.95f, 0.9f, 1}};

  Button* classic = b.panels.RoundedButton(mid, "ClassicModeButton", {0, 120}, size, palette::kButton, [m] { m->ClassicModeButton(); });
  b.Key("classic_mode", classic->gameObject(), {0, 12}, {236, 28}, heading);
  GameObject* stars = kit.Node("starsCollected", classic->gameObject(), {0, -16}, {200, 20});
  b.art.Picture("starIcon", stars, {-50, 0}, {16, 16}, "star_full", palette::kGold, StandIn::Disc)->raycastTarget = false;
  m->StarsCollectedText = kit.Label("StarsCollectedText", stars, "0 / 0", {14, 0}, {100, 20},
                                    {13, palette::kGold, FontStyle::Bold, TextAnchor::MiddleLeft});

  Button* daily = b.panels.RoundedButton(mid, "Mahjong_of_the_day", {0, 40}, size, {0.55f, 0.36f, 0.12f, 1}, [m] { m->Mahjong_of_the_day(); });
  b.Key("game_of_the_day", daily->gameObject(), {-18, 0}, {190, 30}, heading);
  m->check = b.art.Get("check", palette::kJade, StandIn::Disc);
  m->coins_sprite = b.art.Get("coins_sprite", palette::kGold, StandIn::Disc);
  m->gameofthedayImage = b.art.Picture("gameofthedayImage", daily->gameObject(), {96, 0}, {40, 40}, "coins_sprite",
                                       palette::kGold, StandIn::Disc);
  m->gameofthedayImage->raycastTarget = false;

  Button* own = b.panels.RoundedButton(mid, "EditorMode", {0, -40}, size, palette::kButton, [m] { m->EditorMode(); });
  b.Key("my_mahjong", own->gameObject(), {0, 12}, {236, 28}, heading);
  b.Key("create_and_play_your_own", own->gameObject(), {0, -15}, {244, 22}, note);

  Button* community = b.panels.RoundedButton(mid, "CommunityMode", {0, -120}, size, palette::kButton, [m] { m->CommunityMode(); });
  b.Key("community_boards", community->gameObject(), {0, 12}, {236, 28}, heading);
  b.Key("play_mahjong_of_others", community->gameObject(), {0, -15}, {244, 22}, note);
}

}  // namespace scenes
