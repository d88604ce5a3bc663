#pragma once
// Deals that can be cleared. The dealer's deal usually can be, but its fallback and its same-face
// swap can leave pairs that never both come free. So after each deal the board is checked (the
// dealer's own order first, then the solver within a small budget), and a deal that is not shown
// clearable is dealt again, a bounded number of times; if none is, the last one stays.
#include <cstdint>
#include <vector>

#include "game/rules/board_model.h"
#include "game/rules/dealer.h"
#include "game/rules/dealer_random.h"

struct ClearableDealLimits {
  int tries = 8;           // deals at most, the first included
  uint64_t budget = 600;   // solver work per check: a few milliseconds at most on a 144-tile board
};

// Whether the board as dealt is shown clearable: by the dealer's order, else by the solver.
bool ShownClearable(const BoardModel& b, const DealReport& report, uint64_t budget);

struct CheckedDeal {
  DealReport report;       // of the deal that stays
  int deals = 0;           // how many deals were made
  bool clearable = false;  // the deal that stays was shown clearable
};

// The first deal of a board: a new face list (kept in `faces`) and the dealer, again while the deal
// is not shown clearable. A board with fewer than two free tiles cannot be dealt at all: no retry.
CheckedDeal DealFirstBoard(BoardModel& b, std::vector<int>& faces, DealerRandom& random, const ClearableDealLimits& limits);

// One re-deal of a reshuffle: `faces` holds the faces collected from the board; their pairs are
// shuffled and dealt again while the deal is not shown clearable.
CheckedDeal RedealBoard(BoardModel& b, std::vector<int>& faces, DealerRandom& random, const ClearableDealLimits& limits);
