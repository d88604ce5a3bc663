#pragma once
// The free-tile rule: a tile may be taken when nothing lies on it and its left or right side is
// open. Tiles are two columns wide and two rows long, so a tile two columns to one side closes that
// side when its row differs by at most 1, and a tile on the floor directly above covers when its
// origin differs by at most 1 in both column and row. A side at the grid's edge stays open. The game
// screen, the dealer and the solver all ask the rule here.
#include <functional>
#include <vector>

#include "game/rules/board_model.h"

enum class Blocker { Left, Right, Above };

// Columns 0 and 1 are open on the left, columns width − 3 and up on the right, whatever lies beside.
inline bool LeftEdgeOpen(GridPos p) { return p.c < 2; }
inline bool RightEdgeOpen(int width, GridPos p) { return p.c >= width - 3; }

// The rule from what closes each side.
inline bool FreeWhen(bool leftClosed, bool rightClosed, bool covered) { return !covered && (!leftClosed || !rightClosed); }

// Visits every origin inside the grid whose tile would close a side of the tile at p, or lie on
// it. Sides at the edge are left out (nothing closes them); only the floor directly above covers.
template <class Visit>
void ForEachBlockerOrigin(int width, int height, int floors, GridPos p, Visit&& visit) {
  auto inside = [&](int f, int c, int r) { return f >= 0 && f < floors && c >= 0 && c < width && r >= 0 && r < height; };
  if (!LeftEdgeOpen(p))
    for (int r = p.r - 1; r <= p.r + 1; ++r)
      if (inside(p.f, p.c - 2, r)) visit(Blocker::Left, GridPos{p.f, p.c - 2, r});
  if (!RightEdgeOpen(width, p))
    for (int r = p.r - 1; r <= p.r + 1; ++r)
      if (inside(p.f, p.c + 2, r)) visit(Blocker::Right, GridPos{p.f, p.c + 2, r});
  for (int c = p.c - 1; c <= p.c + 1; ++c)
    for (int r = p.r - 1; r <= p.r + 1; ++r)
      if (inside(p.f + 1, c, r)) visit(Blocker::Above, GridPos{p.f + 1, c, r});
}

// Whether the tile at p is free with the board as it stands. Only cells holding 1 block: a cell
// the dealer has marked dealt counts as gone.
bool IsFree(const BoardModel& b, GridPos p);

// The tiles free with the board as it stands, in the board's order (floors, columns, rows).
std::vector<GridPos> FreeTiles(const BoardModel& b);

enum class FreeTest {
  Skipped,  // outside the origin range, an empty cell, or a tile already flagged free: nothing changed
  Blocked,  // tested and not free; its flag is now off
  Free,     // tested and newly free; its flag is now on
};

// Tests one position and records the answer in its flag. Only a tile that was not flagged free is
// tested, so a Free answer means newly free: the dealer lists each tile once that way.
FreeTest TestTile(BoardModel& b, GridPos p);

// Told each tile a sweep tested, and whether it was found free.
using TileTested = std::function<void(GridPos, bool free)>;

// The whole-board sweep, after the first deal.
void SweepBoard(BoardModel& b, const TileTested& tested = nullptr);

// The 15 positions whose tiles a tile at p may have been blocking, in the order they are
// re-tested: column p.c − 2 rows p.r − 1 to p.r + 1, column p.c + 2 the same, then the floor below,
// columns p.c − 1 to p.c + 1 by rows p.r − 1 to p.r + 1.
template <class Visit>
void ForEachAroundRemoved(GridPos p, Visit&& visit) {
  for (int r = p.r - 1; r <= p.r + 1; ++r) visit(GridPos{p.f, p.c - 2, r});
  for (int r = p.r - 1; r <= p.r + 1; ++r) visit(GridPos{p.f, p.c + 2, r});
  for (int c = p.c - 1; c <= p.c + 1; ++c)
    for (int r = p.r - 1; r <= p.r + 1; ++r) visit(GridPos{p.f - 1, c, r});
}

// The local sweep after the tile at p has left the grid: only the tiles it could have been blocking.
void SweepAround(BoardModel& b, GridPos removed, const TileTested& tested = nullptr);
