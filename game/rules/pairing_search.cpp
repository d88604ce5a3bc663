#include "game/rules/pairing_search.h"

#include <algorithm>

#include "game/rules/free_rule.h"

namespace solver_detail {

namespace {

// The search restarts after kRestartUnit times the Luby sequence of choices, branching first on the
// faces whose options failed most; positions known lost stay known.
constexpr uint64_t kRestartUnit = 50;
// Failures long ago count less than recent ones.
constexpr double kActivityGrowth = 1.05;
// Options that fail shrink other faces' options; trying them all again stops after this many rounds.
constexpr int kMaxPasses = 8;
// The look two choices deep at the root goes over the root's options at most this many times.
constexpr int kLearnRounds = 3;

}  // namespace

PairingSearch::PairingSearch(const TileGraph& g, uint64_t learnAfter) : g_(g), learnAfter_(learnAfter) {
  State& s = root_;
  s.tiles.resize(g_.n);
  s.excluded.assign(g_.n, 0);
  s.remaining = g_.n;
  for (int i = 0; i < g_.n; ++i) {
    Tile& t = s.tiles[i];
    t.left = g_.leftBlockers[i], t.right = g_.rightBlockers[i], t.cover = g_.coverBlockers[i];
    t.free = FreeWhen(t.left > 0, t.right > 0, t.cover > 0);
    s.hash ^= g_.key[i];
  }
  activity_.assign(g_.faces(), 0);
  scratch_.queued.assign(g_.faces(), 0);
  viable_.assign(g_.faces(), -1);
  failed_.assign(g_.faces(), 0);
}

bool PairingSearch::Possible(const State& s, int a, int b) const {
  return g_.Pairable(a, b) && (g_.slot[b] >= 64 || !((s.excluded[a] >> g_.slot[b]) & 1));
}

void PairingSearch::Exclude(State& s, int a, int b) const {
  if (g_.slot[b] < 64) s.excluded[a] |= uint64_t{1} << g_.slot[b];
  if (g_.slot[a] < 64) s.excluded[b] |= uint64_t{1} << g_.slot[a];
}

// Removes one tile; the tiles it was blocking go on p.touched.
void PairingSearch::Lift(Prober& p, State& s, int i) const {
  Tile& t = s.tiles[i];
  t.present = false;
  t.free = false;
  --s.remaining;
  s.hash ^= g_.key[i];
  if (t.partner != kUndecided && i < t.partner) s.hash ^= g_.PairKey(i, t.partner);
  for (int k = g_.blockedStart[i]; k < g_.blockedStart[i + 1]; ++k) {
    const int e = g_.blocked[k], j = e >> 2;
    Tile& u = s.tiles[j];
    switch (e & 3) {
      case 0: --u.left; break;
      case 1: --u.right; break;
      default: --u.cover; break;
    }
    p.touched.push_back(j);
  }
}

void PairingSearch::Take(Prober& p, State& s, int a, int c) const {
  s.taken.push_back({a, c});
  Lift(p, s, a);
  Lift(p, s, c);
}

void PairingSearch::SetPartners(State& s, int a, int c) const {
  s.tiles[a].partner = static_cast<int16_t>(c);
  s.tiles[c].partner = static_cast<int16_t>(a);
  s.hash ^= g_.PairKey(a, c);
  if (const auto it = implied_.find(g_.PairKey(a, c)); it != implied_.end())
    for (auto [x, y] : it->second) Exclude(s, x, y);
}

void PairingSearch::Undecided(const State& s, int face, std::vector<int>& out) const {
  out.clear();
  for (const int* t = g_.FaceBegin(face); t != g_.FaceEnd(face); ++t)
    if (s.tiles[*t].present && s.tiles[*t].partner == kUndecided) out.push_back(*t);
}

bool PairingSearch::Pairing(const State& s, int* tiles, size_t count, std::vector<std::pair<int, int>>* pairs) const {
  return FindPairing(tiles, count, pairs, [&](int a, int b) { return Possible(s, a, b); });
}

bool PairingSearch::RemainderPairs(Prober& p, const State& s, int face) const {
  Undecided(s, face, p.scratch);
  return Pairing(s, p.scratch.data(), p.scratch.size(), nullptr);
}

// Takes every pair the commitments allow, commits the last two undecided tiles of a face, and takes
// all of a face at once when every tile of it left is free. Starts with `face` (all faces when -1);
// a face is looked at again whenever one of its tiles becomes free.
PairingSearch::Outcome PairingSearch::Propagate(Prober& p, State& s, int face) const {
  ++p.work;
  auto& queue = p.faceQueue;
  queue.clear();
  for (int f = face < 0 ? 0 : face; f < (face < 0 ? g_.faces() : face + 1); ++f)
    if (!p.queued[f]) p.queued[f] = 1, queue.push_back(f);
  bool dead = false;
  while (!queue.empty() && !dead) {
    const int f = queue.back();
    queue.pop_back();
    p.queued[f] = 0;
    p.present.clear();
    p.undecided.clear();
    bool allFree = true;
    for (const int* t = g_.FaceBegin(f); t != g_.FaceEnd(f); ++t) {
      if (!s.tiles[*t].present) continue;
      p.present.push_back(*t);
      allFree = allFree && s.tiles[*t].free;
      if (s.tiles[*t].partner == kUndecided) p.undecided.push_back(*t);
    }
    if (p.present.empty()) continue;
    p.touched.clear();
    for (int t : p.present) {
      const int q = s.tiles[t].partner;
      if (q > t && s.tiles[t].free && s.tiles[q].free) Take(p, s, t, q);
    }
    if (allFree) {
      // Every tile left of this face is free: taking them all now loses nothing.
      p.pairs.clear();
      if (!Pairing(s, p.undecided.data(), p.undecided.size(), &p.pairs)) {
        dead = true;
        break;
      }
      for (auto [a, c] : p.pairs) SetPartners(s, a, c), Take(p, s, a, c);
    } else if (p.undecided.size() == 2) {
      const int a = p.undecided[0], c = p.undecided[1];
      if (!Possible(s, a, c)) {
        dead = true;
        break;
      }
      SetPartners(s, a, c);
      if (s.tiles[a].free && s.tiles[c].free) Take(p, s, a, c);
    }
    for (int j : p.touched) {
      Tile& t = s.tiles[j];
      const bool now = t.present && FreeWhen(t.left > 0, t.right > 0, t.cover > 0);
      if (now == t.free) continue;
      t.free = now;
      if (now && !p.queued[g_.face[j]]) p.queued[g_.face[j]] = 1, queue.push_back(g_.face[j]);
    }
  }
  for (int f : queue) p.queued[f] = 0;
  if (dead) return Outcome::Dead;
  if (s.remaining == 0) return Outcome::Cleared;
  return RelaxedGameClears(p, s) ? Outcome::Open : Outcome::Dead;
}

bool PairingSearch::RelaxedGameClears(Prober& p, const State& s) const {
  auto& cells = p.relaxed.cells(g_.n);
  // Per face, the undecided tiles on the board, by slot.
  p.undecidedMask.assign(g_.faces(), 0);
  for (int i = 0; i < g_.n; ++i)
    if (s.tiles[i].present && s.tiles[i].partner == kUndecided && g_.slot[i] < 64)
      p.undecidedMask[g_.face[i]] |= uint64_t{1} << g_.slot[i];
  for (int i = 0; i < g_.n; ++i) {
    const Tile& t = s.tiles[i];
    const int f = g_.face[i];
    const uint64_t partners = g_.wideFace[f] ? RelaxedGame::kAnyPartner : g_.pairMask[i] & ~s.excluded[i] & p.undecidedMask[f];
    cells[i] = {t.left, t.right, t.cover, !t.present, t.partner, partners};
  }
  return p.relaxed.Clears(g_, s.remaining);
}

// A copy of a position without its taken pairs, in storage used before when there is some.
PairingSearch::State PairingSearch::CopyOf(Prober& p, const State& s) const {
  State c;
  if (!p.spare.empty()) {
    c = std::move(p.spare.back());
    p.spare.pop_back();
  }
  c.tiles.assign(s.tiles.begin(), s.tiles.end());
  c.excluded.assign(s.excluded.begin(), s.excluded.end());
  c.taken.clear();
  c.remaining = s.remaining;
  c.hash = s.hash;
  return c;
}

void PairingSearch::Release(Prober& p, std::vector<State>& states) const {
  for (State& st : states) p.spare.push_back(std::move(st));
  states.clear();
}

// Every option of one undecided face: the partner of its first free tile (or of its first tile).
// Counts the options that stay open and excludes, in `s`, the partners of those that fail. With
// `states` it also keeps the positions the open options lead to, and returns true when one of them
// clears the board (the only entry then).
bool PairingSearch::Options(Prober& p, State& s, int face, std::vector<State>* states, int& viable, int& failed) const {
  if (states) Release(p, *states);
  viable = failed = 0;
  std::vector<int>& undecided = p.options;
  Undecided(s, face, undecided);
  int a = undecided[0];
  for (int t : undecided)
    if (s.tiles[t].free) {
      a = t;
      break;
    }
  const bool four = undecided.size() == 4;
  for (size_t k = 0; k < undecided.size(); ++k) {
    const int x = undecided[k];
    if (x == a || !Possible(s, a, x)) continue;
    State child = CopyOf(p, s);
    SetPartners(child, a, x);
    const Outcome o = RemainderPairs(p, child, face) ? Propagate(p, child, face) : Outcome::Dead;
    if (o == Outcome::Cleared && states) {
      Release(p, *states);
      states->push_back(std::move(child));
      return true;
    }
    if (o != Outcome::Dead && !lost_.Contains(child.hash)) {
      ++viable;
      if (states) states->push_back(std::move(child));
      else p.spare.push_back(std::move(child));
      continue;
    }
    ++failed;
    p.spare.push_back(std::move(child));
    // No solution from here pairs a with x; with four tiles left, none pairs the other two either.
    Exclude(s, a, x);
    if (four) {
      int rest[2], r = 0;
      for (int y : undecided)
        if (y != a && y != x) rest[r++] = y;
      Exclude(s, rest[0], rest[1]);
    }
  }
  return false;
}

// Tries the options of every undecided face of `s`, noting per face how many stay open (-1 for a
// face with no choice left) and how many failed; stops at a face with none open.
void PairingSearch::ProbeFaces(State& s) {
  Prober& p = scratch_;
  std::fill(failed_.begin(), failed_.end(), 0);
  std::fill(viable_.begin(), viable_.end(), -1);
  order_.resize(g_.faces());
  for (int f = 0; f < g_.faces(); ++f) order_[f] = f;
  std::stable_sort(order_.begin(), order_.end(), [&](int x, int y) { return activity_[x] > activity_[y]; });
  for (int f : order_) {
    Undecided(s, f, p.scratch);
    if (p.scratch.size() < 4) continue;
    Options(p, s, f, nullptr, viable_[f], failed_[f]);
    if (viable_[f] == 0) return;
  }
}

void PairingSearch::Adopt(State& s) {
  path_.insert(path_.end(), s.taken.begin(), s.taken.end());
  s.taken.clear();
}

bool PairingSearch::OutOfTime() {
  if (scratch_.work >= limit_) aborted_ = true;
  if (choices_ > restartAt_) restarted_ = true;
  return aborted_ || restarted_;
}

// Searches on from a position whose pairs are already in the order.
bool PairingSearch::Dfs(State s) {
  ++choices_;
  const size_t mark = path_.size();
  std::vector<uint64_t> forced;  // positions this one led to without a choice: lost with it
  auto fail = [&](bool known) {
    if (known) {
      lost_.Insert(s.hash);
      for (uint64_t h : forced) lost_.Insert(h);
    }
    path_.resize(mark);
    return false;
  };
  Prober& p = scratch_;
  std::vector<State> best;
  for (;;) {
    if (OutOfTime() || lost_.Contains(s.hash)) return fail(false);
    int bestFace = -1, bestCount = 0;
    for (int round = 0; round < kMaxPasses; ++round) {
      ProbeFaces(s);
      bool excludedMore = false;
      bestFace = -1;
      for (int f = 0; f < g_.faces(); ++f) {
        if (viable_[f] < 0) continue;
        excludedMore = excludedMore || failed_[f] > 0;
        activity_[f] += bump_ * failed_[f];
        const int viable = viable_[f];
        if (bestFace < 0 || viable < bestCount || (viable == bestCount && activity_[f] > activity_[bestFace]))
          bestFace = f, bestCount = viable;
      }
      if (OutOfTime()) return fail(false);
      if (!excludedMore || bestFace < 0 || bestCount <= 1) break;
    }
    if (bestFace >= 0 && bestCount > 0) {
      int viable = 0, failed = 0;
      if (Options(p, s, bestFace, &best, viable, failed)) {
        Adopt(best[0]);
        return true;
      }
    }
    bump_ *= kActivityGrowth;
    // Every face decided and still stuck, or a face with no option left: lost.
    if (bestFace < 0 || best.empty()) return fail(true);
    // What failed here fails below too.
    for (State& child : best)
      for (int i = 0; i < g_.n; ++i) child.excluded[i] |= s.excluded[i];
    if (best.size() == 1) {
      forced.push_back(s.hash);
      s = std::move(best[0]);
      best.clear();
      Adopt(s);
      continue;
    }
    std::stable_sort(best.begin(), best.end(), [](const State& x, const State& y) { return x.remaining < y.remaining; });
    for (State& child : best) {
      const size_t before = path_.size();
      Adopt(child);
      if (Dfs(std::move(child))) return true;
      path_.resize(before);
      if (aborted_ || restarted_) return fail(false);
    }
    return fail(true);
  }
}

// For every option at the root: its position and one round of tries there. An option whose round
// leaves a face without options cannot be taken at all; the partners the others' rounds rule out are
// kept, to be ruled out wherever that option's pair is fixed later.
void PairingSearch::LearnAtRoot() {
  Prober& p = scratch_;
  std::vector<int> undecided;
  for (int round = 0; round < kLearnRounds; ++round) {
    bool changed = false;
    for (int f = 0; f < g_.faces(); ++f) {
      Undecided(root_, f, undecided);
      if (undecided.size() < 4) continue;
      int a = undecided[0];
      for (int t : undecided)
        if (root_.tiles[t].free) {
          a = t;
          break;
        }
      for (int x : undecided) {
        if (x == a || !Possible(root_, a, x)) continue;
        int rest[2] = {-1, -1}, r = 0;
        if (undecided.size() == 4)
          for (int y : undecided)
            if (y != a && y != x) rest[r++] = y;
        State child = CopyOf(p, root_);
        SetPartners(child, a, x);
        const Outcome o = RemainderPairs(p, child, f) ? Propagate(p, child, f) : Outcome::Dead;
        bool dead = o == Outcome::Dead;
        if (o == Outcome::Open) {
          State below = CopyOf(p, child);
          ProbeFaces(below);
          dead = std::any_of(viable_.begin(), viable_.end(), [](int v) { return v == 0; });
          if (!dead) {
            // Measured against the root, so that what earlier rounds learnt (already ruled out in
            // `child`) stays in the list.
            std::vector<std::pair<int, int>> ruledOut;
            for (int i = 0; i < g_.n; ++i)
              for (uint64_t bits = below.excluded[i] & ~root_.excluded[i]; bits; bits &= bits - 1) {
                const int j = g_.FaceBegin(g_.face[i])[__builtin_ctzll(bits)];
                if (i < j) ruledOut.push_back({i, j});
              }
            auto& known = implied_[g_.PairKey(a, x)];
            changed = changed || known.size() != ruledOut.size();
            known = ruledOut;
            if (rest[0] >= 0) implied_[g_.PairKey(rest[0], rest[1])] = ruledOut;
          }
          p.spare.push_back(std::move(below));
        }
        p.spare.push_back(std::move(child));
        if (dead) {
          Exclude(root_, a, x);
          if (rest[0] >= 0) Exclude(root_, rest[0], rest[1]);
          changed = true;
        }
      }
    }
    if (!changed) break;
  }
}

Verdict PairingSearch::Run(uint64_t workLimit) {
  if (decided_) return verdict_;
  limit_ = workLimit;
  aborted_ = false;
  Prober& p = scratch_;
  if (attempt_ == 0) {
    // The root: every face's pairing must be possible at all, then whatever is forced.
    attempt_ = 1;
    for (int f = 0; f < g_.faces(); ++f)
      if (!RemainderPairs(p, root_, f)) return decided_ = true, verdict_ = Verdict::Unsolvable;
    const Outcome o = Propagate(p, root_, -1);
    Adopt(root_);
    rootPath_ = path_.size();
    if (o != Outcome::Open) return decided_ = true, verdict_ = o == Outcome::Cleared ? Verdict::Solvable : Verdict::Unsolvable;
  }
  for (;; ++attempt_) {
    if (!learnt_ && scratch_.work >= learnAfter_) {
      learnt_ = true;
      LearnAtRoot();
    }
    restartAt_ = choices_ + kRestartUnit * Luby(attempt_);
    restarted_ = false;
    path_.resize(rootPath_);
    if (Dfs(root_)) return decided_ = true, verdict_ = Verdict::Solvable;
    if (aborted_) {
      ++attempt_;
      return Verdict::Unknown;
    }
    if (!restarted_) return decided_ = true, verdict_ = Verdict::Unsolvable;
  }
}

}  // namespace solver_detail
