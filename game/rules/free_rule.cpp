/*
 * Decides which tiles can be taken by visiting the cells that could block them. IsFree and
 * FreeTiles only read the board; TestTile also records the answer in the moveable flag, and both
 * sweeps go through it, differing only in the positions they visit.
 */
#include "game/rules/free_rule.h"

bool IsFree(const BoardModel& b, GridPos p) {
  bool closed[3] = {false, false, false};
  ForEachBlockerOrigin(b.width(), b.height(), b.floors(), p, [&](Blocker side, GridPos q) {
    if (b.cell(q) == kTileCell) closed[static_cast<int>(side)] = true;
  });
  return FreeWhen(closed[0], closed[1], closed[2]);
}

std::vector<GridPos> FreeTiles(const BoardModel& b) {
  std::vector<GridPos> free;
  for (const GridPos& p : b.Tiles())
    if (b.cell(p) == kTileCell && IsFree(b, p)) free.push_back(p);
  return free;
}

FreeTest TestTile(BoardModel& b, GridPos p) {
  // ForEachAroundRemoved also visits positions off the grid, such as column −2 or floor −1, so
  // they must stop here before a cell is read.
  if (p.f < 0 || p.f >= b.floors() || p.c < 0 || p.c >= b.width() - 1 || p.r < 1 || p.r >= b.height())
    return FreeTest::Skipped;
  if (b.cell(p) == kEmptyCell || b.moveable(p)) return FreeTest::Skipped;
  const bool free = IsFree(b, p);
  b.set_moveable(p, free);
  return free ? FreeTest::Free : FreeTest::Blocked;
}

namespace {
void Test(BoardModel& b, GridPos p, const TileTested& tested) {
  FreeTest result = TestTile(b, p);
  if (result != FreeTest::Skipped && tested) tested(p, result == FreeTest::Free);
}
}  // namespace

void SweepBoard(BoardModel& b, const TileTested& tested) {
  ForEachOrigin(b, [&](GridPos p) { Test(b, p, tested); });
}

void SweepAround(BoardModel& b, GridPos removed, const TileTested& tested) {
  ForEachAroundRemoved(removed, [&](GridPos p) { Test(b, p, tested); });
}
