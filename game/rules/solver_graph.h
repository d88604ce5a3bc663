#pragma once
// What the solver's searches know about one board before they start: its tiles by number, which
// tiles close or cover which, which tiles of a face may ever go together, and the relaxed game
// both searches use to see a lost position early.
#include <cstdint>
#include <utility>
#include <vector>

#include "game/rules/board_model.h"

namespace solver_detail {

constexpr int16_t kUndecided = -1;

struct TileGraph {
  int n = 0;
  std::vector<GridPos> pos;
  std::vector<int> face;       // compact face number per tile
  std::vector<int> slot;       // a tile's place among its face's tiles
  std::vector<int> faceStart;  // tiles of face f: faceTiles[faceStart[f] .. faceStart[f + 1])
  std::vector<int> faceTiles;
  // Blockers of each tile still on the board at the start: left side, right side, lying on it.
  std::vector<uint8_t> leftBlockers, rightBlockers, coverBlockers;
  // The tiles each tile blocks: entries j * 4 + kind, kind 0 left side, 1 right side, 2 covered.
  std::vector<int> blockedStart, blocked;
  // Per face, k × k: the two tiles may ever be taken together (one face, not on one spot, neither
  // lying on the other even through others).
  std::vector<std::vector<unsigned char>> pairable;
  std::vector<int> waiting;  // per tile: how many tiles lie under it, directly or through others
  // Per tile, by slot in its face (slots below 64): the tiles of its face it may ever pair with.
  std::vector<uint64_t> pairMask;
  std::vector<char> wideFace;  // a face of more than 64 tiles: its masks do not say everything
  std::vector<uint64_t> key; // per tile, for position hashes

  int faces() const { return static_cast<int>(faceStart.size()) - 1; }
  const int* FaceBegin(int f) const { return faceTiles.data() + faceStart[f]; }
  const int* FaceEnd(int f) const { return faceTiles.data() + faceStart[f + 1]; }
  int FaceSize(int f) const { return faceStart[f + 1] - faceStart[f]; }
  bool Pairable(int a, int b) const {
    const size_t k = static_cast<size_t>(FaceSize(face[a]));
    return pairable[face[a]][static_cast<size_t>(slot[a]) * k + slot[b]] != 0;
  }
  uint64_t PairKey(int a, int b) const;
};

TileGraph BuildGraph(const BoardModel& b);

// Above this many tiles the exact pairing test stands down to a cheaper one: every tile has someone.
inline constexpr size_t kExactPairingLimit = 12;

// Pairs up tiles[0 .. count) so that every two paired may go together (`possible(a, b)`); fills
// `pairs` when given. Reorders the tiles while it looks.
template <class Possible>
bool FindPairing(int* tiles, size_t count, std::vector<std::pair<int, int>>* pairs, Possible&& possible) {
  if (count == 0) return true;
  if (count % 2 != 0) return false;
  if (!pairs && count > kExactPairingLimit) {
    for (size_t x = 0; x < count; ++x) {
      bool partner = false;
      for (size_t y = 0; y < count && !partner; ++y) partner = x != y && possible(tiles[x], tiles[y]);
      if (!partner) return false;
    }
    return true;
  }
  for (size_t j = 1; j < count; ++j) {
    if (!possible(tiles[0], tiles[j])) continue;
    std::swap(tiles[1], tiles[j]);
    if (pairs) pairs->push_back({tiles[0], tiles[1]});
    const bool ok = FindPairing(tiles + 2, count - 2, pairs, possible);
    std::swap(tiles[1], tiles[j]);
    if (ok) return true;
    if (pairs) pairs->pop_back();
  }
  return false;
}

uint64_t SplitMix(uint64_t& state);
// The Luby sequence, i from 1: 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 …, the lengths of the searches' restarts.
uint64_t Luby(uint64_t i);

// The relaxed game: committed pairs leave together when both are free; any other tile leaves alone
// as soon as it is free and a tile it could still pair with is free or already gone. Whatever order
// clears the real board clears this one, so when this one gets stuck with tiles left, the position
// is lost. The caller describes the position in cells() and then asks Clears().
class RelaxedGame {
 public:
  // Tiles a tile may pair with, by slot in its face; kAnyPartner when its face is too large to
  // say (it is then taken as always having one).
  static constexpr uint64_t kAnyPartner = ~uint64_t{0};
  struct Cell {
    uint8_t left, right, cover;  // blockers on the board
    bool gone;                   // not on the board
    int16_t partner;             // the committed partner, or kUndecided
    uint64_t partners;           // for an undecided tile: undecided tiles on the board it may pair with
  };
  std::vector<Cell>& cells(int n) {
    cells_.resize(n);
    return cells_;
  }
  // `remaining` tiles are on the board.
  bool Clears(const TileGraph& g, int remaining);

 private:
  static bool Free(const Cell& c) { return !c.gone && c.cover == 0 && (c.left == 0 || c.right == 0); }
  std::vector<Cell> cells_;
  std::vector<int> queue_;  // used as a stack, sized once for the most pushes a run can make
  // Per face, by slot: free or gone; and free, undecided, with no partner ready when last looked at.
  std::vector<uint64_t> ready_, waiting_;
};

}  // namespace solver_detail
