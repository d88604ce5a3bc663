// The board's rules as the game screen calls them: each asks the rules library and then shows the
// answer on the tile objects (flags, tints, pictures).
#include "game/BoardManager.h"
#include "game/EngineDealerRandom.h"
#include "game/TileManager.h"
#include "game/rules/free_rule.h"
#include "game/rules/move_search.h"

using namespace eng;

namespace {
constexpr Color kFree{1, 1, 1, 1};
constexpr Color kBlocked{0.5f, 0.5f, 0.5f, 1};
}  // namespace

void BoardManager::MirrorTile(GridPos p, bool tint, bool face) {
  TileManager* t = board_.HoldsTile(p) ? tiles_array(p.f, p.c, p.r) : nullptr;
  if (!t) return;
  t->_moveable = board_.moveable(p);
  if (tint) t->SetTint(t->_moveable ? kFree : kBlocked);
  if (face) {
    const int f = board_.face(p);
    const bool shown = selected_sprite_obj && f >= 0 && f < static_cast<int>(selected_sprite_obj->size());
    t->SetFace(f, shown ? (*selected_sprite_obj)[f] : nullptr);
  }
}

// After a deal every tile has been tested by the dealer's first pass (and tinted by it), and every
// tile dealt has its face; a board that could not be dealt keeps the pictures it had.
void BoardManager::MirrorDeal(const DealReport& report) {
  deal_lists = report.lists;
  const bool faces = report.outcome != DealOutcome::Undealt;
  for (const GridPos& p : board_.Tiles()) MirrorTile(p, true, faces);
}

bool BoardManager::Is_This_Tile_Moveable(int f, int x, int y, bool highlight) {
  const FreeTest result = TestTile(board_, {f, x, y});
  if (result != FreeTest::Skipped) MirrorTile({f, x, y}, highlight, false);
  return result == FreeTest::Free;
}

void BoardManager::Highlight_moveable_tiles() {
  SweepBoard(board_, [&](GridPos p, bool) { MirrorTile(p, true, false); });
  if (!Find_possible_move()) Check_if_lost();
}

void BoardManager::Highlight_moveable_tiles_around_this_tile(int f, int x, int y) {
  SweepAround(board_, {f, x, y}, [&](GridPos p, bool) { MirrorTile(p, true, false); });
}

bool BoardManager::Find_possible_move() {
  const auto move = FindPossibleMove(board_);
  if (!move) return false;
  hint_f1 = move->first.f, hint_x1 = move->first.c, hint_y1 = move->first.r;
  hint_f2 = move->second.f, hint_x2 = move->second.c, hint_y2 = move->second.r;
  return true;
}

void BoardManager::Check_and_add_to_tmp_list(int f, int x, int y, bool first_pass) {
  if (CheckAndAddToTmpList(board_, deal_lists, {f, x, y}, first_pass) != FreeTest::Skipped)
    MirrorTile({f, x, y}, first_pass, false);
}

void BoardManager::Check_tmp_availability(int f, int x, int y) {
  ForEachAroundRemoved({f, x, y}, [&](GridPos p) { Check_and_add_to_tmp_list(p.f, p.c, p.r, false); });
}

bool BoardManager::CheckIfSameTypeAbove(int f, int x, int y, int t) const { return ::CheckIfSameTypeAbove(board_, {f, x, y}, t); }

void BoardManager::Assign_Tiles() {
  EngineDealerRandom random(engine().random());
  MirrorDeal(AssignTiles(board_, tiles_types, random));
}
