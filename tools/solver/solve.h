#pragma once
// Decides whether a dealt board can be cleared with the moves the game allows, and finds a winning order.
#include <cstdint>
#include <vector>

#include "tools/solver/board.h"

namespace solver {

enum class Verdict { Solvable, Unsolvable, Unknown };

const char* ToString(Verdict verdict);

// Two tiles taken together, as indexes into Board::tiles.
struct Pair {
  int first = 0;
  int second = 0;
};

struct Solution {
  Verdict verdict = Verdict::Unknown;
  std::vector<Pair> order;  // the winning order when Solvable, empty otherwise
  uint64_t nodes = 0;       // positions searched
};

// Depth-first search over the positions reachable from the full board. A pair may be taken when both tiles
// are free, show the same face and differ in column or row (the game's move search skips a partner on the
// same column and row). Unknown when more than `budget` positions would have to be searched.
// The board should pass CheckBoard; anything else gives some answer but not a meaningful one.
Solution Solve(const Board& board, uint64_t budget);

// Whether taking the pairs in this order, from the full board, is allowed at every step and clears it.
bool IsWinningOrder(const Board& board, const std::vector<Pair>& order);

}  // namespace solver
