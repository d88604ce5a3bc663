#pragma once
// The solver's search over pairings, the one that proves boards lost.
//
// Which tile goes with which (a pairing of each face's tiles) is the only real choice: with every
// partner fixed, taking each pair as soon as both its tiles are free clears the board whenever any
// order does, because taking tiles only ever frees others. So this search fixes partners face by
// face, takes at once whatever the fixed pairs allow, and gives a set of choices up as soon as the
// relaxed game shows it cannot end well. Before each choice it tries every option of every undecided
// face that way, remembers the options that fail (they fail below too), and branches on the face
// with the fewest options left, so forced choices cost nothing and dead ends show early. When that
// takes long, it first looks two choices deep at the root, once: what each option there rules out
// one round further down holds wherever that option is taken later.
#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

#include "game/rules/position_set.h"
#include "game/rules/solver.h"
#include "game/rules/solver_graph.h"

namespace solver_detail {

class PairingSearch {
 public:
  // The look two choices deep at the root waits for `learnAfter` positions (easy boards never need it).
  explicit PairingSearch(const TileGraph& g, uint64_t learnAfter = kLearnAfter);
  static constexpr uint64_t kLearnAfter = 20000;

  // Searches on until the board is decided or about `workLimit` positions have been examined in
  // all (Unknown then; a later call goes on from there).
  Verdict Run(uint64_t workLimit);
  uint64_t work() const { return scratch_.work; }
  // Tile numbers of the winning order, once Solvable.
  const std::vector<std::pair<int, int>>& order() const { return path_; }

 private:
  struct Tile {
    int16_t partner = kUndecided;
    uint8_t left = 0, right = 0, cover = 0;  // blockers still on the board
    bool present = true;
    bool free = false;
  };
  struct State {
    std::vector<Tile> tiles;
    std::vector<uint64_t> excluded;          // per tile, by slot: partners shown impossible here
    std::vector<std::pair<int, int>> taken;  // pairs taken since the parent position, in order
    int remaining = 0;
    uint64_t hash = 0;
  };
  enum class Outcome { Dead, Open, Cleared };
  // What trying options needs besides the position: storage kept for reuse, and the work done.
  struct Prober {
    std::vector<char> queued;
    std::vector<int> faceQueue, touched, present, undecided, options, scratch;
    std::vector<uint64_t> undecidedMask;
    std::vector<std::pair<int, int>> pairs;
    std::vector<State> spare;  // positions no longer needed, kept for their storage
    RelaxedGame relaxed;
    uint64_t work = 0;
  };
  bool Possible(const State& s, int a, int b) const;
  void Exclude(State& s, int a, int b) const;
  void Lift(Prober& p, State& s, int i) const;
  void Take(Prober& p, State& s, int a, int c) const;
  void SetPartners(State& s, int a, int c) const;
  void LearnAtRoot();
  void Undecided(const State& s, int face, std::vector<int>& out) const;
  bool Pairing(const State& s, int* tiles, size_t count, std::vector<std::pair<int, int>>* pairs) const;
  bool RemainderPairs(Prober& p, const State& s, int face) const;
  Outcome Propagate(Prober& p, State& s, int face) const;
  bool RelaxedGameClears(Prober& p, const State& s) const;
  State CopyOf(Prober& p, const State& s) const;
  void Release(Prober& p, std::vector<State>& states) const;
  bool Options(Prober& p, State& s, int face, std::vector<State>* states, int& viable, int& failed) const;
  void ProbeFaces(State& s);
  void Adopt(State& s);
  bool OutOfTime();
  bool Dfs(State s);

  const TileGraph& g_;
  State root_;
  bool decided_ = false;
  Verdict verdict_ = Verdict::Unknown;
  uint64_t limit_ = 0, choices_ = 0, restartAt_ = 0, attempt_ = 0;
  bool aborted_ = false, restarted_ = false;
  std::vector<double> activity_;
  double bump_ = 1;
  PositionSet lost_;
  std::vector<std::pair<int, int>> path_;
  size_t rootPath_ = 0;
  Prober scratch_;
  std::vector<int> viable_, failed_, order_;  // per face, from the last round of trying options
  // Learnt at the root once the search proves hard: for an option (a pair, by PairKey), the
  // partners ruled out one round of tries below it. True wherever that pair is fixed.
  std::unordered_map<uint64_t, std::vector<std::pair<int, int>>> implied_;
  uint64_t learnAfter_;
  bool learnt_ = false;
};

}  // namespace solver_detail
