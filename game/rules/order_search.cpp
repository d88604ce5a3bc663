#include "game/rules/order_search.h"

#include <algorithm>

#include "game/rules/free_rule.h"

namespace solver_detail {

namespace {

// Restarts after kRestartUnit times the Luby sequence of positions, with a little more noise in the
// move order each time.
constexpr uint64_t kRestartUnit = 100;
constexpr int kNoiseStep = 16;
constexpr int kMaxNoise = 400;

bool Same(const std::pair<int, int>& p, int a, int b) { return (p.first == a && p.second == b) || (p.first == b && p.second == a); }

}  // namespace

OrderSearch::OrderSearch(const TileGraph& g) : g_(g) {
  const int n = g_.n;
  present_.assign(n, 1);
  free_.assign(n, 0);
  left_ = g_.leftBlockers, right_ = g_.rightBlockers, cover_ = g_.coverBlockers;
  faceLeft_.assign(g_.faces(), 0);
  faceFree_.assign(g_.faces(), 0);
  remaining_ = n;
  for (int f = 0; f < g_.faces(); ++f) faceLeft_[f] = g_.FaceSize(f);
  for (int i = 0; i < n; ++i) {
    hash_ ^= g_.key[i];
    SetFree(i, Free(i));
  }
}

bool OrderSearch::Free(int i) const { return present_[i] && FreeWhen(left_[i] > 0, right_[i] > 0, cover_[i] > 0); }

void OrderSearch::SetFree(int i, bool now) {
  if (static_cast<bool>(free_[i]) == now) return;
  free_[i] = now;
  faceFree_[g_.face[i]] += now ? 1 : -1;
}

int OrderSearch::Lift(int i) {
  present_[i] = 0;
  int freed = 0;
  SetFree(i, false);
  hash_ ^= g_.key[i];
  --faceLeft_[g_.face[i]];
  --remaining_;
  for (int k = g_.blockedStart[i]; k < g_.blockedStart[i + 1]; ++k) {
    const int e = g_.blocked[k], j = e >> 2;
    switch (e & 3) {
      case 0: --left_[j]; break;
      case 1: --right_[j]; break;
      default: --cover_[j]; break;
    }
    if (!free_[j] && Free(j)) ++freed;
    SetFree(j, Free(j));
  }
  return freed;
}

void OrderSearch::Restore(int i) {
  present_[i] = 1;
  hash_ ^= g_.key[i];
  ++faceLeft_[g_.face[i]];
  ++remaining_;
  for (int k = g_.blockedStart[i]; k < g_.blockedStart[i + 1]; ++k) {
    const int e = g_.blocked[k], j = e >> 2;
    switch (e & 3) {
      case 0: ++left_[j]; break;
      case 1: ++right_[j]; break;
      default: ++cover_[j]; break;
    }
    SetFree(j, Free(j));
  }
  SetFree(i, Free(i));
}

void OrderSearch::Take(int a, int b) {
  Lift(a);
  Lift(b);
  path_.push_back({a, b});
}

void OrderSearch::UndoTo(size_t length) {
  while (path_.size() > length) {
    Restore(path_.back().second);
    Restore(path_.back().first);
    path_.pop_back();
  }
}

bool OrderSearch::Pairing(int* tiles, size_t count, std::vector<std::pair<int, int>>* pairs) const {
  return FindPairing(tiles, count, pairs, [&](int a, int b) { return g_.Pairable(a, b); });
}

// Whether the tiles left of this face can still be paired among themselves at all.
bool OrderSearch::FaceCanFinish(int face) {
  scratch_.clear();
  for (const int* t = g_.FaceBegin(face); t != g_.FaceEnd(face); ++t)
    if (present_[*t]) scratch_.push_back(*t);
  return Pairing(scratch_.data(), scratch_.size(), nullptr);
}

// When every tile left of a face is free, taking them all now loses nothing: whatever order wins
// takes them somewhere, and taking tiles early only opens the board for the rest of that order.
void OrderSearch::TakeForcedMoves() {
  std::vector<std::pair<int, int>> pairs;
  for (bool changed = true; changed;) {
    changed = false;
    for (int f = 0; f < g_.faces(); ++f) {
      if (faceLeft_[f] == 0 || faceFree_[f] != faceLeft_[f]) continue;
      scratch_.clear();
      for (const int* t = g_.FaceBegin(f); t != g_.FaceEnd(f); ++t)
        if (present_[*t]) scratch_.push_back(*t);
      pairs.clear();
      if (!Pairing(scratch_.data(), scratch_.size(), &pairs)) continue;
      for (auto [a, b] : pairs) Take(a, b);
      changed = true;
    }
  }
}

bool OrderSearch::RelaxedGameClears() {
  auto& cells = relaxed_.cells(g_.n);
  // Per face, the tiles on the board, by slot; a face with two left has its pair fixed.
  presentMask_.assign(g_.faces(), 0);
  for (int i = 0; i < g_.n; ++i)
    if (present_[i] && g_.slot[i] < 64) presentMask_[g_.face[i]] |= uint64_t{1} << g_.slot[i];
  for (int i = 0; i < g_.n; ++i) {
    const int f = g_.face[i];
    cells[i] = {left_[i], right_[i], cover_[i], !present_[i], kUndecided, 0};
    if (!present_[i]) continue;
    if (faceLeft_[f] == 2) {
      for (const int* t = g_.FaceBegin(f); t != g_.FaceEnd(f); ++t)
        if (*t != i && present_[*t]) cells[i].partner = static_cast<int16_t>(*t);
    } else {
      cells[i].partners = g_.wideFace[f] ? RelaxedGame::kAnyPartner : g_.pairMask[i] & presentMask_[f];
    }
  }
  return relaxed_.Clears(g_, remaining_);
}

std::vector<OrderSearch::Move> OrderSearch::Moves() {
  std::vector<Move> moves;
  std::vector<int> free;
  for (int f = 0; f < g_.faces(); ++f) {
    if (faceFree_[f] < 2) continue;
    free.clear();
    for (const int* t = g_.FaceBegin(f); t != g_.FaceEnd(f); ++t)
      if (free_[*t]) free.push_back(*t);
    for (size_t x = 0; x < free.size(); ++x)
      for (size_t y = x + 1; y < free.size(); ++y) {
        const int a = free[x], b = free[y];
        if (!g_.Pairable(a, b)) continue;
        // How many tiles the pair frees, measured by taking it and putting it back.
        const int freed = Lift(a) + Lift(b);
        Restore(b);
        Restore(a);
        // Tiles that open others and tiles many others wait for go first; so do faces with just two
        // free, where the pair leaves no choice of partner open.
        int score = 16 * freed + 2 * (g_.waiting[a] + g_.waiting[b]) + g_.pos[a].f + g_.pos[b].f -
                    8 * (faceFree_[f] - 2);
        if (noise_ > 0) score += static_cast<int>(SplitMix(noiseState_) % static_cast<uint64_t>(noise_));
        moves.push_back({a, b, score});
      }
  }
  std::stable_sort(moves.begin(), moves.end(), [](const Move& x, const Move& y) { return x.score > y.score; });
  return moves;
}

// `asleep` holds moves already shown to lose from an ancestor position.
bool OrderSearch::Dfs(std::vector<std::pair<int, int>> asleep) {
  ++work_;
  if (++attemptWork_ > attemptLimit_ || work_ >= limit_) {
    aborted_ = true;
    return false;
  }
  const size_t mark = path_.size();
  TakeForcedMoves();
  if (remaining_ == 0) return true;
  if (!lost_.Contains(hash_) && RelaxedGameClears()) {
    std::erase_if(asleep, [&](const std::pair<int, int>& p) { return !present_[p.first] || !present_[p.second]; });
    for (const Move& m : Moves()) {
      if (std::any_of(asleep.begin(), asleep.end(), [&](const std::pair<int, int>& p) { return Same(p, m.a, m.b); }))
        continue;
      const size_t before = path_.size();
      Take(m.a, m.b);
      if (FaceCanFinish(g_.face[m.a])) {
        std::vector<std::pair<int, int>> child;
        for (const auto& p : asleep)
          if (p.first != m.a && p.first != m.b && p.second != m.a && p.second != m.b) child.push_back(p);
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

Verdict OrderSearch::Run(uint64_t workLimit) {
  if (decided_) return verdict_;
  limit_ = workLimit;
  if (attempt_ == 0) {
    attempt_ = 1;
    for (int f = 0; f < g_.faces(); ++f)
      if (!FaceCanFinish(f)) return decided_ = true, verdict_ = Verdict::Unsolvable;
  }
  for (;; ++attempt_) {
    noise_ = attempt_ == 1 ? 0 : std::min(kMaxNoise, kNoiseStep * static_cast<int>(attempt_ - 1));
    aborted_ = false;
    attemptWork_ = 0;
    attemptLimit_ = kRestartUnit * Luby(attempt_);
    if (Dfs({})) return decided_ = true, verdict_ = Verdict::Solvable;
    if (!aborted_) return decided_ = true, verdict_ = Verdict::Unsolvable;
    if (work_ >= limit_) {
      ++attempt_;
      return Verdict::Unknown;
    }
  }
}

}  // namespace solver_detail
