#include "tools/solver/solve.h"

#include <algorithm>
#include <functional>
#include <map>

#include "tools/solver/free_rule.h"
#include "tools/solver/position_set.h"

namespace solver {

const char* ToString(Verdict verdict) {
  switch (verdict) {
    case Verdict::Solvable:
      return "solvable";
    case Verdict::Unsolvable:
      return "unsolvable";
    case Verdict::Unknown:
      break;
  }
  return "unknown";
}

namespace {

uint64_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Above this many remaining tiles of one face the exact pairing test gets costly; a cheaper test stands in.
constexpr size_t kExactPairingLimit = 12;
// Searches restart after kRestartUnit times the Luby sequence (1 1 2 1 1 2 4 ...) of positions, with tie-breaks
// shuffled by a little more noise each time.
constexpr uint64_t kRestartUnit = 100;
constexpr int kNoiseStep = 16;
constexpr int kMaxNoise = 400;

// The Luby sequence, i from 1: 1 1 2 1 1 2 4 1 1 2 1 1 2 4 8 ...
uint64_t Luby(uint64_t i) {
  for (;;) {
    uint64_t k = 1;
    while ((uint64_t(1) << k) - 1 < i) ++k;
    if ((uint64_t(1) << k) - 1 == i) return uint64_t(1) << (k - 1);
    i -= (uint64_t(1) << (k - 1)) - 1;
  }
}

class Search {
 public:
  Search(const Board& board, uint64_t budget) : board_(board), budget_(budget) {
    const int n = int(board.tiles.size());
    graph_ = BuildBlockGraph(board);
    present_.assign(n, 1);
    free_.assign(n, 0);
    left_cnt_.resize(n);
    right_cnt_.resize(n);
    above_cnt_.resize(n);
    left_dep_.resize(n);
    right_dep_.resize(n);
    above_dep_.resize(n);
    for (int i = 0; i < n; ++i) {
      left_cnt_[i] = int(graph_.left[i].size());
      right_cnt_[i] = int(graph_.right[i].size());
      above_cnt_[i] = int(graph_.above[i].size());
      for (int j : graph_.left[i]) left_dep_[j].push_back(i);
      for (int j : graph_.right[i]) right_dep_[j].push_back(i);
      for (int j : graph_.above[i]) above_dep_[j].push_back(i);
    }
    GroupFaces();
    BuildPrecedence();
    for (int i = 0; i < n; ++i) SetFree(i, ComputeFree(i));
    uint64_t seed = 0x7E55E1A7Eull;
    zobrist_.resize(n);
    for (auto& key : zobrist_) key = SplitMix(seed);
  }

  Solution Run() {
    Solution result;
    bool finishable = !HasFixedPairCycle(-1);
    for (size_t face = 0; face < face_tiles_.size(); ++face) finishable = finishable && FaceCanFinish(int(face));
    bool won = false;
    if (finishable) {
      // Restarts with shuffled tie-breaks cut the long tail of searches that went wrong early; positions
      // proven lost stay known across restarts, so no work on them is repeated.
      uint64_t limit = kRestartUnit;
      for (int attempt = 0;; ++attempt) {
        noise_ = attempt == 0 ? 0 : std::min(kMaxNoise, kNoiseStep * attempt);
        aborted_ = false;
        attempt_nodes_ = 0;
        attempt_limit_ = std::min(limit, budget_ - std::min(budget_, nodes_));
        won = Dfs({});
        if (won || !aborted_ || nodes_ >= budget_) break;
        limit = kRestartUnit * Luby(uint64_t(attempt) + 2);
      }
    }
    result.nodes = nodes_;
    if (won) {
      result.verdict = Verdict::Solvable;
      result.order = path_;
    } else {
      result.verdict = finishable && aborted_ ? Verdict::Unknown : Verdict::Unsolvable;
    }
    return result;
  }

 private:
  struct Move {
    int a;
    int b;
    int score;
  };

  void GroupFaces() {
    std::map<int, int> index;
    face_of_.resize(board_.tiles.size());
    for (size_t i = 0; i < board_.tiles.size(); ++i) {
      auto [it, added] = index.emplace(board_.tiles[i].face, int(index.size()));
      if (added) face_tiles_.emplace_back();
      face_of_[i] = it->second;
      face_tiles_[it->second].push_back(int(i));
    }
    face_left_.resize(face_tiles_.size());
    face_free_.assign(face_tiles_.size(), 0);
    for (size_t face = 0; face < face_tiles_.size(); ++face) face_left_[face] = int(face_tiles_[face].size());
  }

  bool MustPrecede(int x, int y) const { return (before_[size_t(y)][size_t(x) / 64] >> (x % 64)) & 1; }

  // A tile lying on another must leave before it, and so must everything lying on that one: a pair in
  // which one tile is (through such a chain) on the other can never be taken. Tiles on one column and row
  // cannot be paired either. `pairable_` holds this for every two tiles of one face.
  void BuildPrecedence() {
    const size_t n = board_.tiles.size();
    const size_t words = (n + 63) / 64;
    before_.assign(n, std::vector<uint64_t>(words, 0));
    std::vector<int> by_floor(n);
    for (size_t i = 0; i < n; ++i) by_floor[i] = int(i);
    std::stable_sort(by_floor.begin(), by_floor.end(),
                     [&](int x, int y) { return board_.tiles[x].f > board_.tiles[y].f; });
    for (int i : by_floor) {
      for (int j : graph_.above[i]) {
        before_[i][size_t(j) / 64] |= uint64_t(1) << (j % 64);
        for (size_t w = 0; w < words; ++w) before_[i][w] |= before_[j][w];
      }
    }
    waiting_.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
      for (size_t w = 0; w < words; ++w) {
        for (uint64_t bits = before_[i][w]; bits; bits &= bits - 1) ++waiting_[w * 64 + size_t(__builtin_ctzll(bits))];
      }
    }
    pairable_.resize(face_tiles_.size());
    slot_of_.resize(n);
    for (size_t face = 0; face < face_tiles_.size(); ++face) {
      const auto& tiles = face_tiles_[face];
      const size_t k = tiles.size();
      pairable_[face].assign(k * k, 0);
      for (size_t x = 0; x < k; ++x) {
        slot_of_[tiles[x]] = int(x);
        for (size_t y = 0; y < k; ++y) {
          const Tile& a = board_.tiles[tiles[x]];
          const Tile& b = board_.tiles[tiles[y]];
          const bool same_spot = a.c == b.c && a.r == b.r;
          pairable_[face][x * k + y] =
              x != y && !same_spot && !MustPrecede(tiles[x], tiles[y]) && !MustPrecede(tiles[y], tiles[x]);
        }
      }
    }
  }

  bool Pairable(int a, int b) const {
    const int face = face_of_[a];
    const size_t k = face_tiles_[face].size();
    return pairable_[face][size_t(slot_of_[a]) * k + size_t(slot_of_[b])];
  }

  bool ComputeFree(int i) const {
    return present_[i] && above_cnt_[i] == 0 &&
           (graph_.left_edge[i] || left_cnt_[i] == 0 || graph_.right_edge[i] || right_cnt_[i] == 0);
  }

  // Keeps free_ and face_free_ in step; returns whether the tile became free.
  bool SetFree(int i, bool now) {
    if (free_[i] == now) return false;
    free_[i] = now;
    face_free_[face_of_[i]] += now ? 1 : -1;
    return now;
  }

  // Removes a tile; returns how many tiles it freed.
  int Lift(int i) {
    present_[i] = 0;
    SetFree(i, false);
    hash_ ^= zobrist_[i];
    --face_left_[face_of_[i]];
    --remaining_;
    int freed = 0;
    for (int j : left_dep_[i]) --left_cnt_[j];
    for (int j : right_dep_[i]) --right_cnt_[j];
    for (int j : above_dep_[i]) --above_cnt_[j];
    for (const auto* deps : {&left_dep_[i], &right_dep_[i], &above_dep_[i]}) {
      for (int j : *deps) freed += SetFree(j, ComputeFree(j)) ? 1 : 0;
    }
    return freed;
  }

  void Restore(int i) {
    present_[i] = 1;
    hash_ ^= zobrist_[i];
    ++face_left_[face_of_[i]];
    ++remaining_;
    for (int j : left_dep_[i]) ++left_cnt_[j];
    for (int j : right_dep_[i]) ++right_cnt_[j];
    for (int j : above_dep_[i]) ++above_cnt_[j];
    for (const auto* deps : {&left_dep_[i], &right_dep_[i], &above_dep_[i]}) {
      for (int j : *deps) SetFree(j, ComputeFree(j));
    }
    SetFree(i, ComputeFree(i));
  }

  int Take(int a, int b) {
    const int freed = Lift(a) + Lift(b);
    path_.push_back({a, b});
    return freed;
  }

  void UndoTo(size_t length) {
    while (path_.size() > length) {
      Restore(path_.back().second);
      Restore(path_.back().first);
      path_.pop_back();
    }
  }

  // Pairs up `tiles` so that every pair may be taken; false when no such pairing exists.
  bool FindPairing(int* tiles, size_t count, std::vector<Pair>* pairs) const {
    if (count == 0) return true;
    for (size_t j = 1; j < count; ++j) {
      if (!Pairable(tiles[0], tiles[j])) continue;
      std::swap(tiles[1], tiles[j]);
      if (pairs) pairs->push_back({tiles[0], tiles[1]});
      if (FindPairing(tiles + 2, count - 2, pairs)) return true;
      if (pairs) pairs->pop_back();
      std::swap(tiles[1], tiles[j]);
    }
    return false;
  }

  size_t PresentOfFace(int face, int* out) const {
    size_t count = 0;
    for (int t : face_tiles_[face]) {
      if (present_[t]) out[count++] = t;
    }
    return count;
  }

  // Whether the tiles left of this face can still be paired among themselves at all.
  bool FaceCanFinish(int face) {
    scratch_.resize(face_tiles_[face].size());
    const size_t count = PresentOfFace(face, scratch_.data());
    if (count % 2 != 0) return false;
    if (count <= kExactPairingLimit) return FindPairing(scratch_.data(), count, nullptr);
    for (size_t x = 0; x < count; ++x) {
      bool partner = false;
      for (size_t y = 0; y < count && !partner; ++y) partner = x != y && Pairable(scratch_[x], scratch_[y]);
      if (!partner) return false;
    }
    return true;
  }

  // Faces with two tiles left are paired for good. When a tile of one such pair must leave before a tile of
  // another, the second pair waits for the first; a ring of such waits can never be broken. `face` limits
  // the test to rings through it (-1: any ring).
  bool HasFixedPairCycle(int face) {
    if (face >= 0 && face_left_[face] != 2) return false;
    const int k = int(face_tiles_.size());
    std::vector<int> fixed;
    for (int f = 0; f < k; ++f) {
      if (face_left_[f] == 2) fixed.push_back(f);
    }
    if (fixed.size() < 2) return false;
    auto waits = [&](int from, int to) {  // a tile of `from` must leave before a tile of `to`
      int a[2], b[2];
      PresentOfFace(from, a);
      PresentOfFace(to, b);
      for (int x : a) {
        for (int y : b) {
          if (MustPrecede(x, y)) return true;
        }
      }
      return false;
    };
    // Depth-first colouring over the fixed faces.
    std::vector<int> state(size_t(k), 0);  // 0 new, 1 on the stack, 2 done
    std::function<bool(int)> visit = [&](int f) {
      state[size_t(f)] = 1;
      for (int g : fixed) {
        if (g == f || !waits(f, g)) continue;
        if (state[size_t(g)] == 1) return true;
        if (state[size_t(g)] == 0 && visit(g)) return true;
      }
      state[size_t(f)] = 2;
      return false;
    };
    if (face >= 0) return visit(face);
    for (int f : fixed) {
      if (state[size_t(f)] == 0 && visit(f)) return true;
    }
    return false;
  }

  // When every tile left of a face is free, taking them all now loses nothing: whatever order wins takes
  // them somewhere, and taking tiles early only opens the board for the rest of that order.
  void TakeForcedMoves() {
    bool changed = true;
    std::vector<Pair> pairs;
    while (changed) {
      changed = false;
      for (size_t face = 0; face < face_tiles_.size(); ++face) {
        if (face_left_[face] == 0 || face_free_[face] != face_left_[face]) continue;
        scratch_.resize(face_tiles_[face].size());
        const size_t count = PresentOfFace(int(face), scratch_.data());
        pairs.clear();
        if (!FindPairing(scratch_.data(), count, &pairs)) continue;
        for (const Pair& p : pairs) Take(p.first, p.second);
        changed = true;
      }
    }
  }

  std::vector<Move> Moves() {
    std::vector<Move> moves;
    int free[64];
    for (size_t face = 0; face < face_tiles_.size(); ++face) {
      if (face_free_[face] < 2) continue;
      size_t count = 0;
      for (int t : face_tiles_[face]) {
        if (free_[t] && count < 64) free[count++] = t;
      }
      for (size_t x = 0; x < count; ++x) {
        for (size_t y = x + 1; y < count; ++y) {
          const int a = free[x], b = free[y];
          if (!Pairable(a, b)) continue;
          const int freed = Lift(a) + Lift(b);
          Restore(b);
          Restore(a);
          // Tiles that open others and tiles many others wait for go first; so do faces with just two free,
          // where the pair leaves no choice of partner open.
          int score = 16 * freed + 2 * (waiting_[a] + waiting_[b]) + board_.tiles[a].f + board_.tiles[b].f -
                      8 * (face_free_[face] - 2);
          if (noise_ > 0) score += int(SplitMix(noise_state_) % uint64_t(noise_));
          moves.push_back({a, b, score});
        }
      }
    }
    std::stable_sort(moves.begin(), moves.end(), [](const Move& x, const Move& y) { return x.score > y.score; });
    return moves;
  }

  static bool SharesTile(const Pair& x, const Move& m) {
    return x.first == m.a || x.first == m.b || x.second == m.a || x.second == m.b;
  }

  // `asleep` holds moves already shown to lose from an ancestor position. Tiles only ever get freer, so such
  // a move still loses here while both its tiles remain: whatever would win after it could have been played
  // from that ancestor with the move first. Skipping them removes the reorderings of independent moves.
  bool Dfs(std::vector<Pair> asleep) {
    ++nodes_;
    if (++attempt_nodes_ > attempt_limit_) {
      aborted_ = true;
      return false;
    }
    const size_t mark = path_.size();
    TakeForcedMoves();
    if (remaining_ == 0) return true;
    if (!lost_.Contains(hash_)) {
      std::erase_if(asleep, [&](const Pair& p) { return !present_[p.first] || !present_[p.second]; });
      for (const Move& m : Moves()) {
        const bool sleeping = std::any_of(asleep.begin(), asleep.end(), [&](const Pair& p) {
          return (p.first == m.a && p.second == m.b) || (p.first == m.b && p.second == m.a);
        });
        if (sleeping) continue;
        const size_t before = path_.size();
        Take(m.a, m.b);
        const int face = face_of_[m.a];
        if (FaceCanFinish(face) && !HasFixedPairCycle(face)) {
          std::vector<Pair> child;
          for (const Pair& p : asleep) {
            if (!SharesTile(p, m)) child.push_back(p);
          }
          if (Dfs(std::move(child))) return true;
        }
        UndoTo(before);
        if (aborted_) break;
        asleep.push_back({m.a, m.b});
      }
      if (!aborted_) lost_.Insert(hash_);
    }
    UndoTo(mark);
    return false;
  }

  const Board& board_;
  const uint64_t budget_;
  BlockGraph graph_;
  std::vector<char> present_;
  std::vector<char> free_;
  std::vector<int> left_cnt_, right_cnt_, above_cnt_;  // present tiles in each list of the block graph
  std::vector<std::vector<int>> left_dep_, right_dep_, above_dep_;  // the tiles whose lists name this one
  std::vector<int> face_of_;                     // compact face index per tile
  std::vector<std::vector<int>> face_tiles_;     // tiles per compact face
  std::vector<int> face_left_;                   // present tiles per compact face
  std::vector<int> face_free_;                   // free tiles per compact face
  std::vector<int> slot_of_;                     // a tile's place in its face's list
  std::vector<std::vector<char>> pairable_;      // per face, k x k
  std::vector<std::vector<uint64_t>> before_;    // per tile, the tiles that must leave before it
  std::vector<int> waiting_;                     // per tile, how many tiles must wait for it
  std::vector<int> scratch_;
  std::vector<uint64_t> zobrist_;
  uint64_t hash_ = 0;
  int remaining_ = int(board_.tiles.size());
  std::vector<Pair> path_;
  PositionSet lost_;
  uint64_t nodes_ = 0;
  uint64_t attempt_nodes_ = 0;
  uint64_t attempt_limit_ = 0;
  int noise_ = 0;
  uint64_t noise_state_ = 0x51ED5EEDull;
  bool aborted_ = false;
};

}  // namespace

Solution Solve(const Board& board, uint64_t budget) { return Search(board, budget).Run(); }

bool IsWinningOrder(const Board& board, const std::vector<Pair>& order) {
  const int n = int(board.tiles.size());
  const BlockGraph graph = BuildBlockGraph(board);
  std::vector<char> present(n, 1);
  int left = n;
  for (const Pair& p : order) {
    if (p.first < 0 || p.first >= n || p.second < 0 || p.second >= n || p.first == p.second) return false;
    const Tile& a = board.tiles[p.first];
    const Tile& b = board.tiles[p.second];
    if (a.face != b.face || (a.c == b.c && a.r == b.r)) return false;
    if (!IsFree(graph, present, p.first) || !IsFree(graph, present, p.second)) return false;
    present[p.first] = present[p.second] = 0;
    left -= 2;
  }
  return left == 0;
}

}  // namespace solver
