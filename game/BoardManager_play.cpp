// Taps, picking and matching, hints, dead ends and the reshuffle.
#include <algorithm>

#include "game/BoardManager.h"
#include "game/CameraController.h"
#include "game/EngineDealerRandom.h"
#include "game/TileManager.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/physics.h"
#include "game/rules/move_search.h"
#include "game/rules/reshuffle.h"

using namespace eng;

namespace {
constexpr Color kPicked{0.5f, 1, 0.5f, 1};
constexpr Color kFree{1, 1, 1, 1};
}  // namespace

// Runs as the front end of picking: each lifted finger becomes a ray from the board camera, and
// the tile it meets within 200 units takes the hit itself.
void BoardManager::HandleTaps() {
  Input& in = engine().input();
  if (!player_can_move || in.touchCount() == 0) return;
  Camera* camera = BoardCamera();
  if (!camera) return;
  // Two fingers lifted together count as two taps, so a pair can be taken in one call; further
  // touches are ignored.
  for (int i = 0; i < std::min(2, in.touchCount()); ++i) {
    const Touch& t = in.GetTouch(i);
    if (t.phase != TouchPhase::Ended) continue;
    auto hit = Raycast(engine(), camera->ScreenPointToRay(t.position), 200);
    if (!hit || hit->tag() != "Tile") continue;
    if (auto* tile = hit->gameObject->GetComponent<TileManager>()) tile->ReceiveHit();
    if (!player_can_move) break;  // the first tap ended the game or opened a panel
  }
}

// Works as a two-step state. The first tap stores the pick in the sTile fields; the next one
// compares types with it. A tap on the picked tile itself changes nothing, another type moves the
// pick to the new tile, and the same type removes both. It does not test whether the tile is free.
void BoardManager::Select(int f, int x, int y, int t) {
  TileManager* tile = tiles_array(f, x, y);
  if (!tile) return;
  if (!selected) {
    tile->SetTint(kPicked);
    sTile_f = f, sTile_x = x, sTile_y = y, sTile_t = t;
    selected = true;
    Play_Sound("pick");
    return;
  }
  if (f == sTile_f && x == sTile_x && y == sTile_y) return;
  TileManager* picked = tiles_array(sTile_f, sTile_x, sTile_y);
  if (t != sTile_t) {
    if (picked) picked->SetTint(kFree);
    tile->SetTint(kPicked);
    sTile_f = f, sTile_x = x, sTile_y = y, sTile_t = t;
    Play_Sound("pick");
    return;
  }

  // A match.
  Play_Sound("match");
  // The rules board must lose both tiles before the highlighting and the move search below,
  // because those read board_.
  board_.Remove({f, x, y});
  board_.Remove({sTile_f, sTile_x, sTile_y});
  if (picked) picked->SetTint(kFree);
  // The two tiles get opposite directions. Tapped at x 3 with the pick at x 5, the tapped one gets
  // true and the pick false; in the same column the pick gets true.
  tile->moveToLeft = x < sTile_x;
  if (picked) picked->moveToLeft = x >= sTile_x;
  tile->StartMoveAndDestroy();
  if (picked) picked->StartMoveAndDestroy();
  selected = false;
  tiles_left -= 2;

  if (IsTutorialBoard(board_kind, level) && TutorialContainer) {
    auto texts = TutorialContainer->GetComponentsInChildren<Text>(true);
    // Swaps one tutorial text for the next as pairs go; the bounds tests let a container with
    // fewer texts pass without an invalid index.
    auto step = [&](size_t hide, size_t show) {
      if (hide < texts.size()) texts[hide]->gameObject()->SetActive(false);
      if (show < texts.size()) texts[show]->gameObject()->SetActive(true);
    };
    if (tiles_left == 6) step(0, 1);
    if (tiles_left == 4) step(1, 2);
    if (tiles_left == 2) step(2, 3);
  }
  // Must return before the move search: an empty board has no move left and would be taken for a
  // dead end.
  if (tiles_left == 0) {
    Win();
    return;
  }
  // Only the surroundings of the two gaps are tested again, not the whole board. The sTile fields
  // still hold the first tile here, since a match clears just the selected flag.
  Highlight_moveable_tiles_around_this_tile(f, x, y);
  Highlight_moveable_tiles_around_this_tile(sTile_f, sTile_x, sTile_y);
  if (autoZoom && cam) {
    if (cam->ResetCamera(f, x, y) || cam->ResetCamera(sTile_f, sTile_x, sTile_y)) cam->StartResetCamera();
  }
  if (!Find_possible_move()) Check_if_lost();
}

void BoardManager::Check_if_lost() {
  if (DeadEndOutcome(board_) == DeadEnd::Reshuffle)
    ShowReschuffleOptions();
  else
    LostGame();
}

void BoardManager::HidePlayButtons() {
  for (GameObject* b : {customize_button, hint_button, home_button})
    if (b) b->SetActive(false);
}

void BoardManager::ShowPlayButtons() {
  if (hint_button) hint_button->SetActive(true);
  if (home_button) home_button->SetActive(true);
  if (customize_button) customize_button->SetActive(CustomizeAllowed());
}

// The clock and the taps stop at once, while the panel follows 1.5 seconds later. Flip_Tiles turns
// both on again if the new deal has a move.
void BoardManager::ShowReschuffleOptions() {
  updateTimer = false;
  player_can_move = false;
  HidePlayButtons();
  StartCoroutine(WaitAndShowReschuffle(), "WaitAndShowReschuffle");
}

Routine BoardManager::WaitAndShowReschuffle() {
  co_await WaitSeconds(1.5);
  if (schufflecontainer) schufflecontainer->SetActive(true);
}

void BoardManager::Reschuffle() {
  if (game_of_the_day) {
    // The price stops at zero: 60 coins become 0, not -40.
    gameOfTheDayCoins = std::max(0, gameOfTheDayCoins - 100);
    if (gameofthedayTimer)
      if (auto* t = gameofthedayTimer->GetComponentInChildren<Text>(true)) t->text = std::to_string(gameOfTheDayCoins);
    StartCoroutine(bumpCoinText(), "bumpCoinText");
  }
  game_has_been_shuffled = true;
  if (schufflecontainer) schufflecontainer->SetActive(false);
  gamePaused = false;
  ShowPlayButtons();
  StartCoroutine(Flip_Tiles(), "Flip_Tiles");
}

Routine BoardManager::Flip_Tiles() {
  co_await WaitSeconds(0.5);
  tiles_types.clear();
  Play_Sound("pick");
  // The faces go face down one by one as they are collected.
  for (const GridPos& p : TilesToCollect(board_)) {
    // The face comes from board_, not from the tile object, so a position without an object still
    // adds its face to the re-deal.
    tiles_types.push_back(board_.face(p));
    if (TileManager* t = tiles_array(p.f, p.c, p.r))
      if (auto* face = t->face()) face->enabled = false;
    co_await WaitSeconds(0.02);
  }

  // Up to four re-deals while none leaves a move; each re-deal is itself dealt again while it is
  // not shown clearable.
  EngineDealerRandom random(engine().random());
  bool found = false;
  // Ends at the first deal with a move, and Find_possible_move stores that pair as the new hint.
  // MirrorDeal runs in each round, so the tile objects follow board_ even when the last deal is a
  // lost one.
  for (int attempt = 0; attempt < 4 && !found; ++attempt) {
    MirrorDeal(RedealBoard(board_, tiles_types, random, deal_limits).report);
    found = Find_possible_move();
  }
  lostGame = !found;

  Play_Sound("pick");
  int k = 0;
  // k counts just the tiles still present, so gaps take no step in the sequence: the first tile
  // gets 0 and the tenth 0.09.
  for (int f = 0; f < _Floors; ++f)
    for (int c = 0; c < _X_tiles; ++c)
      for (int r = 0; r < _Y_tiles; ++r)
        if (board_array_master(f, c, r) > 0 && tiles_array(f, c, r)) tiles_array(f, c, r)->Appear(k++ * 0.01f);

  // On a loss player_can_move stays false, as ShowReschuffleOptions left it.
  if (lostGame) {
    LostGame();
  } else {
    player_can_move = true;
    updateTimer = true;
  }
}

void BoardManager::Show_Hint() {
  if (gameEnded) return;  // nothing left to hint at, and nothing a hint may cost
  game_has_been_hinted = true;
  if (game_of_the_day) {
    gameOfTheDayCoins = std::max(0, gameOfTheDayCoins - 50);
    if (gameofthedayTimer)
      if (auto* t = gameofthedayTimer->GetComponentInChildren<Text>(true)) t->text = std::to_string(gameOfTheDayCoins);
    StartCoroutine(bumpCoinText(), "bumpCoinText");
  }
  if (is_hinting) return;
  player_can_move = false;
  is_hinting = true;
  Play_Sound("hint");
  // The pair is the one stored by the last successful Find_possible_move; a failed search leaves
  // the old coordinates. InGrid keeps positions outside the grid away from tiles_array.
  TileManager* a = InGrid(hint_f1, hint_x1, hint_y1) ? tiles_array(hint_f1, hint_x1, hint_y1) : nullptr;
  TileManager* b = InGrid(hint_f2, hint_x2, hint_y2) ? tiles_array(hint_f2, hint_x2, hint_y2) : nullptr;
  if (a) a->StartHintDance();
  if (b) b->StartHintDance();
  if (!a && !b) {  // nothing to show (no pair was ever found): give the board back at once
    player_can_move = true;
    is_hinting = false;
  }
}

Routine BoardManager::DisplayLost() {
  co_await WaitSeconds(0.8);
  HidePlayButtons();
  if (lostcontainer) lostcontainer->SetActive(true);
}

// gameEnded is set now, not with the panel, so Show_Hint and Customize already refuse during the
// 0.8 seconds before it appears.
void BoardManager::LostGame() {
  gameEnded = true;
  updateTimer = false;
  StartCoroutine(DisplayLost(), "DisplayLost");
}

// Steps the font from 24 down to 18 with a wait after each size but the last: six waits of 0.05,
// about 0.3 seconds. Ending on 18 makes that the resting size.
Routine BoardManager::bumpCoinText() {
  Text* t = gameofthedayTimer ? gameofthedayTimer->GetComponentInChildren<Text>(true) : nullptr;
  for (int size = 24; size >= 18; --size) {
    if (t) t->fontSize = size;
    if (size > 18) co_await WaitSeconds(0.05);
  }
}
