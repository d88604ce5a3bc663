/*
 * Walks the board in one fixed order with a callback that can stop the walk, both to find a pair
 * and to count free tiles.
 */
#include "game/rules/move_search.h"

namespace {
bool FreeTile(const BoardModel& b, int f, int c, int r) { return b.cell(f, c, r) != kEmptyCell && b.moveable({f, c, r}); }

template <class Visit>
bool ForEachInSearchOrder(const BoardModel& b, Visit&& visit) {
  for (int f = b.floors() - 1; f >= 0; --f)
    for (int c = 0; c < b.width(); ++c)
      for (int r = 0; r < b.height(); ++r)
        if (visit(GridPos{f, c, r})) return true;
  return false;
}
}  // namespace

std::optional<TilePair> FindPossibleMove(const BoardModel& b) {
  std::optional<TilePair> found;
  ForEachInSearchOrder(b, [&](GridPos a) {
    if (!FreeTile(b, a.f, a.c, a.r)) return false;
    // The partner walk starts over from the top floor, so it also meets a itself, which CanPair
    // rejects for sharing column and row.
    return ForEachInSearchOrder(b, [&](GridPos p) {
      if (!FreeTile(b, p.f, p.c, p.r) || !CanPair(a, p) || b.face(p) != b.face(a)) return false;
      found = TilePair{a, p};
      return true;
    });
  });
  return found;
}

int CountFreeTiles(const BoardModel& b) {
  int n = 0;
  ForEachInSearchOrder(b, [&](GridPos p) {
    n += b.cell(p) == kTileCell && b.moveable(p);
    return false;
  });
  return n;
}

// Faces are not compared here: two free tiles that do not match still give Reshuffle.
DeadEnd DeadEndOutcome(const BoardModel& b) { return CountFreeTiles(b) >= 2 ? DeadEnd::Reshuffle : DeadEnd::Lost; }
