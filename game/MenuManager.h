#pragma once
// The menu's controller: the hub of the game. Opens the menu (the welcome tutorial on a first
// start, the entrance animation otherwise), moves between its panels, builds the level pages,
// starts the numbered levels and the board of the day, runs the six-hourly coin gift, the options
// and the customize panel.
#include <array>
#include <memory>
#include <optional>
#include <string>

#include "game/CommunityBoards.h"
#include "game/LevelStructure.h"
#include "game/MenuNavigation.h"
#include "game/StyleShop.h"
#include "game/SupportAnswer.h"
#include "game/Wallet.h"
#include "platform/audio/audio.h"
#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/inspect.h"
#include "platform/core/time.h"
#include "platform/ui/widgets.h"

class Languages_Menu;

class MenuManager : public eng::Behaviour, public eng::Inspectable {
 public:
  // =============================== set in the scene
  Languages_Menu* lang = nullptr;
  bool portrait_mode = true;
  bool showNativeAds = false;
  // The app's listing in the store ("Rate the app").
  std::string store_page_url = "market://details?id=com.tesselane.game";
  // The level structure document, by resource name.
  std::string level_str_txt_asset = "Levels/level_structure";

  // The build's layout: the window the sideways panels move in (a panel slides by its width), where
  // the level buttons of a page stand, and the points the hint hands press (in their panel).
  struct LevelGrid {
    int columns = 4, rows = 5;
    eng::Vec2 first{-105, 165};  // the first button's place on its page
    eng::Vec2 step{70, -70};     // from one column, and one row, to the next
  };
  eng::Vec2 stage_size{320, 500};
  LevelGrid level_grid;
  eng::Vec2 hand_intro_aim{50, 0}, hand_mid_intro_aim{50, 100};

  // panels (children of `stage`, the window in the middle of `canvas`, or of `canvas`)
  eng::GameObject *canvas = nullptr, *stage = nullptr;
  eng::GameObject *IntroContainer = nullptr, *MidIntroContainer = nullptr, *EditorContainer = nullptr,
                  *CommunityContainer = nullptr, *CustomizeContainer = nullptr, *OptionContainer = nullptr,
                  *MsgContainer = nullptr, *NativeAdContainer = nullptr;
  eng::GameObject* background = nullptr;  // world space, behind the canvas
  eng::Camera* mainCamera = nullptr;
  eng::GameObject *loadingCanvas = nullptr, *canvasTutorial = nullptr, *welcomeTutorial = nullptr,
                  *playBtnTutorial = nullptr;
  eng::Image *blackScreenTutorial = nullptr, *blackScreenIntro = nullptr;
  eng::Image *handIntro = nullptr, *handMidIntro = nullptr;  // each with a Shadow
  eng::GameObject* notification = nullptr;                    // the unread mark
  eng::GameObject *ArrowBegining = nullptr, *ArrowRight = nullptr, *ArrowEnd = nullptr, *ArrowLeft = nullptr;
  // the intro's buttons that take part in the entrance animation, and the logo
  eng::GameObject *playButton = nullptr, *RewardedBtn = nullptr, *customizeButton = nullptr, *optionsButton = nullptr,
                  *msgButton = nullptr, *mainLogo = nullptr;
  eng::Text *coin_text_count = nullptr, *balance = nullptr, *userid = nullptr;
  // a one-line notice left by another screen
  eng::GameObject* menuMessageBanner = nullptr;
  eng::Text* menuMessageText = nullptr;

  // level grid
  eng::ObjectTemplate LevelContainer, LevelChoice, LevelText, starrating;
  std::shared_ptr<eng::Sprite> open_level, stars2, stars3;
  eng::Text* StarsCollectedText = nullptr;

  // board of the day
  eng::Image* gameofthedayImage = nullptr;
  std::shared_ptr<eng::Sprite> check, coins_sprite;

  // rewarded gift
  eng::GameObject* RewardedOption = nullptr;
  eng::GameObject *rewardedAvailableLabel = nullptr, *rewardedQuestion = nullptr, *rewardedLoading = nullptr,
                  *rewardedResult = nullptr, *rewardedFourth = nullptr, *rewardedWatchBtn = nullptr,
                  *rewardedCloseBtn = nullptr, *rewardedOkBtn = nullptr;
  eng::Text* rewardedCountdownLabel = nullptr;

  // options
  eng::Image *soundBtn = nullptr, *autoZoomBtn = nullptr;
  std::shared_ptr<eng::Sprite> SpriteSound, SpriteNoSound, SpriteZoom, SpriteNoZoom;

  // own boards, community
  eng::GameObject* nothing_yet = nullptr;
  // The own boards' list: its scrolling content, the entry template (a background, a thumbnail
  // frame, the thumbnail, the preview label, and the Edit, Play and Publish buttons with their
  // labels, in that order), and the entries of the last build.
  eng::GameObject* ListOfMahjongs = nullptr;
  eng::ObjectTemplate MyMahjongEntry;
  std::vector<eng::GameObject*> ListOfMyBoards;
  // Set by the scene for its build: an entry's step down the list and the list's width.
  float my_board_step = 170, my_board_list_width = 250;

  // community boards: the panel (CommunityContainer, holding the download page one width further
  // on), the tabs, the list's scrolling content and entry template, the status text over the list,
  // and the download page's text and acknowledge button. The landscape list is wider.
  CommunityTab *MostPopularBtn = nullptr, *LatestBtn = nullptr, *FriendsBtn = nullptr;
  eng::GameObject* ListOfBoards = nullptr;
  eng::ObjectTemplate CommunityEntryTemplate;
  eng::Text* messageCom = nullptr;
  eng::Text* messageErrorCom = nullptr;
  eng::GameObject* AcceptErrorBtn = nullptr;
  float community_list_width = 250;

  // support messages: the feed's scrolling content, the text input, the three bubble templates
  // (the player's, the staff's, the rate button). The feed's sizes are the scene's: 230 wide, 230
  // visible and bubbles' texts at most 160 wide in portrait; more in the wider landscape panel.
  eng::GameObject* ListOfMsg = nullptr;
  eng::InputField* InputMsg = nullptr;
  eng::ObjectTemplate userMsgTemplate, quorelMsgTemplate, rateMsgTemplate;
  struct MessageFeedLayout {
    int width = 230, visibleHeight = 230, maxTextWidth = 160;
  };
  MessageFeedLayout message_feed;

  // sounds
  std::shared_ptr<eng::AudioClip> btn_sound, cash_sound;

  // =============================== state
  int px_width = 320, px_height = 500;
  int x_per_container = 4, y_per_container = 5, level_per_container = 20;
  int width_ListOfMsg = 230, max_ListOfMsg = 230, max_width_msg = 160;

  // community list
  std::vector<eng::GameObject*> community_entries;  // the entries of the current build, in order
  std::vector<std::string> ListOfThumbnails;        // their pictures' addresses; emptied once requested
  int load_community_iteration = 0;
  bool loading_community_data = false;
  bool loaded_topmahjong = false, loaded_newmahjong = false;
  float community_cursor = -10;
  // support feed
  float msg_cursor = -10;

  // Where the menu stands: the panel shown, the one risen over it, a slide running.
  MenuNavigation nav;
  bool facing_intro() const { return nav.shown == MenuPanel::Intro; }
  bool facing_mid_intro() const { return nav.shown == MenuPanel::ModeChoice; }
  // The level page takes swipes (not after the options panel until the page is entered again).
  bool facing_level() const { return nav.shown == MenuPanel::LevelPage && nav.pageSwipes; }
  bool facing_editor() const { return nav.shown == MenuPanel::OwnBoards; }
  bool facing_editor_ad() const { return nav.shown == MenuPanel::OwnBoardsNotice; }
  bool facing_community() const { return nav.shown == MenuPanel::Community; }
  bool facing_community_error() const { return nav.shown == MenuPanel::CommunityDownload; }
  bool facing_customize() const { return nav.risen == MenuPanel::Customize; }
  bool facing_purchase() const { return shop.facing_purchase; }
  bool facing_options() const { return nav.risen == MenuPanel::Options; }
  bool facing_msg() const { return nav.risen == MenuPanel::Messages; }
  bool moving() const { return nav.moving; }
  MenuPanel CurrentPanel() const { return nav.Current(shop.facing_purchase); }
  bool hasSound = true;
  bool showHandHint = false;
  std::string today;
  float speed = 10, accuracy = 0.5f;
  float minSwipeDist = 40, minSwipeTime = 0.1f;
  double swipeStartTime = 0;
  eng::Vec2 startPos;  // screen pixels

  int current_level = 0, level_count = 0;
  float start_at_level = 1;
  std::array<eng::GameObject*, 2> containersArray{};  // 0: the page on screen, 1: the page leaving
  float step_container = 0, width_background = 0;
  Wallet wallet;
  int& current_coins = wallet.coins;  // the live balance

  bool rewardedAvailable = false;
  int secondsleft = 0;
  bool countdownrunning = false;

  bool load_options = false;
  bool editor_loaded = false;
  StyleShop shop;  // the catalogue's owned flags, load_customize, facing_purchase

  // =============================== start-up and navigation
  void Awake() override;
  void Start() override;
  void Update() override;
  // Coming back from the background (the window has its focus again, a full-screen card is gone).
  void OnApplicationResume();
  void OnApplicationPause(bool paused) override {
    if (!paused) OnApplicationResume();
  }

  void StartButton();
  void ClassicModeButton();
  void Show_previous_levels();
  void BackToIntro();
  void tutorialStartBtn();
  void DisplayCustomize();
  void HideCustomize();
  void DisplayOption();
  void HideOption();
  void DisplayMsg();
  void HideMsg();
  void EditorMode();
  void CloseEditorMode();
  // The own boards' notice: the panel slides one step further and back.
  void ShowEditorAd();
  void CloseEditorAd();
  void CommunityMode();
  void CloseCommunityMode();
  // The community panel's download page: a board's download has started (its failure shows there).
  void ShowCommunityDownload();
  void AcceptCommunityError();
  void LoadEditorData();
  void CreateNewMahjong();
  void EditMahjong(int game_id);
  void PlayMyMahjong(int game_id);
  // The own board's file is there but cannot be read as a board (its entry shows it damaged).
  bool MyBoardDamaged(int game_id) const;
  // A one-line notice at the top of the menu, for a few seconds.
  void ShowNotice(const std::string& message) { StartCoroutine(ShowMenuMessage(message), "ShowMenuMessage"); }
  void ChoseCommunityCat(const std::string& category);
  void PlayComMahjong(int game_id);
  eng::Routine LoadCommunityData(std::string category);
  eng::Routine LoadVisibleThumbnailsAndProfilePic(int iteration);
  eng::Routine DownloadAndLoadComMahjong(int game_id);

  // =============================== support messages
  void SendMsg();
  void CreateMsgFeed();
  void SendRemainingMsg();
  eng::Routine GetMsgFromQuorel();
  // A new message (resend < 0), or the resend of the thread's element `resend`.
  eng::Routine SendToQuorelServer(std::string content, int resend = -1);
  std::string Get_device_id();
  void Play_Sound(const std::string& sound);
  void Set_text_balance(int amount);
  int Get_SecurityCheckCoins() const;
  void BackKey();

  // =============================== level grid
  void DisplayLevelChoices();
  int CreateLevelContainer(int dir);
  void MoveToLevelContainer(int dir);
  void Show_next_levels() { MoveToLevelContainer(1); }
  void MoveToCurrentLevel();
  void Chose_Level(int game_id, int level);
  static int PageOf(int level) { return level > 0 ? (level - 1) / 20 : 0; }

  // =============================== board of the day
  void Mahjong_of_the_day();
  // The day's level: the same for every press and every player on one local date, uniform over
  // 2 .. count − 1 across dates; 0 when count leaves no such level.
  static int DailyLevel(const eng::CivilTime& localDate, int count);

  // =============================== rewarded gift
  void CheckRewardedTime(bool add20seconds);
  void ShowRewardedOption();
  void PlayRewarded();
  void CloseRewardedOption();
  // "HH:mm:ss dd/MM/yyyy" of a moment in universal time, and back (nullopt for anything else).
  static std::string FormatTimeTarget(double utcSeconds);
  static std::optional<double> ParseTimeTarget(const std::string& text);
  // H:MM:SS with as many hour digits as needed.
  static std::string CountdownLabel(int seconds);

  // =============================== options
  void TurnOffOnSound();
  void TurnOffOnAutoZoom();
  void RateTheApp();
  void OpenDataSettingsBtn();

  // =============================== customize
  void SelectStyle(const std::string& style) { shop.SelectStyle(engine(), style, wallet); }
  void ConfirmPurchase(const std::string& style, int price) { shop.ConfirmPurchase(engine(), style, price, wallet); }
  void CloseBuyMenu(bool play_btn_sound) { shop.CloseBuyMenu(play_btn_sound); }
  void DeactivateTileCheck(const std::string& style) { shop.DeactivateTileCheck(style); }
  void DeactivateBGCheck(const std::string& style) { shop.DeactivateBGCheck(style); }

  // =============================== tools
  nlohmann::ordered_json Inspect() const override;

 private:
  // navigation: a move of the table when the menu allows it (its sound, interstitial, state and
  // slides), and the state and slides alone for a move that goes on from another
  bool Go(MenuMoveId id);
  void Continue(MenuMoveId id);
  void RunSlide(SlideStep step);
  void TakeBackMove(const MenuMove& move);

  // slides (start-up and navigation)
  eng::Routine Slide(eng::GameObject* panel, eng::Vec2 target, bool destroyAtEnd);
  eng::Routine SlideBy(eng::GameObject* panel, int dir, bool destroyAtEnd = false);
  void StartSlideBy(eng::GameObject* panel, int dir, const char* name);
  void StartSlideTo(eng::GameObject* panel, eng::Vec2 target, const char* name);
  void MoveIntro(int dir) { StartSlideBy(IntroContainer, dir, "MoveIntro"); }
  void MoveMidIntro(int dir) { StartSlideBy(MidIntroContainer, dir, "MoveMidIntro"); }
  void MoveContainer(int index, int dir);
  // The background heads for the place of the panel shown and the page number (dir: the way the
  // panels go); PlaceBackground puts it there at once.
  void MoveBackground(int dir);
  void PlaceBackground();
  float BackgroundPlace() const;
  void MoveNativeAdContainer(int dir) { StartSlideBy(NativeAdContainer, dir, "MoveNativeAdContainer"); }
  void MoveEditor(int dir) { StartSlideBy(EditorContainer, dir, "MoveEditor"); }
  void MoveCommunity(int dir) { StartSlideBy(CommunityContainer, dir, "MoveCommunity"); }
  void MoveIntroUpDown(int dir);
  void MoveContainerUpDown(int dir);
  // The panels that rise from below: 0 shows, 1 hides, -1 lifts above the screen.
  void ShowCustomize(int dir) { StartSlideTo(CustomizeContainer, {0, -dir * float(px_height)}, "ShowCustomize"); }
  void ShowOption(int dir) { StartSlideTo(OptionContainer, {0, -dir * float(px_height)}, "ShowOption"); }
  void ShowMsg(int dir) { StartSlideTo(MsgContainer, {0, -dir * float(px_height)}, "ShowMsg"); }
  void ShowPurchase(int dir) { StartSlideTo(shop.PurchaseContainer, {0, -dir * float(px_height)}, "ShowPurchase"); }
  eng::Routine BackgroundSlide();
  eng::Routine MoveObjectToPosition(eng::GameObject* obj, float x, float y, float rate);
  eng::Routine UnfadeBlackScreen(eng::Image* cover);
  eng::Routine ZoomObj(eng::GameObject* obj);
  eng::Routine BtnAnimation(eng::GameObject* obj);
  eng::Routine HandHint(eng::Image* hand, float x, float y, float wait);
  eng::Routine FadeUnfadeHand(eng::Image* hand, bool fadeIn);
  void EndHandHints();  // stops a hint under way and hides both hands
  eng::Routine ShowMenuMessage(std::string message);
  void WelcomeTutorial();
  void EntranceAnimation();
  void OpenOnPanel(eng::GameObject* panel, MenuPanel which);
  void CreateThreadFile();

  // community list
  void SelectTab(const std::string& category);
  void BuildCommunityList(const nlohmann::ordered_json& answer);
  void StartThumbnailLoader();  // for the current build, in place of any running one
  // support messages
  std::optional<nlohmann::ordered_json> LoadThread();  // a damaged file is set aside, the menu told
  eng::GameObject* AddBubble(const nlohmann::ordered_json& message);
  void FitFeed();
  void ApplyAnswer(const support_answer::Answer& answer);
  void Swipes();
  bool TouchIsSwipe() const;  // the touch ending now travelled like a swipe (not a tap)
  void RefreshLeftArrow();
  void HideLevelArrows();

  // level grid
  void FillLevelContainer(eng::GameObject* page, const nlohmann::ordered_json& playerData);
  nlohmann::ordered_json LoadPlayerData();
  LevelStructure ReadLevelStructure() const;
  void ExtendLevels();
  eng::Routine WaitEndOfFrameAndLoadLevel();
  eng::Routine RebuildPageWhenStill();

  // rewarded gift
  eng::Routine RewardedCounter();
  eng::Routine CheckForRewardedStatus();
  void ShowGiftAvailable(bool available);

  eng::AudioSource* audio_ = nullptr;
  LevelStructure levels_;         // the extended level structure of the last page build
  int pageStart_ = 0;             // first level of the page in slot 0
  bool firstStart_ = false;
  bool loading_ = false;          // a game scene is on its way
  bool rewardPending_ = false;    // the gift was accepted and waits for its grant
  int swipeFinger_ = -1;          // the touch whose start was recorded
  bool backgroundSliding_ = false;
};
