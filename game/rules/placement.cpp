/*
 * Decides where tiles may lie by probing the origins around a position: the floor below for
 * support, the same floor for overlap, the floor above for a load. Placeable joins the first two
 * tests, and the search for a new tile's place is built on it. A tile dropped outside climbs one
 * column of origins instead and needs only the overlap test. SetOrigin is the one function that
 * changes the board, and it checks neither overlap nor support.
 */
#include "game/rules/placement.h"

#include <algorithm>
#include <cmath>

void SetOrigin(BoardModel& g, int f, int x, int y, bool tile) {
  if (!g.InGrid(f, x, y)) return;
  if (tile) g.Place({f, x, y});
  else g.Remove({f, x, y});
}

int TilesOnFloor(const BoardModel& g, int f) {
  int n = 0;
  if (f >= 0 && f < g.floors())
    for (int x = 0; x < g.width(); ++x)
      for (int y = 0; y < g.height(); ++y) n += g.cell(f, x, y) != kEmptyCell;
  return n;
}

int EditorRowsForCanvas(float canvasWidth, float canvasHeight, float widthTile, float lengthTile) {
  if (canvasWidth <= 0 || lengthTile <= 0) return kEditorMinRows;
  // With the default tile size, a 1000 × 1500 canvas gives 18 · 2.9 · 1400 / 4100 ≈ 17.8, floored
  // to 17 and then evened down to 16. A height below 100 makes the quotient negative; the clamp
  // turns it into 0 and the minimum applies.
  double q = std::floor(kEditorColumns * widthTile * (canvasHeight - 100) / (canvasWidth * lengthTile));
  int rows = static_cast<int>(std::clamp(q, 0.0, 1000.0));
  rows -= rows % 2;
  return std::max(rows, kEditorMinRows);
}

bool InEditorBounds(const BoardModel& g, int x, int y) {
  return x >= 0 && y >= 0 && x < g.width() - 1 && y < g.height() - 1;
}

namespace {

// The tests refuse an origin whose tile would stick out of the grid, and floors outside 0 .. top.
bool OutsideFloorOrGrid(const BoardModel& g, int f, int x, int y) {
  return f < 0 || f >= g.floors() || !InEditorBounds(g, x, y);
}

}  // namespace

bool CanLayOneFloorAboveHere(const BoardModel& g, int f, int x, int y) {
  if (f < 0) return true;
  if (OutsideFloorOrGrid(g, f, x, y)) return false;
  auto M = [&](int dx, int dy) { return g.CellAt(f, x + dx, y + dy) != 0; };
  bool left = x >= 1, down = y >= 1;
  if (M(0, 0)) return true;                                      // on one tile
  if (down && M(0, -1) && M(0, +1)) return true;                 // bridging two, one above the other
  // For an upper tile at (4, 4), the lower ones at (3, 3) and (5, 3) carry row 4, and the one at
  // (4, 5) carries row 5 across both columns.
  if (left && down && M(-1, -1) && M(+1, -1) && M(0, +1)) return true;
  if (left && down && M(0, -1) && M(-1, +1) && M(+1, +1)) return true;
  if (left && M(-1, 0) && M(+1, 0)) return true;                 // bridging two side by side
  if (left && down && M(-1, -1) && M(-1, +1) && M(+1, 0)) return true;
  if (left && down && M(-1, 0) && M(+1, -1) && M(+1, +1)) return true;
  if (left && down && M(-1, -1) && M(-1, +1) && M(+1, -1) && M(+1, +1)) return true;  // on four
  return false;
}

bool LayPossibleHereOnThisFloor(const BoardModel& g, int f, int x, int y) {
  if (OutsideFloorOrGrid(g, f, x, y)) return false;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (g.CellAt(f, x + dx, y + dy)) return false;
  return true;
}

bool CanSelectThisTile(const BoardModel& g, int f, int x, int y) {
  // Answered before the bounds test, so on the top floor even an origin outside the grid yields
  // true, and floor f + 1 is never read.
  if (f == g.floors() - 1) return true;
  if (OutsideFloorOrGrid(g, f, x, y)) return false;
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (g.CellAt(f + 1, x + dx, y + dy)) return false;
  return true;
}

bool Placeable(const BoardModel& g, int f, int x, int y) {
  return CanLayOneFloorAboveHere(g, f - 1, x, y) && LayPossibleHereOnThisFloor(g, f, x, y);
}

int HoverFloor(const BoardModel& g, int x, int y) {
  int h = 0;
  while (CanLayOneFloorAboveHere(g, h, x, y) && h + 1 < g.floors()) ++h;
  return h;
}

std::optional<GridPos> PlaceForNewTile(const BoardModel& g, GridPos target) {
  if (target.f >= g.floors()) return std::nullopt;
  if (Placeable(g, target.f, target.c, target.r)) return target;
  static const int kNeighbours[8][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}, {-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
  // The target's own origin is not tried again on higher floors. A negative target floor fails the
  // test above and starts here from floor 0.
  for (int i = std::max(target.f, 0); i < g.floors(); ++i)
    for (auto [dx, dy] : kNeighbours)
      if (Placeable(g, i, target.c + dx, target.r + dy)) return GridPos{i, target.c + dx, target.r + dy};
  return std::nullopt;
}

std::optional<GridPos> PlaceForDropOutside(const BoardModel& g, int x, int y) {
  // The last origin with room for a whole tile is width - 2. The inner max keeps the clamp's
  // bounds in order on a grid narrower than two.
  x = std::clamp(x, 0, std::max(0, g.width() - 2));
  y = std::clamp(y, 0, std::max(0, g.height() - 2));
  for (int i = 0; i < g.floors(); ++i) {
    if (g.CellAt(i, x, y)) continue;
    // Every floor below holds a tile at this very origin and carries it; only an overlap can refuse.
    if (!LayPossibleHereOnThisFloor(g, i, x, y)) return std::nullopt;
    return GridPos{i, x, y};
  }
  return std::nullopt;
}

int RoundHalfEven(double v) {
  double r = std::round(v);
  // std::round takes halves away from zero, so 2.5 would become 3; rounding 1.25 to 1 and doubling
  // gives 2.
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return static_cast<int>(r);
}
