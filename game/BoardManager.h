#pragma once
// The game screen's controller: loads a board, deals it, takes the player's taps, times the game,
// ends it in victory or loss, and runs the screen's panels.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/rules/board_kind.h"
#include "game/rules/board_layout.h"
#include "game/rules/board_model.h"
#include "game/rules/clearable_deal.h"
#include "game/rules/dealer.h"
#include "game/rules/victory.h"
#include "game/StyleShop.h"
#include "game/Wallet.h"
#include "platform/audio/audio.h"
#include "platform/core/behaviour.h"
#include "platform/core/inspect.h"
#include "platform/core/renderers.h"
#include "platform/ui/widgets.h"

class CameraController;
class Languages_Board;
class SaveGame;
class TileManager;

// A shipped text document set in the scene: its resource name and where to read it.
struct TextAsset {
  std::string name;  // "level_305"
  std::string path;  // resource path, "Levels/level_305"
};

using PictureSet = std::vector<std::shared_ptr<eng::Sprite>>;  // by face number, 42 pictures

class BoardManager : public eng::Behaviour, public eng::Inspectable {
 public:
  // ---- set in the scene
  bool portrait_mode = true;
  std::vector<TextAsset> LevelAssets;  // portrait build: the level files
  TextAsset LevelStructure;            // portrait build: the level structure document
  eng::ObjectTemplate base_tile_model;
  CameraController* cam = nullptr;
  SaveGame* saveGame = nullptr;
  Languages_Board* lang = nullptr;
  int minimum_level_for_ad = 10;
  std::string store_page_url = "market://details?id=com.tesselane.game";
  std::string share_page_path = "/share_mahjong.php";  // on the game's web service

  // picture sets of the tile styles
  PictureSet sprite_obj_classic, sprite_obj_gold, sprite_obj_egypt, sprite_obj_usa, sprite_obj_maya,
      sprite_obj_numbers, sprite_obj_casino, sprite_obj_pirates, sprite_obj_emerald, sprite_obj_emoji,
      sprite_obj_flags;
  const PictureSet* selected_sprite_obj = nullptr;
  std::string selected_style = "classic";
  // Reads a style's pictures when it is first needed (the scene sets it; the sets start empty so that
  // opening the screen decodes only the style in use).
  std::function<PictureSet(const std::string& style)> loadPictureSet;

  // panels and elements
  eng::GameObject *schufflecontainer = nullptr, *lostcontainer = nullptr, *hint_button = nullptr,
                  *home_button = nullptr, *customize_button = nullptr, *Notification = nullptr;
  eng::Text *TimerText = nullptr, *TargetTimerText = nullptr, *LevelCountText = nullptr, *lostReason = nullptr;
  eng::GameObject *gameofthedayTimer = nullptr, *progressBar = nullptr, *timerContainer = nullptr;
  eng::GameObject *win_bg = nullptr, *pausecontainer = nullptr, *victorycontainer = nullptr;
  eng::Image *star_left = nullptr, *star_middle = nullptr, *star_right = nullptr;
  std::shared_ptr<eng::Sprite> full_star, empty_star;
  eng::Text* coins_counter = nullptr;
  eng::GameObject *coins_earned_classic = nullptr, *coins_earned_rewarded = nullptr;
  eng::Text* gainmore = nullptr;
  eng::GameObject *Rewarded_tutorial = nullptr, *buttons = nullptr, *buttonsGameOfTheDay = nullptr;
  eng::GameObject* Rewarded10level = nullptr;
  eng::Text* balance = nullptr;
  eng::GameObject* TutorialContainer = nullptr;
  eng::Image *soundBtn = nullptr, *autoZoomBtn = nullptr;
  std::shared_ptr<eng::Sprite> SpriteSound, SpriteNoSound, SpriteZoom, SpriteNoZoom;
  eng::GameObject *StarRatingBlock = nullptr, *RateBtn = nullptr, *ratingPopup = nullptr;
  eng::GameObject *whatsappContainer = nullptr, *whatsappSharedContainer = nullptr;

  // sounds: the main source plays every effect; the second one holds the start jingle
  std::shared_ptr<eng::AudioClip> clic_sound, match_sound, hint_sound, win_sound, cash_sound;

  // ---- the board model: the rules' board (cells, faces, free flags), mirrored into the tiles
  int _X_tiles = 0, _Y_tiles = 0, _Floors = 0, _Total = 0;
  int tiles_left = 0;
  std::vector<int> tiles_types;
  float width_Tile = 2.9f, length_Tile = 4.1f;
  int& board_array_master(int f, int c, int r) { return board_.cell(f, c, r); }
  int board_array_master(int f, int c, int r) const { return board_.cell(f, c, r); }
  TileManager*& tiles_array(int f, int c, int r) { return tiles_[Index(f, c, r)]; }
  TileManager* tiles_array(int f, int c, int r) const { return tiles_[Index(f, c, r)]; }
  const BoardModel& board() const { return board_; }
  BoardModel& board() { return board_; }
  DealLists deal_lists;  // the dealer's availables and firstpass_moveables of the last deal
  // How hard a deal is checked for being clearable before it is dealt again.
  ClearableDealLimits deal_limits;

  // ---- the hand-off record's copies
  int level = 0, game_id = 0;
  bool game_of_the_day = false, is_mahjong = false, is_comMahjong = false;
  // What the board is, set once when the screen opens; the three flags above agree with it.
  BoardKind board_kind = BoardKind::Numbered;

  // ---- play state
  bool selected = false;
  int sTile_f = 0, sTile_x = 0, sTile_y = 0, sTile_t = 0;
  bool player_can_move = true, is_hinting = false, gameEnded = false, gamePaused = false, updateTimer = true;
  bool game_has_been_hinted = false, game_has_been_shuffled = false;
  int hint_f1 = 0, hint_x1 = 0, hint_y1 = 0, hint_f2 = 0, hint_x2 = 0, hint_y2 = 0;
  float timer = 0, target_timer = 0, seconds_per_tile = 4;
  int rating = 0;
  Wallet wallet;
  int& current_coins = wallet.coins;  // the live balance
  bool no_ads = false, showAdmob = false;
  int gameOfTheDayCoins = 0;
  float nextSecond = 0;
  std::string today;
  bool autoZoom = true, hasSound = true;
  std::string nextaction;
  int given_rating = 0;
  bool showRateBtn = false, went_to_the_store = false;
  bool facing_customize = false;  // the tile style panel is open (its buy popup: shop.facing_purchase)
  bool lostGame = false;  // the last re-deal of a reshuffle found no move

  // ---- scene open
  void Awake() override;
  void Start() override;
  void Update() override;
  void Load_board();
  void Create_new_board();
  void GoToHome();

  // ---- free tiles
  bool Is_This_Tile_Moveable(int f, int x, int y, bool highlight);
  void Highlight_moveable_tiles();
  void Highlight_moveable_tiles_around_this_tile(int f, int x, int y);

  // ---- dealing
  void Assign_Tiles();
  void Check_tmp_availability(int f, int x, int y);
  void Check_and_add_to_tmp_list(int f, int x, int y, bool first_pass);
  bool CheckIfSameTypeAbove(int f, int x, int y, int t) const;

  // ---- selection, moves, hints, dead ends
  void HandleTaps();
  void Select(int f, int x, int y, int t);
  bool Find_possible_move();
  void Check_if_lost();
  void Show_Hint();
  void ShowReschuffleOptions();
  void Reschuffle();
  void LostGame();

  // ---- timer and victory
  void TimerStep();
  void Win();
  void RewardAd();
  void RewardAd_nothanks();
  void CloseReward10level();
  void Set_text_balance(int amount);

  // ---- screen flow
  void DisplayOptions();
  void ResumeGame();
  void Popup(const std::string& type, const std::string& next);
  void ContinueAfterPopup();
  void RestartLevel();
  void GoToNextLevel();
  void ChoseStarRating(int starnumber);
  void ConfirmRating();
  void ShareOnWhatsapp();
  void TurnOffOnSound();
  void TurnOffOnAutoZoom();
  void SendPersonalMsgToUser();
  void BackKey();
  void Play_Sound(const std::string& name);
  // The customize button is shown only on numbered levels above 1 that are not the daily board.
  bool CustomizeAllowed() const { return AllowsCustomize(board_kind, level); }

  // ---- tile styles (the customize panel)
  StyleShop shop;
  eng::GameObject* CustomizeContainer = nullptr;
  bool customizeSliding = false;
  void Customize();
  void CloseCustomize();
  void SelectStyle(const std::string& style) { shop.SelectStyle(engine(), style, wallet); }
  void ConfirmPurchase(const std::string& style, int price) { shop.ConfirmPurchase(engine(), style, price, wallet); }
  void CloseBuyMenu(bool play_btn_sound) { shop.CloseBuyMenu(play_btn_sound); }
  void DeactivateTileCheck(const std::string& style) { shop.DeactivateTileCheck(style); }
  void DeactivateBGCheck(const std::string& style) { shop.DeactivateBGCheck(style); }
  void ChangeTileStyle(const std::string& style);
  const PictureSet& PictureSetFor(const std::string& style);

  // ---- tools
  nlohmann::ordered_json Inspect() const override;
  nlohmann::ordered_json InspectTiles() const override;
  eng::GameObject* TileObject(int f, int c, int r) const override;
  eng::Camera* BoardCamera() const override;
  bool InGrid(int f, int c, int r) const { return board_.InGrid(f, c, r); }

 private:
  size_t Index(int f, int c, int r) const { return (static_cast<size_t>(f) * _X_tiles + c) * _Y_tiles + r; }
  // The tile object shows what the board model holds for it: face and picture, free flag, tint.
  void MirrorTile(GridPos p, bool tint, bool face);
  void MirrorDeal(const DealReport& report);
  void LeaveForMenu(const std::string& message);
  void FixedDealOfLevel1();
  void RevealInBoardOrder();
  void SetupGameOfTheDay();
  void GrantReward10level();
  void SetCaption();
  void ShowEndButtons();
  void CloseRewardedOffer();
  void HidePlayButtons();
  void ShowPlayButtons();
  void StartSlide(eng::GameObject* panel, eng::Vec2 target, float rate, std::function<void()> onArrival, const char* name);

  eng::Routine WaitAndShowReschuffle();
  eng::Routine Flip_Tiles();
  eng::Routine DisplayLost();
  eng::Routine bumpCoinText();
  eng::Routine ShowVictoryPanel();
  eng::Routine DisplayRating();
  eng::Routine ReadjustCoins();
  eng::Routine CountCoins(eng::Text* target, int from, int to, int step);
  eng::Routine ShowPausePanel();
  eng::Routine HidePausePanel();
  eng::Routine Slide(eng::GameObject* panel, eng::Vec2 target, float rate, std::function<void()> onArrival);

  BoardModel board_;
  std::vector<TileManager*> tiles_;
  bool sourceMissing_ = false;
  std::string communityError_;
  std::string levelText_;  // the shipped level file's text
  eng::AudioSource* mainAudioSource_ = nullptr;
  eng::AudioSource* startAudioSource_ = nullptr;
  std::string todayBeforeWin_;  // "gameoftheday" as it stood before this victory's save
  StarRating stars_;            // the rating's two earned stars, as the victory panel draws them
};
