#pragma once
// Decides whether a dealt board can be cleared with the moves the game allows, and finds a winning
// order. The game checks its deals with it; tesselane-solve and the tools ask it too.
#include <cstdint>
#include <vector>

#include "game/rules/board_model.h"
#include "game/rules/move_search.h"

enum class Verdict { Solvable, Unsolvable, Unknown };

const char* ToString(Verdict verdict);

struct Solution {
  Verdict verdict = Verdict::Unknown;
  std::vector<TilePair> order;  // a winning order when Solvable, empty otherwise
  uint64_t work = 0;            // board positions examined
};

// What tesselane-solve and the runner's tap_solution spend by default: far more than any deal of the
// classic 144-tile turtle tried needs (the hardest take about a second).
inline constexpr uint64_t kDecideBudget = 5'000'000;

// Every tile with a cell above 0 takes part, whatever its flag. Unknown when deciding would need
// more than `budget` positions; a position costs about as much as a re-test of every tile.
Solution Solve(const BoardModel& b, uint64_t budget);

// Whether taking these pairs in order from the board as it stands is allowed at every step (both
// tiles free, one face, not stacked on one spot) and leaves it empty.
bool IsWinningOrder(const BoardModel& b, const std::vector<TilePair>& order);
