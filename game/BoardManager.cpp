// The game screen opening: the hand-off record, the board's source, the model and the tiles.
#include "game/BoardManager.h"

#include "game/AdManager.h"
#include "game/CameraController.h"
#include "game/GameServices.h"
#include "game/Languages_Board.h"
#include "game/LevelSelection.h"
#include "game/SaveGame.h"
#include "game/SettingsKeys.h"
#include "game/Switches.h"
#include "game/TileManager.h"
#include "game/TodayText.h"
#include "game/EngineDealerRandom.h"
#include "game/rules/tutorial_deal.h"
#include "platform/core/physics.h"
#include "platform/doc/lenient.h"
#include "platform/doc/stored_document.h"
#include "platform/res/resources.h"

using namespace eng;

namespace {
const char* kMyMahjongPrefix = "/mymahjong_";
std::string MyMahjongFile(int n) { return kMyMahjongPrefix + std::to_string(n) + ".json"; }
}  // namespace

// Opens the board in a fixed order: hand-off record, source, settings, layout, deal, camera. Each
// early exit goes through LeaveForMenu, which sets sourceMissing_ so that Start and Update do
// nothing while the menu is loading.
void BoardManager::Awake() {
  shop.hooks.playSound = [this](const std::string& n) { Play_Sound(n); };
  shop.hooks.showBalance = [this](int coins) { Set_text_balance(coins); };
  shop.hooks.apply = [this](const CatalogueItem& item) {
    if (item.tile) ChangeTileStyle(item.id);
    else if (cam) cam->ChangeBGStyle(item.id);
  };
  shop.hooks.sliding = [this] { return customizeSliding; };
  shop.hooks.slide = [this](Vec2 popup, Vec2 customize) {
    // Stays true until the customize panel's slide ends. The popup's slide has no callback of its
    // own, so the second slide alone clears the flag.
    customizeSliding = true;
    StartSlide(shop.PurchaseContainer, popup, 10, nullptr, "SlidePurchase");
    StartSlide(CustomizeContainer, customize, 10, [this] { customizeSliding = false; }, "SlideCustomize");
  };

  // The hand-off record first: which board, and what kind of board it is.
  level = LevelSelection::level;
  game_id = LevelSelection::game_id;
  board_kind = KindOf(LevelSelection::game_of_the_day, LevelSelection::is_mymahjong, LevelSelection::is_commahjong);
  game_of_the_day = board_kind == BoardKind::Daily;
  is_mahjong = board_kind == BoardKind::Edited;
  is_comMahjong = board_kind == BoardKind::Community;

  // The board's source, and the menu panel to come back to.
  auto& res = *engine().service<Resources>();
  // Set before the first possible exit, so the menu returns to the right panel even when the board
  // cannot be opened.
  LevelSelection::center_menu_on_editor = ReturnOf(board_kind) == MenuReturn::OwnBoards;
  LevelSelection::center_menu_on_community = ReturnOf(board_kind) == MenuReturn::Community;
  if (board_kind == BoardKind::Edited) {
    // Only the file's existence is checked here; Load_board reads and decodes it.
    if (!DataDir(engine()).Exists(MyMahjongFile(LevelSelection::mymahjong))) return LeaveForMenu("");
  } else {
    if (board_kind == BoardKind::Community) {
      if (LevelSelection::json_commahjong.empty()) return LeaveForMenu("");
    } else {
      std::optional<std::string> text;
      // Portrait boards are looked up by name in LevelAssets, which gives the path, while
      // landscape paths are built from the id. Either way, a board that is not found leaves text
      // empty and the screen goes back to the menu.
      if (portrait_mode) {
        for (auto& a : LevelAssets)
          if (a.name == "level_" + std::to_string(game_id)) {
            text = res.Text(a.path);
            break;
          }
      } else {
        text = res.Text("Levels_landscape/level_" + std::to_string(game_id));
      }
      if (!text) return LeaveForMenu("");
      levelText_ = std::move(*text);
    }
  }

  // The settings and the play state.
  auto& prefs = Prefs(engine());
  today = TodayText(engine());
  no_ads = setting::Get(prefs, setting::noads);
  selected = false;
  sTile_x = sTile_y = sTile_f = 0;
  gameEnded = gamePaused = false;
  game_has_been_hinted = game_has_been_shuffled = false;
  player_can_move = true;
  is_hinting = false;
  updateTimer = true;
  // The real target is set in Load_board, once the number of tiles is known.
  timer = target_timer = 0;
  width_Tile = 2.9f;
  length_Tile = 4.1f;
  autoZoom = setting::Get(prefs, setting::autozoom);
  hasSound = setting::Get(prefs, setting::sound);
  SwitchPictures{autoZoomBtn, SpriteZoom, SpriteNoZoom}.Draw(autoZoom);
  SwitchPictures{soundBtn, SpriteSound, SpriteNoSound}.Draw(hasSound);
  auto sources = gameObject()->GetComponents<AudioSource>();
  // The component order matters: the first AudioSource is the main one, the second the start
  // sound's. Either pointer is null when the object has too few sources.
  mainAudioSource_ = sources.empty() ? nullptr : sources[0];
  startAudioSource_ = sources.size() > 1 ? sources[1] : nullptr;

  // The face pictures: the daily board is always gold.
  selected_style = ChosenTileStyle(ForcesGoldTiles(board_kind) ? "gold" : setting::Get(prefs, setting::tile));
  selected_sprite_obj = &PictureSetFor(selected_style);

  // The board, its faces and the balance.
  Load_board();
  // Load_board can also leave for the menu, and then there is no layout to deal on.
  if (sourceMissing_) return;
  Create_new_board();
  if (cam) cam->SetCamera();
  Play_Sound("start");
  if (saveGame) saveGame->LoadInitialPlayerData();

  // The daily board's reward and countdown; the customize button only where styles may change.
  if (board_kind == BoardKind::Daily) SetupGameOfTheDay();
  if (!CustomizeAllowed() && customize_button) customize_button->SetActive(false);
}

void BoardManager::LeaveForMenu(const std::string& message) {
  sourceMissing_ = true;
  player_can_move = false;
  updateTimer = false;
  LevelSelection::AddMenuMessage(message);
  GoToHome();
}

void BoardManager::GoToHome() {
  // AdManager outlives this scene, so the banner has to be hidden explicitly before the menu
  // loads.
  if (auto* ads = AdManager::instance) ads->DestroyBanner();
  engine().LoadScene("main_menu");
}

void BoardManager::Start() {
  if (sourceMissing_) return;
  SetCaption();
  if (Notification) Notification->SetActive(ShowsNewItemBadge(board_kind, level));
  if (Rewarded10level) Rewarded10level->SetActive(false);
  if (ShowsBanner(board_kind, level)) {
    // Room for the banner only where one can show: not without the ads facade, nor with ads off.
    if (auto* ads = AdManager::instance) {
      ads->RequestBanner();
      // Skipped when ads are off, because RequestBanner shows nothing then and the padding would
      // leave an empty strip.
      if (cam && !ads->noads) cam->SetBannerPadding();
    }
  }
  GrantReward10level();
}

void BoardManager::SetCaption() {
  if (!LevelCountText || !lang) return;
  switch (board_kind) {
    case BoardKind::Daily: LevelCountText->text = lang->game_of_day; break;
    case BoardKind::Edited: LevelCountText->text = lang->your_mahjong_str; break;
    case BoardKind::Community: LevelCountText->text = lang->community_str; break;
    case BoardKind::Numbered: LevelCountText->text = lang->LevelCaption(level); break;
  }
}

void BoardManager::Update() {
  if (sourceMissing_) return;
  TimerStep();
  if (cam) {
    cam->PinchAndZoom();
    cam->PanCamera();
  }
  HandleTaps();
  if (engine().input().backPressed()) BackKey();
}

void BoardManager::Load_board() {
  // The document of the source found at scene open.
  nlohmann::ordered_json doc;
  // Numbered and daily boards both keep Shipped; the other two kinds replace it below.
  // ReadBoardLayout receives it along with the document.
  LayoutSource source = LayoutSource::Shipped;
  if (board_kind == BoardKind::Edited) {
    source = LayoutSource::Edited;
    auto bytes = DataDir(engine()).ReadAll(MyMahjongFile(LevelSelection::mymahjong));
    auto decoded = doc::DecodeStored(bytes.value_or(""));
    // A file that is present but cannot be read or decoded ends here with a message, whereas a
    // missing one was turned away in Awake without any. The empty string only gives the decoder
    // something to work on when the read failed.
    if (!bytes || !decoded.ok()) return LeaveForMenu("This board could not be read.");
    doc = std::move(decoded.value);
  } else if (board_kind == BoardKind::Community) {
    source = LayoutSource::Community;
    // With exceptions switched off, broken JSON gives a discarded value instead of a throw, and
    // the next line tests for it.
    doc = nlohmann::ordered_json::parse(LevelSelection::json_commahjong, nullptr, false);
    if (doc.is_discarded()) return LeaveForMenu("This board could not be played.");
  } else {
    doc = nlohmann::ordered_json::parse(levelText_, nullptr, false);
  }
  std::string why;
  auto layout = ReadBoardLayout(doc, source, &why);
  if (!layout) return LeaveForMenu("This board could not be played: " + why);

  _X_tiles = layout->width;
  _Y_tiles = layout->height;
  _Floors = layout->floors;
  _Total = layout->total;
  tiles_left = _Total;
  auto& prefs = Prefs(engine());
  seconds_per_tile = setting::Get(prefs, setting::seconds_per_tile);
  // No tile has been removed yet, so the target time is worked out from the full count.
  target_timer = TargetTime(seconds_per_tile, tiles_left);

  board_ = BoardModel::FromLayout(*layout);
  // One slot per grid cell, null where no tile lies, so readers must test the pointer. A board of
  // 2 floors, 10 columns and 8 rows gets 160 slots. The cast comes first so that the product is
  // not computed in int.
  tiles_.assign(static_cast<size_t>(_Floors) * _X_tiles * _Y_tiles, nullptr);
  for (const GridPos& p : layout->positions) {
    GameObject* t = engine().Instantiate(base_tile_model, &transform());
    if (!t) continue;
    // Each floor shifts a tile by 0.3 and 0.5 sideways and lifts it by 1; each column or row
    // lowers it by 0.1, so neighbours lie at different heights. On a 10 by 8 board, floor 0,
    // column 2, row 4 gives x 5.8, y 1.2, z 16.4.
    t->transform().setLocalPosition({0.3f * p.f + width_Tile * p.c, p.f + 0.1f * (_X_tiles + _Y_tiles - p.c - p.r),
                                     0.5f * p.f + length_Tile * p.r});
    t->transform().setLocalRotation(Quat::AngleAxis(90, {1, 0, 0}));
    auto* box = t->AddComponent<BoxCollider>();
    // A grid step is half a tile, so the box spans two columns and two rows. On floor 0 a tile at
    // column 4 is centred on x 11.6 and reaches from 8.7 to 14.5, where one at column 6 begins.
    // The quarter turn above makes 0.4 the box's height.
    box->size = {2 * width_Tile, 2 * length_Tile, 0.4f};
    auto* tm = t->AddComponent<TileManager>();
    tm->board = this;
    tm->tile = t;
    tm->_x = p.c;
    tm->_y = p.r;
    tm->_f = p.f;
    // No faces are dealt yet. Create_new_board calls Highlight_moveable_tiles after the deal.
    tm->_moveable = false;
    tiles_array(p.f, p.c, p.r) = tm;
  }
}

void BoardManager::Create_new_board() {
  EngineDealerRandom random(engine().random());
  if (IsTutorialBoard(board_kind, level)) {
    // The tutorial board keeps its fixed deal, checked or not.
    tiles_types = BuildFaceList(_Total, random);
    FixedDealOfLevel1();
  } else {
    // The deal is made on board_, the rules' model, and its report is then carried over to the
    // tiles in the scene.
    MirrorDeal(DealFirstBoard(board_, tiles_types, random, deal_limits).report);
  }
  RevealInBoardOrder();
  Highlight_moveable_tiles();
}

// Starts the tiles one by one from the lowest floor up, and within a floor from the highest row
// and column down. The counter advances only for cells that hold a tile, so gaps in the layout
// cause no pause. With 144 tiles the last delay is 1.43 seconds.
void BoardManager::RevealInBoardOrder() {
  int k = 0;
  for (int f = 0; f < _Floors; ++f)
    for (int r = _Y_tiles - 1; r >= 0; --r)
      for (int c = _X_tiles - 1; c >= 0; --c)
        if (board_array_master(f, c, r) > 0 && tiles_array(f, c, r)) tiles_array(f, c, r)->Appear(k++ * 0.01f);
}

void BoardManager::FixedDealOfLevel1() {
  if (TutorialContainer) TutorialContainer->SetActive(true);
  // DealTutorial puts the faces in the model and returns the positions in order. That order also
  // sets the delays: the fifth tile gets 0.04 seconds.
  const std::vector<GridPos> order = DealTutorial(board_, tiles_types);
  for (size_t i = 0; i < order.size(); ++i) {
    MirrorTile(order[i], false, true);
    if (TileManager* t = tiles_array(order[i].f, order[i].c, order[i].r)) t->Appear(i * 0.01f);
  }
}

void BoardManager::SetupGameOfTheDay() {
  if (timerContainer) timerContainer->SetActive(false);
  if (gameofthedayTimer) gameofthedayTimer->SetActive(true);
  auto& prefs = Prefs(engine());
  // Compares the stored day with today, which Awake must have filled in before this call, and
  // passes the result on with the stored coins.
  gameOfTheDayCoins = DayRewardAtOpen(setting::Get(prefs, setting::gameoftheday) == today,
                                      setting::Get(prefs, setting::gameoftheday_coins));
}
