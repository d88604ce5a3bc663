// The sliding panel shared by pause and victory: it rests above the screen and slides down over a
// dimmed board. Portrait stacks everything in a narrow card; landscape uses a wide card in two
// halves: pause has its switches on the left and its buttons on the right, victory its stars, coins
// and end buttons on the left and the rewarded offer and sharing on the right.
#include "scenes/base_parts.h"

using namespace eng;

namespace scenes {

namespace {

// Positions are from the card's middle, except inside a block.
struct WinPanelLayout {
  Vec2 card;
  float titleY;
  Vec2 title;
  int titleFont;
  // pause
  Vec2 sound, zoom;  // the two switches; their captions under them
  float switchSide, captionGap;
  Vec2 caption;
  Vec2 resume, restart, quit, pauseButton;
  // victory: the stars in a row, their captions under them
  Vec2 stars;
  float starStep, starSide, starCaptionY;
  Vec2 starCaption;
  int starFont;
  // the plain reward: a block with its heading over a coin and the count (from the block's middle)
  Vec2 classic, classicSize, earned, earnedSize, coin;
  float coinSide;
  Vec2 count, countSize;
  int countFont;
  // the rewarded offer: the count where the plain one stands, the question, two buttons with a note
  // under each, and the line that explains them
  Vec2 rewardedCount, gain, gainSize, noThanks, watch, offerButton;
  float tooltipY;
  Vec2 tooltip, tutorial, tutorialSize;
  int tutorialFont;
  // the end buttons, and sharing
  Vec2 endButtons;
  float endStep, endSide;
  Vec2 share, shareSize;
};

const WinPanelLayout kPortraitWin{
    {280, 440}, 182, {220, 38}, 26,
    {-55, 108}, {55, 108}, 56, 40, {110, 24}, {0, 0}, {0, -60}, {0, -120}, {190, 48},
    {0, 130}, 80, 54, -50, {80, 40}, 11,
    {0, 20}, {220, 72}, {0, 16}, {200, 24}, {-45, -14}, 26, {45, -14}, {110, 40}, 26,
    {0, 40}, {0, 6}, {230, 28}, {-60, -32}, {60, -32}, {110, 44}, -38, {124, 34}, {0, -100}, {230, 24}, 12,
    {0, -140}, 80, 56,
    {0, -186}, {200, 34}};
const WinPanelLayout kLandscapeWin{
    {780, 440}, 176, {560, 46}, 34,
    {-280, 40}, {-110, 40}, 84, 64, {160, 34}, {190, 80}, {190, 0}, {190, -80}, {320, 64},
    {-192, 104}, 120, 72, -72, {116, 72}, 17,
    {-192, -58}, {340, 100}, {0, 26}, {340, 32}, {-50, -18}, 40, {62, -18}, {160, 56}, 38,
    {-192, -76}, {192, 100}, {340, 66}, {100, 24}, {284, 24}, {172, 60}, -56, {184, 52}, {192, -92}, {350, 52}, 17,
    {-192, -156}, 110, 76,
    {192, -160}, {320, 60}};

void BuildPause(BaseBuild& bb, const WinPanelLayout& l, GameObject* card) {
  UiKit& kit = bb.kit;
  BoardManager& b = bb.b;
  const TextStyle caption = bb.styles().body;
  b.pausecontainer = kit.Node("pausecontainer", card, {0, 0}, l.card);
  GameObject* p = b.pausecontainer;
  bb.Key("pause", "pauseTitle", p, {0, l.titleY}, l.title, {l.titleFont, palette::kInk, FontStyle::Bold});
  b.SpriteSound = kit.Named("icon_sound", "sound");
  b.SpriteNoSound = kit.Named("icon_nosound", "nosound");
  b.SpriteZoom = kit.Named("icon_zoom", "zoom");
  b.SpriteNoZoom = kit.Named("icon_nozoom", "nozoom");
  const Vec2 side{l.switchSide, l.switchSide}, below{0, -l.captionGap};
  b.soundBtn = kit.Btn("soundBtn", p, l.sound, side, {}, Color::White(), [&b] { b.TurnOffOnSound(); })
                   ->gameObject()->GetComponent<Image>();
  b.soundBtn->sprite = b.SpriteSound;
  bb.Key("sound2", "sound2", p, l.sound + below, l.caption, caption);
  b.autoZoomBtn = kit.Btn("autoZoomBtn", p, l.zoom, side, {}, Color::White(), [&b] { b.TurnOffOnAutoZoom(); })
                      ->gameObject()->GetComponent<Image>();
  b.autoZoomBtn->sprite = b.SpriteZoom;
  bb.Key("autozoom2", "autozoom2", p, l.zoom + below, l.caption, caption);
  bb.KeyButton("ResumeGame", "resume", p, l.resume, l.pauseButton, [&b] { b.ResumeGame(); });
  bb.KeyButton("RestartLevel", "restart2", p, l.restart, l.pauseButton, [&b] { b.RestartLevel(); });
  bb.KeyButton("GoToHome", "quit", p, l.quit, l.pauseButton, [&b] { b.GoToHome(); }, kQuietButton);
  b.pausecontainer->SetActive(false);
}

void BuildStars(BaseBuild& bb, const WinPanelLayout& l, GameObject* v) {
  BoardManager& b = bb.b;
  b.full_star = bb.kit.Sprite("star_full");
  b.empty_star = bb.kit.Sprite("star_empty");
  const char* names[] = {"star_left", "star_middle", "star_right"};
  Image* stars[3];
  for (int i = 0; i < 3; ++i) {
    const Vec2 at = l.stars + Vec2{l.starStep * (i - 1), 0};
    stars[i] = bb.kit.Box(names[i], v, at, {l.starSide, l.starSide}, Color::White(), "star_full");
    stars[i]->gameObject()->SetActive(false);
    const std::string key = "star" + std::to_string(i + 1);
    Text* t = bb.Key(key, key, v, at + Vec2{0, l.starCaptionY}, l.starCaption, {l.starFont, palette::kInk});
    if (i == 2) b.TargetTimerText = t;
  }
  b.star_left = stars[0];
  b.star_middle = stars[1];
  b.star_right = stars[2];
}

void BuildRewards(BaseBuild& bb, const WinPanelLayout& l, GameObject* v) {
  UiKit& kit = bb.kit;
  BoardManager& b = bb.b;
  const TextStyle body = bb.styles().body, note = bb.styles().note;
  const TextStyle count{l.countFont, palette::kInk, FontStyle::Bold};
  // the plain reward
  b.coins_earned_classic = kit.Node("coins_earned_classic", v, l.classic, l.classicSize);
  bb.Key("coins_earned", "coins_earned", b.coins_earned_classic, l.earned, l.earnedSize, body);
  kit.Box("coinIcon", b.coins_earned_classic, l.coin, {l.coinSide, l.coinSide}, palette::kGold, "coin");
  b.coins_counter = kit.Label("coins_counter", b.coins_earned_classic, "0", l.count, l.countSize,
                              {count.size, count.color, count.style, TextAnchor::MiddleLeft});
  b.coins_earned_classic->SetActive(false);

  // the rewarded offer: triple the coins with a video; its first text is the count
  b.coins_earned_rewarded = kit.Node("coins_earned_rewarded", v, {0, 0}, l.card);
  // the count beside a coin, as in the plain reward
  kit.Box("coinIcon", b.coins_earned_rewarded, l.rewardedCount + Vec2{l.coin.x, 0}, {l.coinSide, l.coinSide},
          palette::kGold, "coin");
  kit.Label("rewardedCount", b.coins_earned_rewarded, "0", l.rewardedCount + Vec2{l.count.x, 0}, l.countSize,
            {count.size, count.color, count.style, TextAnchor::MiddleLeft});
  b.gainmore = bb.Key("gain_more", "gainmore", b.coins_earned_rewarded, l.gain, l.gainSize, body);
  const Vec2 under{0, l.tooltipY};
  Button* noThanks = bb.KeyButton("RewardAd_nothanks", "no_thx", b.coins_earned_rewarded, l.noThanks, l.offerButton,
                                  [&b] { b.RewardAd_nothanks(); }, kQuietButton);
  bb.Key("tooltip1", "tooltip1", noThanks->gameObject(), under, l.tooltip, note);
  Button* watch = bb.KeyButton("RewardAd", "coins_x3", b.coins_earned_rewarded, l.watch, l.offerButton,
                               [&b] { b.RewardAd(); }, palette::kGold);
  bb.Key("tooltip2", "tooltip2", watch->gameObject(), under, l.tooltip, note);
  b.coins_earned_rewarded->SetActive(false);
  b.Rewarded_tutorial = bb.Key("watch_to_triple", "Rewarded_tutorial", v, l.tutorial, l.tutorialSize,
                               {l.tutorialFont, palette::kJade, FontStyle::Italic})
                            ->gameObject();
  b.Rewarded_tutorial->SetActive(false);
}

void BuildEndButtons(BaseBuild& bb, const WinPanelLayout& l, GameObject* v) {
  UiKit& kit = bb.kit;
  BoardManager& b = bb.b;
  const Vec2 side{l.endSide, l.endSide}, row{l.endStep * 3, l.endSide};
  // numbered levels: home, replay, next
  b.buttons = kit.Node("buttons", v, l.endButtons, row);
  kit.Btn("GoToHome", b.buttons, {-l.endStep, 0}, side, "icon_home_dark", palette::kButton, [&b] { b.GoToHome(); });
  kit.Btn("RestartLevel", b.buttons, {0, 0}, side, "icon_restart", palette::kButton, [&b] { b.RestartLevel(); });
  kit.Btn("GoToNextLevel", b.buttons, {l.endStep, 0}, side, "icon_next", palette::kJade, [&b] {
    // A few levels ask how the player likes the game before going on.
    if (b.ratingPopup && (b.level == 8 || b.level == 25 || b.level == 60)) {
      b.nextaction = "next";
      b.ratingPopup->SetActive(true);
    } else {
      b.GoToNextLevel();
    }
  });
  b.buttons->SetActive(false);
  // the other boards: home and replay
  b.buttonsGameOfTheDay = kit.Node("buttonsGameOfTheDay", v, l.endButtons, row);
  const float half = l.endStep * 0.56f;
  kit.Btn("GoToHome", b.buttonsGameOfTheDay, {-half, 0}, side, "icon_home_dark", palette::kButton, [&b] { b.GoToHome(); });
  kit.Btn("RestartLevel", b.buttonsGameOfTheDay, {half, 0}, side, "icon_restart", palette::kButton,
          [&b] { b.RestartLevel(); });
  b.buttonsGameOfTheDay->SetActive(false);

  // sharing pays coins, then thanks in the button's place
  b.whatsappContainer = kit.Node("whatsappContainer", v, l.share, l.shareSize);
  bb.KeyButton("ShareOnWhatsapp", "share_whatsapp", b.whatsappContainer, {0, 0}, l.shareSize,
               [&b] { b.ShareOnWhatsapp(); }, {0.2f, 0.6f, 0.3f, 1});
  const TextStyle& button = bb.styles().button;
  b.whatsappSharedContainer = bb.Key("thanks_for_sharing", "whatsappSharedContainer", v, l.share, l.shareSize,
                                     {button.size, palette::kInk, FontStyle::Bold})
                                  ->gameObject();
  b.whatsappSharedContainer->SetActive(false);
}

void BuildVictory(BaseBuild& bb, const WinPanelLayout& l, GameObject* card) {
  BoardManager& b = bb.b;
  b.victorycontainer = bb.kit.Node("victorycontainer", card, {0, 0}, l.card);
  GameObject* v = b.victorycontainer;
  bb.Key("well_done", "victoryTitle", v, {0, l.titleY}, l.title, {l.titleFont, palette::kJade, FontStyle::Bold});
  BuildStars(bb, l, v);
  BuildRewards(bb, l, v);
  BuildEndButtons(bb, l, v);
  b.victorycontainer->SetActive(false);
}

}  // namespace

void BuildSlidingPanel(BaseBuild& bb) {
  const WinPanelLayout& l = bb.portrait ? kPortraitWin : kLandscapeWin;
  BoardManager& b = bb.b;
  b.win_bg = bb.kit.Node("win_bg", bb.canvas, {0, 500}, {0, 0}, Anchor::Stretch());
  bb.kit.Box("win_dim", b.win_bg, {0, 0}, {0, 0}, palette::kDim, {}, Anchor::Stretch());
  GameObject* card = bb.panels.CardBox(b.win_bg, "win_card", {0, 0}, l.card);
  BuildPause(bb, l, card);
  BuildVictory(bb, l, card);
}

}  // namespace scenes
