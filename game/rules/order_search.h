#pragma once
// The solver's search over orders of moves, the one that finds winning orders fast.
//
// A depth-first search from the full board over the pairs that may be taken, the most promising
// first (pairs that free other tiles, that many tiles wait for, high up). When every tile left of a
// face is free it takes them all without a choice. Positions shown lost are remembered; moves shown
// to lose from an ancestor are not tried again while both their tiles remain (taking tiles only
// frees others, so they lose here too), which skips the reorderings of independent moves; and a
// position the relaxed game cannot clear is not searched at all. Restarts with a little more noise
// in the order each time cut the long tail of searches that went wrong early.
#include <cstdint>
#include <utility>
#include <vector>

#include "game/rules/position_set.h"
#include "game/rules/solver.h"
#include "game/rules/solver_graph.h"

namespace solver_detail {

class OrderSearch {
 public:
  explicit OrderSearch(const TileGraph& g);
  // Searches on until the board is decided or `workLimit` positions have been examined in all
  // (Unknown then; a later call goes on from there).
  Verdict Run(uint64_t workLimit);
  uint64_t work() const { return work_; }
  // Tile numbers of the winning order, once Solvable.
  const std::vector<std::pair<int, int>>& order() const { return path_; }

 private:
  struct Move {
    int a, b, score;
  };
  bool Free(int i) const;
  void SetFree(int i, bool now);
  int Lift(int i);  // returns how many tiles it freed
  void Restore(int i);
  void Take(int a, int b);
  void UndoTo(size_t length);
  bool Pairing(int* tiles, size_t count, std::vector<std::pair<int, int>>* pairs) const;
  bool FaceCanFinish(int face);
  void TakeForcedMoves();
  bool RelaxedGameClears();
  std::vector<Move> Moves();
  bool Dfs(std::vector<std::pair<int, int>> asleep);

  const TileGraph& g_;
  std::vector<char> present_, free_;
  std::vector<uint8_t> left_, right_, cover_;
  std::vector<int> faceLeft_, faceFree_;
  std::vector<int> scratch_;
  std::vector<uint64_t> presentMask_;
  int remaining_ = 0;
  uint64_t hash_ = 0;
  std::vector<std::pair<int, int>> path_;
  PositionSet lost_;
  uint64_t work_ = 0, attemptWork_ = 0, attemptLimit_ = 0, limit_ = 0, attempt_ = 0;
  int noise_ = 0;
  uint64_t noiseState_ = 0x51ED5EEDull;
  bool aborted_ = false, decided_ = false;
  Verdict verdict_ = Verdict::Unknown;
  RelaxedGame relaxed_;
};

}  // namespace solver_detail
