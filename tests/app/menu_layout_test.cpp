// Every panel of the menu in both builds, as the real game draws it on the smallest screens (360 × 640
// portrait, 640 × 360 landscape, and a 16:10 tablet in landscape), through the layout check: no text cut off by its box or running into
// another, none partly hidden, none under 11 pixels, nothing off the screen or over a card's frame —
// with balances and player ids of 1 to 10 digits.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <unistd.h>

#include "app/host.h"
#include "game/GameServices.h"
#include "game/Languages_Menu.h"
#include "game/LevelSelection.h"
#include "game/MenuManager.h"
#include "game/PlayerData.h"
#include "game/QuorelManager.h"
#include "platform/store/settings_store.h"
#include "platform/res/resources.h"
#include "platform/ui/layout_audit.h"
#include "platform/ui/ui_tree.h"
#include "platform/ui/ui_system.h"

using nlohmann::ordered_json;

namespace {

std::filesystem::path FreshFolder() {
  static std::atomic<int> counter{0};
  auto p = std::filesystem::temp_directory_path() /
           ("tesselane-layout-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
  std::filesystem::remove_all(p);
  return p;
}

struct Player {
  int level = 45;
  int coins = 2000;
  std::string id;         // the support service's player id, shown on the customize panel
  bool firstStart = false;  // the welcome tutorial instead of the menu
  bool handHint = false;    // the first return after the tutorial: the hands show where to tap
  std::string notice;       // a one-line notice another screen left for the menu

  Player& Level(int n) { return level = n, *this; }
  Player& Coins(int n) { return coins = n, *this; }
  Player& Id(std::string s) { return id = std::move(s), *this; }
  Player& FirstStart() { return firstStart = true, *this; }
  Player& Notice(std::string s) { return notice = std::move(s), *this; }
};

// A build on a screen: the smallest phones, portrait and landscape, and a 16:10 tablet.
struct Screen {
  bool portrait;
  int width, height;
  const char* name;
};
const Screen kPhonePortrait{true, 360, 640, "Portrait"}, kPhoneLandscape{false, 640, 360, "Landscape"},
    kTabletLandscape{false, 1280, 800, "TabletLandscape"};

// The real game of one build, headless on one screen, opened on the menu.
class MenuHost {
 protected:
  explicit MenuHost(Screen screen) : screen_(screen), dir_(FreshFolder()) {}
  ~MenuHost() {
    host_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
    LevelSelection::Reset();
  }
  bool portrait() const { return screen_.portrait; }

  // A fresh game process on its own data, the menu opened for that player and its entrance over.
  void Open(const Player& p) {
    host_.reset();
    LevelSelection::Reset();
    app::HostOptions o;
    o.landscape = !portrait();
    o.screenW = screen_.width;
    o.screenH = screen_.height;
    o.dataDir = (dir_ / std::to_string(opened_++)).string();
    o.seed = 1;
    o.now = 1772880000;  // 2026-03-07 10:40:00 UTC
    host_ = std::make_unique<app::GameHost>(o);
    std::string error;
    ASSERT_TRUE(host_->Init(&error)) << error;
    eng::Engine& e = host_->engine();
    auto& prefs = host_->prefs();
    if (!p.firstStart) {
      prefs.SetString("adwords_conversion", "ok");
      prefs.SetInt("menu_tutorial", p.handHint ? 0 : 1);
    }
    prefs.SetString("language", "English");
    prefs.SetInt("coins", p.coins);
    if (!p.id.empty()) prefs.SetString("player_id", p.id);
    ordered_json doc = player_data::DefaultDocument();
    doc["level"] = std::to_string(p.level);
    doc["coins"] = std::to_string(p.coins);
    // Ratings of every kind on the levels won.
    for (int n = 1; n < p.level && n <= 60; ++n) doc[std::to_string(n)] = std::to_string(1 + n % 3);
    player_data::Save(e, doc);
    LevelSelection::menu_message = p.notice;
    e.LoadSceneNow(Build(e).menuScene());
    Wait(p.handHint ? 0.5 : 7);  // the buttons glide in, the black cover fades
  }

  MenuManager& m() { return *host_->engine().FindObjectOfType<MenuManager>(); }
  // Frames of a tenth of a second: the slides and glides run their physics steps all the same, and
  // fewer frames are drawn (the black cover fades by frames: 70 of them see it gone).
  void Wait(double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) host_->engine().Frame(kFrame);
  }
  // A move, then frames until its slides are over.
  void Then(const std::function<void(MenuManager&)>& move) {
    move(m());
    Wait(kFrame);
    for (int i = 0; i < 100 && m().moving(); ++i) Wait(kFrame);
    Wait(kFrame);
  }
  static constexpr double kFrame = 0.1;

  // What the check finds on the screen now, one line each.
  std::string Faults() {
    std::string out;
    for (const eng::LayoutFinding& f : eng::AuditLayout(host_->engine())) out += "\n  " + eng::Describe(f);
    return out;
  }
  // Where an element stands on the screen: its rectangle, and the point its pivot sits on (a hand's
  // fingertip), in pixels from the top-left corner; its rectangle is empty while it is not shown.
  struct Place {
    eng::Rect rect;
    eng::Vec2 pivot;
  };
  Place PlaceOf(eng::GameObject* o) {
    eng::Engine& e = host_->engine();
    eng::UiTree tree;
    tree.Build(e, {static_cast<float>(e.screenWidth()), static_cast<float>(e.screenHeight())});
    const eng::UiElement* el = tree.Find(o);
    if (!el) return {};
    eng::Rect r = eng::UiTree::BoundsOf(eng::UiTree::QuadOf(el->toPainter, el->local));
    if (el->clip >= 0) r = eng::UiTree::Intersect(r, tree.clips()[el->clip]);
    return {r, el->toPainter.apply({0, 0})};
  }
  static bool Inside(eng::Rect r, eng::Vec2 p) { return r.width > 0 && r.contains(p); }
  // Frames until the hand rests on the point it presses (it glides there, then presses).
  bool WaitForHandAtItsPoint(eng::Image* hand, eng::Vec2 aim) {
    for (int i = 0; i < 80; ++i) {
      Wait(kFrame);
      auto* r = hand->gameObject()->rectTransform();
      if (hand->gameObject()->activeSelf() && eng::Vec2::Distance(r->anchoredPosition, aim) < 1) return true;
    }
    return false;
  }

  void ExpectClean(const std::string& where) {
    const std::string faults = Faults();
    EXPECT_TRUE(faults.empty()) << screen_.name << " " << where << ":" << faults;
  }

  std::unique_ptr<app::GameHost> host_;

 private:
  Screen screen_;
  std::filesystem::path dir_;
  int opened_ = 0;
};

class MenuScreens : public ::testing::TestWithParam<Screen>, protected MenuHost {
 protected:
  MenuScreens() : MenuHost(GetParam()) {}
};

// A build and a number of digits.
class MenuNumbers : public ::testing::TestWithParam<std::tuple<Screen, int>>, protected MenuHost {
 protected:
  MenuNumbers() : MenuHost(std::get<0>(GetParam())) {}
  int digits() const { return std::get<1>(GetParam()); }
};

TEST_P(MenuScreens, EveryPanelShowsItsTextsWholeAndApart) {
  Open({});
  ExpectClean("intro");
  Then([](MenuManager& m) { m.StartButton(); });
  ExpectClean("mode choice");
  Then([](MenuManager& m) { m.ClassicModeButton(); });
  ExpectClean("level page 41-60");
  Then([](MenuManager& m) { m.MoveToLevelContainer(-1); });
  ExpectClean("level page 21-40");
  Then([](MenuManager& m) { m.DisplayCustomize(); });
  ExpectClean("customize over a level page");
  Then([](MenuManager& m) { m.SelectStyle("flags"); });
  ExpectClean("buy popup, enough coins");
  Then([](MenuManager& m) { m.CloseBuyMenu(true); });
  Then([](MenuManager& m) { m.SelectStyle("gold"); });
  ExpectClean("buy popup, balance too low");
  Then([](MenuManager& m) { m.CloseBuyMenu(true); });
  Then([](MenuManager& m) { m.HideCustomize(); });
  Then([](MenuManager& m) { m.BackToIntro(); });
  Then([](MenuManager& m) { m.DisplayOption(); });
  ExpectClean("options");
  Then([](MenuManager& m) { m.lang->ShowLanguageChoice(); });
  ExpectClean("language chooser");
  Then([](MenuManager& m) { m.HideOption(); });
  Then([](MenuManager& m) { m.DisplayMsg(); });
  ExpectClean("messages");
  Then([](MenuManager& m) { m.HideMsg(); });
  Then([](MenuManager& m) { m.StartButton(); });
  Then([](MenuManager& m) { m.EditorMode(); });
  ExpectClean("own boards");
  Then([](MenuManager& m) { m.CloseEditorMode(); });
  Then([](MenuManager& m) { m.CommunityMode(); });
  ExpectClean("community");
}

// The hands of a first return after the welcome tutorial press Play, then Classic Mode: each on its
// button, over no word; and a player quicker than the hand never finds it over the level page.
TEST_P(MenuScreens, TheHintHandsPressTheirButtonsOverNoWord) {
  Player p;
  p.handHint = true;
  Open(p);
  ASSERT_TRUE(WaitForHandAtItsPoint(m().handIntro, m().hand_intro_aim));
  ExpectClean("the hand pressing Play");
  EXPECT_TRUE(Inside(PlaceOf(m().playButton).rect, PlaceOf(m().handIntro->gameObject()).pivot));
  Wait(2);
  m().StartButton();
  ASSERT_TRUE(WaitForHandAtItsPoint(m().handMidIntro, m().hand_mid_intro_aim));
  ExpectClean("the hand pressing Classic Mode");
  eng::GameObject* classic = host_->engine().FindAny("ClassicModeButton");
  EXPECT_TRUE(Inside(PlaceOf(classic).rect, PlaceOf(m().handMidIntro->gameObject()).pivot));

  Open(p);
  Wait(6);
  Then([](MenuManager& m) { m.StartButton(); });  // the mode choice's hand waits a second first
  Then([](MenuManager& m) { m.ClassicModeButton(); });
  for (int i = 0; i < 40; ++i) {
    Wait(kFrame);
    ASSERT_EQ(PlaceOf(m().handMidIntro->gameObject()).rect.width, 0) << "the hand shows over the level page";
  }
}

// The way from the level pages back to the intro shows the house of the game screen's home button,
// not a first-page arrow.
TEST_P(MenuScreens, TheWayBackToTheIntroShowsAHouse) {
  Open({});
  Then([](MenuManager& m) { m.StartButton(); });
  Then([](MenuManager& m) { m.ClassicModeButton(); });
  auto* home = host_->engine().FindAny("BackToIntro")->GetComponent<eng::Image>();
  auto house = host_->engine().service<eng::Resources>()->Sprite("ui/icon_home.png", 200);
  ASSERT_TRUE(home && home->sprite && house);
  EXPECT_EQ(home->sprite->picture, house->picture);
  EXPECT_GT(PlaceOf(home->gameObject()).rect.width, 0);
}

TEST_P(MenuScreens, TheGiftPanelInEachOfItsStates) {
  Open({});
  auto& prefs = host_->prefs();
  prefs.SetString("rewarded_timetarget", "00:00:00 01/01/2000");
  Then([](MenuManager& m) { m.OnApplicationResume(); });
  Then([](MenuManager& m) { m.ShowRewardedOption(); });
  ExpectClean("gift question");
  m().PlayRewarded();
  ExpectClean("gift loading");
  Wait(0.5);
  ExpectClean("gift granted");
  Then([](MenuManager& m) { m.CloseRewardedOption(); });
  ExpectClean("intro with the next gift's countdown");
}

// The consent screen over the menu in each of its languages: a long greeting or link takes a smaller
// size instead of a second line its box has no room for.
TEST_P(MenuScreens, TheConsentScreenInEachOfItsLanguages) {
  Open({});
  QuorelManager& bridge = *QuorelManager::instance;
  for (const char* code : {"EN", "FR", "DE", "ES", "IT", "NL", "PT", "PL", "GR", "HU", "BG", "RO", "CZ", "CR"}) {
    bridge.GDPR_language = code;
    bridge.ShowGDPRConsent({});
    ASSERT_NE(bridge.GDPRcanvas, nullptr) << code;
    Wait(kFrame);
    ExpectClean(std::string("consent screen in ") + code);
    bridge.AcceptGDPRConsent();
    host_->prefs().DeleteKey("gdprconsent");
    Wait(kFrame);
  }
}

TEST_P(MenuScreens, TheFourDigitLevelsOfALongCareer) {
  Open(Player().Level(1234).Coins(2000000));
  Then([](MenuManager& m) { m.StartButton(); });
  ExpectClean("mode choice with thousands of stars");
  Then([](MenuManager& m) { m.ClassicModeButton(); });
  ExpectClean("level page 1221-1240");
}

TEST_P(MenuNumbers, BalancesAndPlayerIdsOfOneToTenDigits) {
  // 9, 99, … the widest of each length; ten digits reach the largest balance a wallet holds.
  const int k = digits();
  const int coins = k < 10 ? std::stoi(std::string(k, '9')) : 2147483647;
  const std::string id = std::string("1234567890").substr(0, k), what = std::to_string(coins) + " coins, id " + id;
  Open(Player().Level(3).Coins(coins).Id(id));
  ExpectClean("intro, " + what);
  Then([](MenuManager& m) { m.DisplayCustomize(); });
  ExpectClean("customize, " + what);
  // The balance stands in the middle under the title, whatever its length.
  const float title = PlaceOf(host_->engine().FindAny("customize")).rect.center().x;
  EXPECT_NEAR(PlaceOf(m().balance->gameObject()).rect.center().x, title, 1) << what;
  Then([](MenuManager& m) { m.SelectStyle(m.current_coins >= 200000 ? "gold" : "usa"); });
  ExpectClean("buy popup, " + what);
}

TEST_P(MenuScreens, TheWelcomeTutorialTheLoadingScreenAndTheNotice) {
  Open(Player().Level(1).FirstStart());
  ExpectClean("welcome tutorial");
  Open(Player().Notice("The settings file could not be read and was set aside; the game starts with its defaults."));
  ExpectClean("one-line notice over the intro");
  m().Chose_Level(1001, 2);  // the game scene comes at the end of the frame
  ExpectClean("loading screen");
}

INSTANTIATE_TEST_SUITE_P(Builds, MenuScreens, ::testing::Values(kPhonePortrait, kPhoneLandscape, kTabletLandscape),
                         [](const auto& info) { return info.param.name; });
INSTANTIATE_TEST_SUITE_P(Builds, MenuNumbers,
                         ::testing::Combine(::testing::Values(kPhonePortrait, kPhoneLandscape), ::testing::Range(1, 11)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::to_string(std::get<1>(info.param)) +
                                  "Digits";
                         });

}  // namespace
