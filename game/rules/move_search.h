#pragma once
// The move search (the pair the hint shows) and what a dead end leads to.
#include <optional>

#include "game/rules/board_model.h"

struct TilePair {
  GridPos first, second;
  bool operator==(const TilePair&) const = default;
};

// Two free tiles of one face may be taken together unless they stand on one column and row (on
// floors with a gap between them): the game never pairs those.
inline bool CanPair(GridPos a, GridPos b) { return a.c != b.c || a.r != b.r; }

// The first takeable pair in the board's search order: floors from the top down, columns from 0,
// rows from 0, for the first tile and again for its partner. Only tiles flagged free count.
std::optional<TilePair> FindPossibleMove(const BoardModel& b);

// Tiles on the board (cell 1) flagged free.
int CountFreeTiles(const BoardModel& b);

enum class DeadEnd {
  Reshuffle,  // at least two tiles are free: the player is offered a re-deal
  Lost,       // fewer than two: nothing can ever be taken again
};
DeadEnd DeadEndOutcome(const BoardModel& b);
