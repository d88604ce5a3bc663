// The menu opening: the load step, the start-up step, the welcome tutorial of a first start, the
// entrance animation of every later one, and what the menu does each frame.
#include <algorithm>
#include <cmath>

#include "game/CoinText.h"
#include "game/GameServices.h"
#include "game/Languages_Menu.h"
#include "game/LevelSelection.h"
#include "game/MenuManager.h"
#include "game/MusicManager.h"
#include "game/PlayerData.h"
#include "game/SettingsKeys.h"
#include "game/SupportThread.h"
#include "game/TodayText.h"
#include "platform/ui/canvas_scaler.h"

using namespace eng;

void MenuManager::Awake() {
  shop.hooks.playSound = [this](const std::string& s) { Play_Sound(s); };
  shop.hooks.showBalance = [this](int coins) { Set_text_balance(coins); };
  shop.hooks.sliding = [this] { return nav.moving; };
  shop.hooks.slide = [this](Vec2 popup, Vec2 customize) {
    nav.moving = true;
    StartSlideTo(shop.PurchaseContainer, popup, "ShowPurchase");
    StartSlideTo(CustomizeContainer, customize, "ShowCustomize");
  };

  // 320 × 500 and 4 × 5 in portrait; the landscape scene's window is its canvas's width, its pages
  // five buttons across and four down.
  px_width = static_cast<int>(stage_size.x);
  px_height = static_cast<int>(stage_size.y);
  x_per_container = level_grid.columns;
  y_per_container = level_grid.rows;
  level_per_container = x_per_container * y_per_container;
  // 230, 230 and 160 in portrait; the landscape panel is wider.
  width_ListOfMsg = message_feed.width;
  max_ListOfMsg = message_feed.visibleHeight;
  max_width_msg = message_feed.maxTextWidth;
  if (!showNativeAds && NativeAdContainer) NativeAdContainer->SetActive(false);
  if (loadingCanvas) loadingCanvas->SetActive(false);
  player_data::Ensure(engine());
  current_level = 0;
  current_coins = 0;
  width_background = background ? 10 * background->transform().localScale().x : 0;
  audio_ = gameObject()->GetComponent<AudioSource>();
  DisplayLevelChoices();
}

void MenuManager::Start() {
  auto& prefs = Prefs(engine());
  minSwipeDist = 40;
  minSwipeTime = 0.1f;

  hasSound = setting::Get(prefs, setting::sound);
  if (!hasSound)
    if (MusicManager* music = MusicManager::Find(engine())) music->Pause();

  today = TodayText(engine());
  if (gameofthedayImage)
    gameofthedayImage->sprite = setting::Get(prefs, setting::gameoftheday) == today ? check : coins_sprite;

  // The welcome tutorial runs once per installation; "adwords_conversion" marks it as shown.
  firstStart_ = !setting::Get(prefs, setting::adwords_conversion);
  if (!firstStart_) {
    if (!setting::Has(prefs, setting::menu_tutorial)) setting::Set(prefs, setting::menu_tutorial, 1);
    if (canvasTutorial) canvasTutorial->SetActive(false);
    if (canvas) canvas->SetActive(true);
  } else {
    if (canvasTutorial) canvasTutorial->SetActive(true);
    if (canvas) canvas->SetActive(false);
    WelcomeTutorial();
    setting::Set(prefs, setting::menu_tutorial, 0);
    setting::Set(prefs, setting::adwords_conversion);
  }

  // Back from a game that started on the own boards or the community panel: open there.
  if (LevelSelection::center_menu_on_editor) {
    LevelSelection::center_menu_on_editor = false;
    OpenOnPanel(EditorContainer, MenuPanel::OwnBoards);
    if (!editor_loaded) LoadEditorData();
  }
  if (LevelSelection::center_menu_on_community) {
    LevelSelection::center_menu_on_community = false;
    OpenOnPanel(CommunityContainer, MenuPanel::Community);
    ChoseCommunityCat("most_popular");
  }

  CreateThreadFile();
  if (notification) notification->SetActive(setting::Get(prefs, setting::notification) == 1);
  if (support_thread::Exists(engine()) && setting::Get(prefs, setting::awaiting_answer))
    StartCoroutine(GetMsgFromQuorel(), "GetMsgFromQuorel");
  if (setting::Get(prefs, setting::SendMessage) == 1) SendRemainingMsg();

  CheckRewardedTime(true);
  if (!firstStart_) EntranceAnimation();

  if (!LevelSelection::menu_message.empty()) {
    StartCoroutine(ShowMenuMessage(LevelSelection::menu_message), "ShowMenuMessage");
    LevelSelection::menu_message.clear();
  }
}

void MenuManager::OpenOnPanel(GameObject* panel, MenuPanel which) {
  auto place = [](GameObject* o, Vec2 p) {
    if (o && o->rectTransform()) o->rectTransform()->anchoredPosition = p;
  };
  float w = static_cast<float>(px_width);
  place(IntroContainer, {-2 * w, 0});
  place(MidIntroContainer, {-w, 0});
  place(panel, {0, 0});
  if (ArrowBegining) ArrowBegining->SetActive(false);
  nav.Place(which);
  PlaceBackground();  // two steps along, as if the player had come by the mode choice
}

void MenuManager::CreateThreadFile() {
  if (support_thread::Exists(engine())) {
    LoadThread();  // a file that cannot be read is set aside here, and the menu says so
    return;
  }
  nlohmann::ordered_json thread = nlohmann::ordered_json::parse(R"({"data":[{"sender":"quorel","msg":""}]})");
  // The welcome names the portrait title in both builds.
  thread["data"][0]["msg"] = lang ? lang->Welcome("Tesselane") : "";
  support_thread::Save(engine(), thread);
  setting::Set(Prefs(engine()), setting::notification, 1);
}

void MenuManager::WelcomeTutorial() {
  if (blackScreenTutorial) StartCoroutine(UnfadeBlackScreen(blackScreenTutorial), "UnfadeBlackScreen");
  if (playBtnTutorial) StartCoroutine(BtnAnimation(playBtnTutorial), "BtnAnimation");
  if (welcomeTutorial) StartCoroutine(ZoomObj(welcomeTutorial), "ZoomObj");
}

void MenuManager::tutorialStartBtn() {
  // Level 1 is the tutorial board (file 305).
  Chose_Level(305, 1);
  if (canvasTutorial) canvasTutorial->SetActive(false);
}

void MenuManager::EntranceAnimation() {
  if (blackScreenIntro) {
    blackScreenIntro->gameObject()->SetActive(true);
    StartCoroutine(UnfadeBlackScreen(blackScreenIntro), "UnfadeBlackScreen");
  }
  // Each button starts away from its place and glides back: offset (y) and rate.
  struct Glide {
    GameObject* button;
    float offset, rate;
  } glides[] = {{RewardedBtn, -60, 2}, {customizeButton, -80, 2}, {optionsButton, -120, 1}, {msgButton, -120, 1},
                {playButton, 20, 1}};
  for (auto& g : glides) {
    RectTransform* r = g.button ? g.button->rectTransform() : nullptr;
    if (!r) continue;
    Vec2 home = r->anchoredPosition;
    r->anchoredPosition = {home.x, home.y + g.offset};
    StartCoroutine(MoveObjectToPosition(g.button, home.x, home.y, g.rate), "MoveObjectToPosition");
  }
  if (mainLogo) StartCoroutine(ZoomObj(mainLogo), "ZoomObj");
  if (handIntro) handIntro->gameObject()->SetActive(false);
  if (handMidIntro) handMidIntro->gameObject()->SetActive(false);

  auto& prefs = Prefs(engine());
  if (setting::Get(prefs, setting::menu_tutorial) == 0) showHandHint = true;
  if (showHandHint) {
    setting::Set(prefs, setting::menu_tutorial, 1);
    if (handIntro) StartCoroutine(HandHint(handIntro, hand_intro_aim.x, hand_intro_aim.y, 2), "HandHint");
  }
}

Routine MenuManager::ShowMenuMessage(std::string message) {
  if (!menuMessageBanner) co_return;
  // Several notices (a damaged settings file and a damaged save) come one line each, shown in turn,
  // each in the player's language.
  for (size_t start = 0; start < message.size();) {
    size_t end = std::min(message.find('\n', start), message.size());
    const std::string line = message.substr(start, end - start);
    if (menuMessageText) menuMessageText->text = lang ? lang->Notice(line) : line;
    menuMessageBanner->SetActive(true);
    co_await WaitSeconds(4);
    menuMessageBanner->SetActive(false);
    start = end + 1;
  }
}

void MenuManager::Update() {
  RefreshLeftArrow();
  if (loading_) return;
  if (engine().input().backPressed()) BackKey();
  Swipes();
}

void MenuManager::OnApplicationResume() { CheckRewardedTime(false); }

void MenuManager::Play_Sound(const std::string& sound) {
  if (!hasSound || !audio_) return;
  if (sound == "btn") audio_->clip = btn_sound;
  else if (sound == "cash") audio_->clip = cash_sound;
  else return;
  audio_->Play();
}

void MenuManager::Set_text_balance(int amount) {
  std::string text = CoinAmountText(amount);
  if (coin_text_count) coin_text_count->text = text;
  if (!balance) return;
  balance->text = text + "     ";
  if (auto* r = balance->gameObject()->rectTransform()) {
    float preferred = balance->preferredWidth();
    // The box fits its text; hung by its right end from the bar's right end (the scene), this
    // placement centres it in the bar.
    if (preferred > 0) r->sizeDelta.x = preferred;
    r->anchoredPosition = {-(250 - preferred) / 2, -10};
  }
}

int MenuManager::Get_SecurityCheckCoins() const {
  return Wallet::Reconcile(current_coins, Prefs(engine()));
}

// ---- horizontal swipes on the level pages

void MenuManager::Swipes() {
  if (!facing_level() || nav.risen != MenuPanel::None) {
    swipeFinger_ = -1;
    return;
  }
  const float scale = canvas ? FrameOf(*canvas).scale : 1;
  for (const Touch& t : engine().input().allTouches()) {
    if (t.phase == TouchPhase::Began) {
      startPos = t.position;
      swipeStartTime = engine().time().time();
      swipeFinger_ = t.fingerId;
    } else if (t.phase == TouchPhase::Ended && t.fingerId == swipeFinger_) {
      swipeFinger_ = -1;
      float travel = (t.position.x - startPos.x) / scale;
      double lasted = engine().time().time() - swipeStartTime;
      if (std::fabs(travel) > minSwipeDist && lasted > minSwipeTime) MoveToLevelContainer(travel <= 0 ? 1 : -1);
    }
  }
}

bool MenuManager::TouchIsSwipe() const {
  if (swipeFinger_ < 0) return false;
  const float scale = canvas ? FrameOf(*canvas).scale : 1;
  for (const Touch& t : engine().input().allTouches())
    if (t.fingerId == swipeFinger_ && t.phase == TouchPhase::Ended)
      return std::fabs((t.position.x - startPos.x) / scale) > minSwipeDist;
  return false;
}
