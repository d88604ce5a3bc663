#pragma once
// What a layout must pass before it ships, and how often the game's own dealer gives a board that can be
// cleared on it.
#include <cstdint>
#include <string>

#include "tools/levelgen/screen.h"
#include "tools/levelgen/shape.h"
#include "game/rules/board_model.h"

namespace levelgen {

// The grid limits every shipped board keeps to.
inline constexpr int kMaxGrid = 64;
inline constexpr int kMaxFloors = 10;
inline constexpr int kMaxTiles = 1000;

// The board the game builds from this shape's level file (faces all 0).
BoardModel ToBoard(const Shape& shape);

// Takes away one tile when the count is odd: a tile with nothing on it, on the mirror axis when there is one,
// as high as possible. False when no tile can go.
bool MakeEven(Shape& shape);

// Size, grid, floors, support, fit on the screen and at least two free tiles (so the dealer can start).
// `why` names the first failure.
bool PassesLayoutChecks(const Shape& shape, const Screen& screen, std::string* why = nullptr);

// Taste rather than rules: the ground is one piece (no gap wider than a tile) and neither a thin strip nor
// far wider or taller than the screen shows well.
bool LooksGood(const Shape& shape, std::string* why = nullptr);

struct DealStats {
  int deals = 0;
  int clearable = 0;  // the solver found a winning order
  int unknown = 0;    // the solver ran out of budget
  int stuck = 0;      // the dealer needed its second attempt or its board-order fallback
  int undealt = 0;    // the dealer could not start
};

// Deals the layout `deals` times as the game does (seeded) and asks the solver about each board.
DealStats SampleDeals(const Shape& shape, int deals, uint64_t seed, uint64_t budget);

}  // namespace levelgen
