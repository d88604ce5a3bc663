// The game screen's panels: the top and bottom bars, the tutorial, the dead-end and lost panels,
// the sliding pause/victory panel, the rating prompt, the every-10-levels reward and the customize
// panel. Layout only; the behaviour is the board controller's.
#include "scenes/base_panels.h"

#include "game/Languages_Board.h"
#include "scenes/customize_panel.h"
#include "scenes/panel_kit.h"

using namespace eng;

namespace scenes {

namespace {

const TextStyle kCaption{20, palette::kCream, FontStyle::Bold};
const TextStyle kInkText{16, palette::kInk};
const TextStyle kInkBold{18, palette::kInk, FontStyle::Bold};
const TextStyle kButtonText{16, palette::kCream, FontStyle::Bold};

// A text button whose label is the catalogue's text of `key`.
Button* KeyedButton(PanelKit& kit, GameObject* parent, const std::string& name, Languages_Board* lang,
                    const std::string& key, Vec2 pos, Vec2 size, std::function<void()> onClick,
                    Color color = palette::kButton) {
  Button* b = kit.TextButton(parent, name, lang->EnglishText(key), pos, size, std::move(onClick), color, kButtonText);
  lang->elements[key] = PanelKit::LabelOf(b);
  return b;
}

}  // namespace

void BuildBasePanels(UiKit& kit, GameObject* canvas, BoardManager& b, bool portrait) {
  PanelKit panels(kit, portrait);
  Languages_Board* lang = b.lang;
  auto text = [&](const std::string& key, Text* t) {
    lang->elements[key] = t;
    return t;
  };
  auto en = [&](const std::string& key) { return lang->EnglishText(key); };

  // ---- the top bar
  GameObject* top = kit.Node("TopBar", canvas, {0, 0}, {0, 64}, {{0, 1}, {1, 1}, {0.5f, 1}});
  b.home_button = kit.Btn("home_button", top, {10, -10}, {44, 44}, "icon_home", Color::White(), [&b] { b.GoToHome(); },
                          Anchor::TopLeft())->gameObject();
  kit.Btn("DisplayOptions", top, {-10, -10}, {44, 44}, "icon_pause", Color::White(), [&b] { b.DisplayOptions(); },
          Anchor::TopRight());
  b.LevelCountText = text("level", kit.Label("LevelCountText", top, en("level"), {0, -8}, {180, 28}, kCaption, Anchor::Top()));
  b.timerContainer = kit.Node("timerContainer", top, {0, -36}, {120, 22}, Anchor::Top());
  b.TimerText = kit.Label("TimerText", b.timerContainer, "00:00", {0, 0}, {120, 22}, {16, palette::kCream});
  // The daily board's shrinking reward: the coins left and a bar of the time left.
  b.gameofthedayTimer = kit.Node("gameofthedayTimer", top, {0, -34}, {160, 30}, Anchor::Top());
  kit.Label("gameofthedayCoins", b.gameofthedayTimer, "1000", {12, 5}, {90, 20}, {18, palette::kGold, FontStyle::Bold});
  kit.Box("gameofthedayCoin", b.gameofthedayTimer, {-38, 5}, {18, 18}, palette::kGold, "coin");
  kit.Box("progressFrame", b.gameofthedayTimer, {0, -11}, {134, 14}, {0, 0, 0, 0.45f});
  Image* bar = kit.Box("progressBar", b.gameofthedayTimer, {-65, -11}, {130, 10}, palette::kGold, {},
                       {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0.5f}});
  b.progressBar = bar->gameObject();
  b.gameofthedayTimer->SetActive(false);

  // ---- the bottom bar
  b.hint_button = kit.Btn("hint_button", canvas, {-50, 45}, {64, 64}, "icon_hint", Color::White(), [&b] { b.Show_Hint(); },
                          {{1, 0}, {1, 0}, {0.5f, 0.5f}})->gameObject();
  b.customize_button = kit.Btn("customize_button", canvas, {50, 45}, {64, 64}, "icon_customize", Color::White(),
                               [&b] { b.Customize(); }, {{0, 0}, {0, 0}, {0.5f, 0.5f}})->gameObject();
  b.Notification = kit.Box("Notification", b.customize_button, {22, 22}, {22, 22}, palette::kRed, "badge")->gameObject();
  kit.Label("NotificationText", b.Notification, "!", {0, 0}, {22, 22}, {14, Color::White(), FontStyle::Bold});
  b.Notification->SetActive(false);

  // ---- the tutorial of the first board
  // Room for three lines: the longest hint takes them in most languages.
  b.TutorialContainer = kit.Box("TutorialContainer", canvas, {0, 95}, {250, 80}, {1, 1, 1, 0.92f}, "panel",
                                Anchor::Bottom())->gameObject();
  for (int i = 0; i < 4; ++i) {
    const std::string key = "tuto" + std::to_string(i + 1);
    Text* t = text(key, kit.Label(key, b.TutorialContainer, en(key), {0, 0}, {232, 72}, kInkText));
    t->gameObject()->SetActive(i == 0);
  }
  b.TutorialContainer->SetActive(false);

  // ---- the dead end: offer a reshuffle
  Card shufflePanel = panels.DimCard(canvas, "schufflecontainer", {240, 170});
  b.schufflecontainer = shufflePanel.layer;
  GameObject* shuffleCard = shufflePanel.card;
  text("no_moves2", kit.Label("no_moves2", shuffleCard, en("no_moves2"), {0, 35}, {220, 50}, kInkBold));
  KeyedButton(panels, shuffleCard, "Reschuffle", lang, "shuffle", {0, -40}, {160, 48}, [&b] { b.Reschuffle(); });
  b.schufflecontainer->SetActive(false);

  // ---- lost
  Card lostPanel = panels.DimCard(canvas, "lostcontainer", {250, 240});
  b.lostcontainer = lostPanel.layer;
  GameObject* lostCard = lostPanel.card;
  text("game_lost", kit.Label("game_lost", lostCard, en("game_lost"), {0, 80}, {230, 34}, {22, palette::kRed, FontStyle::Bold}));
  b.lostReason = text("no_more_moves", kit.Label("no_more_moves", lostCard, en("no_more_moves"), {0, 40}, {230, 40}, kInkText));
  KeyedButton(panels, lostCard, "RestartLevel", lang, "restart", {0, -30}, {180, 46}, [&b] { b.RestartLevel(); });
  KeyedButton(panels, lostCard, "GoToHome", lang, "main_menu", {0, -86}, {180, 46}, [&b] { b.GoToHome(); },
              {0.45f, 0.42f, 0.38f, 1});
  b.lostcontainer->SetActive(false);

  // ---- the sliding panel shared by pause and victory; it rests above the screen
  b.win_bg = kit.Node("win_bg", canvas, {0, 500}, {0, 0}, Anchor::Stretch());
  kit.Box("win_dim", b.win_bg, {0, 0}, {0, 0}, palette::kDim, {}, Anchor::Stretch());
  GameObject* card = panels.CardBox(b.win_bg, "win_card", {0, 0}, {260, 420});

  // pause
  b.pausecontainer = kit.Node("pausecontainer", card, {0, 0}, {260, 420});
  text("pause", kit.Label("pauseTitle", b.pausecontainer, en("pause"), {0, 170}, {220, 36}, {26, palette::kInk, FontStyle::Bold}));
  b.SpriteSound = kit.Named("icon_sound", "sound");
  b.SpriteNoSound = kit.Named("icon_nosound", "nosound");
  b.SpriteZoom = kit.Named("icon_zoom", "zoom");
  b.SpriteNoZoom = kit.Named("icon_nozoom", "nozoom");
  Button* sound = kit.Btn("soundBtn", b.pausecontainer, {-55, 100}, {56, 56}, {}, Color::White(), [&b] { b.TurnOffOnSound(); });
  b.soundBtn = sound->gameObject()->GetComponent<Image>();
  b.soundBtn->sprite = b.SpriteSound;
  text("sound2", kit.Label("sound2", b.pausecontainer, en("sound2"), {-55, 60}, {100, 22}, kInkText));
  Button* zoom = kit.Btn("autoZoomBtn", b.pausecontainer, {55, 100}, {56, 56}, {}, Color::White(), [&b] { b.TurnOffOnAutoZoom(); });
  b.autoZoomBtn = zoom->gameObject()->GetComponent<Image>();
  b.autoZoomBtn->sprite = b.SpriteZoom;
  text("autozoom2", kit.Label("autozoom2", b.pausecontainer, en("autozoom2"), {55, 60}, {110, 22}, kInkText));
  KeyedButton(panels, b.pausecontainer, "ResumeGame", lang, "resume", {0, -5}, {190, 48}, [&b] { b.ResumeGame(); });
  KeyedButton(panels, b.pausecontainer, "RestartLevel", lang, "restart2", {0, -65}, {190, 48}, [&b] { b.RestartLevel(); });
  KeyedButton(panels, b.pausecontainer, "GoToHome", lang, "quit", {0, -125}, {190, 48}, [&b] { b.GoToHome(); },
              {0.45f, 0.42f, 0.38f, 1});
  b.pausecontainer->SetActive(false);

  // victory
  b.victorycontainer = kit.Node("victorycontainer", card, {0, 0}, {260, 420});
  GameObject* v = b.victorycontainer;
  text("well_done", kit.Label("victoryTitle", v, en("well_done"), {0, 176}, {220, 38}, {26, palette::kJade, FontStyle::Bold}));
  b.full_star = kit.Sprite("star_full");
  b.empty_star = kit.Sprite("star_empty");
  const char* starNames[] = {"star_left", "star_middle", "star_right"};
  const char* starKeys[] = {"star1", "star2", "star3"};
  Image* stars[3];
  for (int i = 0; i < 3; ++i) {
    float x = -80.0f + 80.0f * i;
    stars[i] = kit.Box(starNames[i], v, {x, 120}, {54, 54}, Color::White(), "star_full");
    stars[i]->gameObject()->SetActive(false);
    Text* t = kit.Label(starKeys[i], v, en(starKeys[i]), {x, 76}, {80, 36}, {11, palette::kInk});
    text(starKeys[i], t);
    if (i == 2) b.TargetTimerText = t;
  }
  b.star_left = stars[0];
  b.star_middle = stars[1];
  b.star_right = stars[2];
  // the plain reward
  b.coins_earned_classic = kit.Node("coins_earned_classic", v, {0, 20}, {220, 60});
  text("coins_earned", kit.Label("coins_earned", b.coins_earned_classic, en("coins_earned"), {0, 18}, {200, 22}, kInkText));
  kit.Box("coinIcon", b.coins_earned_classic, {-45, -10}, {26, 26}, palette::kGold, "coin");
  b.coins_counter = kit.Label("coins_counter", b.coins_earned_classic, "0", {45, -10}, {110, 36},
                              {26, palette::kInk, FontStyle::Bold, TextAnchor::MiddleLeft});
  b.coins_earned_classic->SetActive(false);
  // the rewarded offer: triple the coins with a video
  b.coins_earned_rewarded = kit.Node("coins_earned_rewarded", v, {0, 0}, {240, 130});
  kit.Label("rewardedCount", b.coins_earned_rewarded, "0", {0, 45}, {120, 30}, {26, palette::kInk, FontStyle::Bold});
  b.gainmore = text("gain_more", kit.Label("gainmore", b.coins_earned_rewarded, en("gain_more"),
                                           {0, 15}, {230, 26}, kInkText));
  Button* noThanks = KeyedButton(panels, b.coins_earned_rewarded, "RewardAd_nothanks", lang, "no_thx", {-60, -30}, {110, 44},
                                 [&b] { b.RewardAd_nothanks(); }, {0.45f, 0.42f, 0.38f, 1});
  text("tooltip1", kit.Label("tooltip1", noThanks->gameObject(), en("tooltip1"), {0, -36}, {110, 30}, {10, palette::kInk}));
  Button* watch = KeyedButton(panels, b.coins_earned_rewarded, "RewardAd", lang, "coins_x3", {60, -30}, {110, 44},
                              [&b] { b.RewardAd(); }, palette::kGold);
  text("tooltip2", kit.Label("tooltip2", watch->gameObject(), en("tooltip2"), {0, -36}, {110, 30}, {10, palette::kInk}));
  b.coins_earned_rewarded->SetActive(false);
  b.Rewarded_tutorial = text("watch_to_triple", kit.Label("Rewarded_tutorial", v, en("watch_to_triple"), {0, -80},
                                                          {230, 24}, {12, palette::kJade, FontStyle::Italic}))
                            ->gameObject();
  b.Rewarded_tutorial->SetActive(false);
  // the end buttons: numbered levels, and the other boards
  b.buttons = kit.Node("buttons", v, {0, -120}, {240, 60});
  kit.Btn("GoToHome", b.buttons, {-80, 0}, {56, 56}, "icon_home_dark", palette::kButton, [&b] { b.GoToHome(); });
  kit.Btn("RestartLevel", b.buttons, {0, 0}, {56, 56}, "icon_restart", palette::kButton, [&b] { b.RestartLevel(); });
  kit.Btn("GoToNextLevel", b.buttons, {80, 0}, {56, 56}, "icon_next", palette::kJade, [&b] {
    // A few levels ask how the player likes the game before going on.
    if (b.ratingPopup && (b.level == 8 || b.level == 25 || b.level == 60)) {
      b.nextaction = "next";
      b.ratingPopup->SetActive(true);
    } else {
      b.GoToNextLevel();
    }
  });
  b.buttons->SetActive(false);
  b.buttonsGameOfTheDay = kit.Node("buttonsGameOfTheDay", v, {0, -120}, {240, 60});
  kit.Btn("GoToHome", b.buttonsGameOfTheDay, {-45, 0}, {56, 56}, "icon_home_dark", palette::kButton, [&b] { b.GoToHome(); });
  kit.Btn("RestartLevel", b.buttonsGameOfTheDay, {45, 0}, {56, 56}, "icon_restart", palette::kButton, [&b] { b.RestartLevel(); });
  b.buttonsGameOfTheDay->SetActive(false);
  // sharing pays coins
  b.whatsappContainer = kit.Node("whatsappContainer", v, {0, -174}, {240, 40});
  KeyedButton(panels, b.whatsappContainer, "ShareOnWhatsapp", lang, "share_whatsapp", {0, 0}, {200, 36},
              [&b] { b.ShareOnWhatsapp(); }, {0.2f, 0.6f, 0.3f, 1});
  b.whatsappSharedContainer =
      text("thanks_for_sharing", kit.Label("whatsappSharedContainer", v, en("thanks_for_sharing"), {0, -174}, {220, 30}, kInkBold))
          ->gameObject();
  b.whatsappSharedContainer->SetActive(false);
  b.victorycontainer->SetActive(false);

  // ---- the rating prompt, in the chain of popups after a victory
  Card ratePanel = panels.DimCard(canvas, "ratingPopup", {250, 220});
  b.ratingPopup = ratePanel.layer;
  GameObject* rateCard = ratePanel.card;
  // Two lines, clear of the close button in the corner.
  text("how_do_you_like", kit.Label("how_do_you_like", rateCard, en("how_do_you_like"), {0, 62}, {190, 50}, kInkBold));
  b.StarRatingBlock = kit.Node("StarRatingBlock", rateCard, {0, 15}, {230, 44});
  for (int i = 1; i <= 5; ++i)
    kit.Btn("star" + std::to_string(i), b.StarRatingBlock, {-92.0f + 46 * (i - 1), 0}, {40, 40}, "star_empty", Color::White(),
            [&b, i] { b.ChoseStarRating(i); });
  b.RateBtn = KeyedButton(panels, rateCard, "ConfirmRating", lang, "rate_btn", {0, -45}, {140, 44}, [&b] { b.ConfirmRating(); })
                  ->gameObject();
  b.RateBtn->SetActive(false);
  text("thx_feedback", kit.Label("thx_feedback", rateCard, en("thx_feedback"), {0, -85}, {230, 24}, {12, palette::kInk}));
  panels.CloseButton(rateCard, "ContinueAfterPopup", [&b] { b.ContinueAfterPopup(); });
  b.ratingPopup->SetActive(false);

  // ---- every tenth level: 1000 coins
  Card rewardPanel = panels.DimCard(canvas, "Rewarded10level", {250, 220});
  b.Rewarded10level = rewardPanel.layer;
  GameObject* rewardCard = rewardPanel.card;
  text("levelreward10", kit.Label("levelreward10", rewardCard, en("levelreward10"), {0, 60}, {230, 50}, kInkBold));
  kit.Box("rewardCoin", rewardCard, {-50, 5}, {36, 36}, palette::kGold, "coin");
  text("plus1000coins", kit.Label("plus1000coins", rewardCard, en("plus1000coins"), {30, 5}, {170, 30}, {22, palette::kInk, FontStyle::Bold}));
  KeyedButton(panels, rewardCard, "CloseReward10level", lang, "ok", {0, -65}, {140, 46}, [&b] { b.CloseReward10level(); });
  b.Rewarded10level->SetActive(false);

  // ---- the customize panel and its buy popup
  CustomizePanel panel = BuildCustomizePanel(
      panels, canvas, b.shop,
      {[&b](const std::string& s) { b.SelectStyle(s); }, [&b] { b.CloseCustomize(); }, [&b](bool snd) { b.CloseBuyMenu(snd); }},
      portrait ? 250 : 400, en);  // the bar the balance line is placed in (Set_text_balance)
  for (const auto& [key, t] : panel.texts) lang->elements[key] = t;
  b.CustomizeContainer = panel.container;
  b.balance = panel.balance;
}

}  // namespace scenes
