/*
 * Gives faces to a board by simulated play: pairs are picked from a list of free tiles and marked
 * dealt, so that the free rule sees them as gone, and their neighbours are re-tested to refill the
 * list. Cell marks and moveable flags are working state during an attempt; AssignTiles resets them
 * afterwards and flags the tiles free on the full board. The closing face swap needs those flags
 * in place, because it exchanges only with blocked tiles.
 */
#include "game/rules/dealer.h"

#include <algorithm>
#include <array>
#include <tuple>

#include "game/rules/dealer_picks.h"

std::vector<int> BuildFaceList(int total, DealerRandom& random) {
  std::array<int, kFaceCount> shuffled;
  for (int i = 0; i < kFaceCount; ++i) shuffled[i] = i;
  // Each slot draws from itself and the slots after it; the last slot has nothing left to draw
  // from.
  for (int i = 0; i < kFaceCount - 1; ++i) std::swap(shuffled[i], shuffled[random.Range(i, kFaceCount)]);
  std::vector<int> faces(total > 0 ? total : 0, 0);
  for (int k = 0; 2 * k < total; ++k) {
    faces[2 * k] = shuffled[k % kFaceCount];
    if (2 * k + 1 < total) faces[2 * k + 1] = shuffled[k % kFaceCount];
  }
  return faces;
}

FreeTest CheckAndAddToTmpList(BoardModel& b, DealLists& lists, GridPos p, bool first_pass) {
  FreeTest result = TestTile(b, p);
  if (result == FreeTest::Free) {
    lists.availables.push_back(p);
    if (first_pass) lists.firstpass_moveables.push_back(p);
  }
  return result;
}

void CheckTmpAvailability(BoardModel& b, DealLists& lists, GridPos dealt) {
  ForEachAroundRemoved(dealt, [&](GridPos p) { CheckAndAddToTmpList(b, lists, p, false); });
}

bool CheckIfSameTypeAbove(const BoardModel& b, GridPos p, int face) {
  // Stopping at the top floor keeps the reads of floor p.f + 1 inside the board.
  if (!b.HoldsTile(p) || p.f >= b.floors() - 1) return false;
  for (int c = p.c - 1; c <= p.c + 1; ++c)
    for (int r = p.r - 1; r <= p.r + 1; ++r) {
      GridPos q{p.f + 1, c, r};
      if (b.HoldsTile(q) && b.face(q) == face) return true;
    }
  return false;
}

const char* ToString(DealOutcome outcome) {
  switch (outcome) {
    case DealOutcome::Dealt: return "dealt";
    case DealOutcome::SecondTry: return "second-try";
    case DealOutcome::Fallback: return "fallback";
    case DealOutcome::Undealt: break;
  }
  return "undealt";
}

namespace {

// One attempt; returns how many tiles the deal proper gave a face (every tile on success).
int DealAttempt(BoardModel& b, const std::vector<int>& faces, DealerRandom& random, int tilesLeft, DealReport& report) {
  DealLists& lists = report.lists;
  lists = {};
  report.order.clear();
  ForEachOrigin(b, [&](GridPos p) {
    if (b.cell(p) == kEmptyCell) return;
    // TestTile skips a tile that is already flagged, so a flag left on would keep the tile out of
    // both lists.
    b.set_moveable(p, false);
    CheckAndAddToTmpList(b, lists, p, true);
  });

  // Pairs of the final phase wait here until the dealer runs out of free tiles.
  std::vector<GridPos> pending;
  int d = 0;
  // d counts the tiles dealt and is also the index of the next face.
  for (; d <= tilesLeft - 2; d += 2) {
    // With 144 tiles the last random pick is at d = 134, and the final phase starts at d = 136.
    const bool randomMode = d <= tilesLeft - 10;
    if (lists.availables.size() < 2) {
      if (pending.empty()) return d;
      // These cells were marked dealt long ago; only the test of their neighbours was put off, so
      // the tiles already listed are used up before newly freed ones join.
      while (!pending.empty()) {
        GridPos p = pending.back();
        pending.pop_back();
        CheckTmpAvailability(b, lists, p);
      }
      if (lists.availables.size() < 2) return d;
    }
    const int n = static_cast<int>(lists.availables.size());
    int ia = 0, ib = 1;
    if (randomMode) {
      ia = random.Range(0, n);
      // Needs n of at least 2, which the check above ensures: with one entry the redraw would
      // never end.
      do ib = random.Range(0, n);
      while (ib == ia);
    } else {
      std::tie(ia, ib) = FinalModePair(lists.availables);
    }
    const GridPos pa = lists.availables[ia], pb = lists.availables[ib];
    b.cell(pa) = kDealtCell;
    b.cell(pb) = kDealtCell;
    b.set_face(pa, faces[d]);
    b.set_face(pb, faces[d + 1]);
    report.order.push_back({pa, pb});
    if (randomMode) {
      CheckTmpAvailability(b, lists, pa);
      CheckTmpAvailability(b, lists, pb);
    } else {
      pending.push_back(pa);
      pending.push_back(pb);
    }
    // The list may have grown meanwhile, but only at its end.
    lists.availables.erase(lists.availables.begin() + std::max(ia, ib));
    // Erasing the larger index first leaves the smaller one pointing at its own tile.
    lists.availables.erase(lists.availables.begin() + std::min(ia, ib));
  }
  return d;
}

// A tile lying under a tile of its own face would make that pair impossible: swap its face with a
// blocked tile's that has no such problem.
int SwapFacesFromUnderTwins(BoardModel& b) {
  int swaps = 0;
  std::vector<GridPos> lower;
  for (const GridPos& p : b.Tiles())
    if (p.f <= b.floors() - 2 && p.c <= b.width() - 2 && p.r >= 1) lower.push_back(p);
  // Tiles() lists floors, columns and rows in the board's pass order already.
  for (const GridPos& t : lower) {
    const int face = b.face(t);
    if (!CheckIfSameTypeAbove(b, t, face)) continue;
    for (const GridPos& c : lower) {
      // The other tile must not lie under a twin of the face it would receive. If no tile
      // qualifies, t keeps its face.
      if (c == t || b.moveable(c) || b.face(c) == face || CheckIfSameTypeAbove(b, c, face)) continue;
      b.set_face(t, b.face(c));
      b.set_face(c, face);
      ++swaps;
      break;
    }
  }
  return swaps;
}

}  // namespace

DealReport AssignTiles(BoardModel& b, const std::vector<int>& faces, DealerRandom& random) {
  DealReport report;
  // A face list shorter than the board limits the deal, so faces is not read past its end.
  const int tilesLeft = std::min(b.TileCount(), static_cast<int>(faces.size()));
  for (int attempt = 0; attempt < 2; ++attempt) {
    const int d = DealAttempt(b, faces, random, tilesLeft, report);
    // An odd tile does not count as stuck: with 7 tiles a full deal ends at d = 6, above 7 − 2.
    const bool stuck = d <= tilesLeft - 2;
    if (!stuck) report.outcome = attempt == 0 ? DealOutcome::Dealt : DealOutcome::SecondTry;
    else report.outcome = d == 0 ? DealOutcome::Undealt : DealOutcome::Fallback;
    if (stuck && d > 0) {
      int next = d;
      ForEachOrigin(b, [&](GridPos p) {
        if (b.cell(p) == kTileCell && next < tilesLeft) b.set_face(p, faces[next++]);
      });
    }
    // Must follow the fill above, which tells undealt tiles by their cell value. It also gives a
    // second attempt the full board again.
    for (int f = 0; f < b.floors(); ++f)
      for (int r = b.height() - 1; r >= 0; --r)
        for (int c = b.width() - 1; c >= 0; --c)
          if (b.cell(f, c, r) != kEmptyCell) {
            b.cell(f, c, r) = kTileCell;
            b.set_moveable({f, c, r}, false);
          }
    // With d at 0 a second attempt would meet the same board, again with fewer than two free
    // tiles.
    if (!stuck || d == 0) break;
  }
  for (const GridPos& p : report.lists.firstpass_moveables) b.set_moveable(p, true);
  report.swaps = SwapFacesFromUnderTwins(b);
  return report;
}
