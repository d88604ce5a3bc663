#pragma once
// The game's first deal, replayed on a board's positions with a seeded generator, so that tools can see
// the boards players get: the dealer plays the board backwards, giving each pair of tiles it takes the next
// face of a shuffled list, falls back to board order when it gets stuck, and finally moves faces away from
// tiles that would lie under a tile of their own face.
#include <cstdint>
#include <vector>

#include "tools/solver/board.h"
#include "tools/solver/solve.h"

namespace solver {

enum class DealOutcome {
  kDealt,      // the first attempt dealt every pair
  kSecondTry,  // the first attempt got stuck, the second dealt every pair
  kFallback,   // both attempts got stuck: the last faces were given in board order
  kUndealt,    // fewer than two tiles free on the full board: no face given (all stay 0)
};

const char* ToString(DealOutcome outcome);

// A small deterministic generator (splitmix64), the same on every machine and compiler.
class DealRandom {
 public:
  explicit DealRandom(uint64_t seed) : state_(seed) {}
  uint64_t Next();
  // Uniform in [0, n); 0 when n <= 0.
  int Below(int n);

 private:
  uint64_t state_;
};

struct DealReport {
  DealOutcome outcome = DealOutcome::kDealt;
  // Pairs in dealing order (the last attempt's); taking them in this order clears the board when the dealer
  // neither got stuck nor swapped a face.
  std::vector<Pair> order;
  int swaps = 0;  // faces moved away from under a tile of the same face
};

// Gives every tile of `board` (which must pass CheckBoard) a face as the game's dealer does at the first
// deal of a board that is not the tutorial.
DealReport DealLikeGame(Board& board, DealRandom& random);

}  // namespace solver
