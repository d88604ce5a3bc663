/*
 * Turns a board into numbered tiles with blocker counts, reverse blocking lists and pairing
 * tables, then plays the relaxed game on them. BuildGraph fixes the tile numbers first, since
 * every later table is indexed by them, and derives the pairing masks from the finished pairing
 * tables. RelaxedGame::Clears follows the reverse lists: each tile that leaves lowers the counts
 * of those it blocked, and tiles that come free go onto a stack until nothing more can move.
 */
#include "game/rules/solver_graph.h"

#include <algorithm>

#include "game/rules/free_rule.h"
#include "game/rules/move_search.h"

namespace solver_detail {

// Advances the caller's state and returns a scrambled copy of it, so repeated calls on one
// variable give a stream of keys. The arithmetic wraps modulo 2^64.
uint64_t SplitMix(uint64_t& state) {
  uint64_t z = (state += 0x9E3779B97F4A7C15ull);
  z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
  z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
  return z ^ (z >> 31);
}

// Finds the smallest k with 2^k - 1 >= i; on equality the answer is 2^(k-1), otherwise i is
// reduced into the earlier part that the sequence repeats. For i = 5: k = 3, i becomes 2, then 1,
// and the result is 1. i must be at least 1, as 0 never reaches an equality.
uint64_t Luby(uint64_t i) {
  for (;;) {
    uint64_t k = 1;
    while ((uint64_t{1} << k) - 1 < i) ++k;
    if ((uint64_t{1} << k) - 1 == i) return uint64_t{1} << (k - 1);
    i -= (uint64_t{1} << (k - 1)) - 1;
  }
}

uint64_t TileGraph::PairKey(int a, int b) const {
  // Ordering the two tiles makes the key the same for (a, b) and (b, a). SplitMix advances only
  // the local s, so the key is repeatable.
  uint64_t s = key[std::min(a, b)] ^ (key[std::max(a, b)] << 1);
  return SplitMix(s);
}

TileGraph BuildGraph(const BoardModel& b) {
  TileGraph g;
  g.pos = b.Tiles();
  const int n = g.n = static_cast<int>(g.pos.size());
  std::vector<int> at(static_cast<size_t>(b.floors()) * b.width() * b.height(), -1);
  auto index = [&](GridPos p) { return (static_cast<size_t>(p.f) * b.width() + p.c) * b.height() + p.r; };
  for (int i = 0; i < n; ++i) at[index(g.pos[i])] = i;

  // Faces numbered in order of first appearance, their tiles listed together.
  std::vector<int> faceId(kFaceCount + 1, -1);
  std::vector<std::vector<int>> byFace;
  g.face.resize(n);
  g.slot.resize(n);
  for (int i = 0; i < n; ++i) {
    const int f = std::clamp(b.face(g.pos[i]), 0, kFaceCount);
    if (faceId[f] < 0) faceId[f] = static_cast<int>(byFace.size()), byFace.emplace_back();
    g.face[i] = faceId[f];
    g.slot[i] = static_cast<int>(byFace[faceId[f]].size());
    byFace[faceId[f]].push_back(i);
  }
  g.faceStart.push_back(0);
  for (const auto& tiles : byFace) {
    g.faceTiles.insert(g.faceTiles.end(), tiles.begin(), tiles.end());
    g.faceStart.push_back(static_cast<int>(g.faceTiles.size()));
  }

  std::vector<std::vector<int>> above(n), blocks(n);
  g.leftBlockers.assign(n, 0), g.rightBlockers.assign(n, 0), g.coverBlockers.assign(n, 0);
  for (int i = 0; i < n; ++i)
    ForEachBlockerOrigin(b.width(), b.height(), b.floors(), g.pos[i], [&](Blocker side, GridPos q) {
      const int j = at[index(q)];
      if (j < 0) return;
      // Count and reverse entry are written together, so each count reaches 0 exactly when its
      // last blocker leaves. Tile 5 blocked on its right is stored as 21: 21 >> 2 is 5 and 21 & 3
      // is 1.
      if (side == Blocker::Left) ++g.leftBlockers[i], blocks[j].push_back(i * 4 + 0);
      else if (side == Blocker::Right) ++g.rightBlockers[i], blocks[j].push_back(i * 4 + 1);
      else ++g.coverBlockers[i], blocks[j].push_back(i * 4 + 2), above[i].push_back(j);
    });
  g.blockedStart.push_back(0);
  for (const auto& list : blocks) {
    g.blocked.insert(g.blocked.end(), list.begin(), list.end());
    g.blockedStart.push_back(static_cast<int>(g.blocked.size()));
  }

  // Tiles lying on a tile, directly or through others, must leave before it: such two never pair.
  const size_t words = (static_cast<size_t>(n) + 63) / 64;
  std::vector<std::vector<uint64_t>> before(n, std::vector<uint64_t>(words, 0));
  std::vector<int> topDown(n);
  for (int i = 0; i < n; ++i) topDown[i] = i;
  std::stable_sort(topDown.begin(), topDown.end(), [&](int x, int y) { return g.pos[x].f > g.pos[y].f; });
  // Higher floors come first, so before[j] is already complete when it is merged into the tile
  // beneath it.
  for (int i : topDown)
    for (int j : above[i]) {
      before[i][j / 64] |= uint64_t{1} << (j % 64);
      for (size_t w = 0; w < words; ++w) before[i][w] |= before[j][w];
    }
  auto precedes = [&](int x, int y) { return (before[y][x / 64] >> (x % 64)) & 1; };
  g.waiting.assign(n, 0);
  for (int y = 0; y < n; ++y)
    for (size_t w = 0; w < words; ++w)
      for (uint64_t bits = before[y][w]; bits; bits &= bits - 1) ++g.waiting[w * 64 + static_cast<size_t>(__builtin_ctzll(bits))];
  g.pairable.resize(byFace.size());
  for (size_t f = 0; f < byFace.size(); ++f) {
    const auto& tiles = byFace[f];
    const size_t k = tiles.size();
    g.pairable[f].assign(k * k, 0);
    for (size_t x = 0; x < k; ++x)
      for (size_t y = 0; y < k; ++y) {
        const int a = tiles[x], c = tiles[y];
        g.pairable[f][x * k + y] = a != c && CanPair(g.pos[a], g.pos[c]) && !precedes(a, c) && !precedes(c, a);
      }
  }

  g.pairMask.assign(n, 0);
  g.wideFace.assign(byFace.size(), 0);
  for (size_t f = 0; f < byFace.size(); ++f) {
    const auto& tiles = byFace[f];
    g.wideFace[f] = tiles.size() > 64;
    for (size_t x = 0; x < tiles.size(); ++x)
      for (size_t y = 0; y < tiles.size() && y < 64; ++y)
        if (g.pairable[f][x * tiles.size() + y]) g.pairMask[tiles[x]] |= uint64_t{1} << y;
  }

  // A fixed seed gives tile i the same key in every build, whatever the board.
  uint64_t seed = 0x7E55E1A7Eull;
  g.key.resize(n);
  for (auto& k : g.key) k = SplitMix(seed);
  return g;
}

// Uses up the position in cells_: counts fall and tiles are marked gone, so the cells must be
// described anew before another call. `remaining` has to match the cells not marked gone, or the
// final comparison with 0 means nothing.
bool RelaxedGame::Clears(const TileGraph& g, int remaining) {
  const int n = g.n;
  Cell* cells = cells_.data();
  const int* blockedStart = g.blockedStart.data();
  const int* blocked = g.blocked.data();
  const int* face = g.face.data();
  const int* slot = g.slot.data();
  // Per face, by slot: the tiles that are free or gone (once so, always so), and the tiles waiting
  // for a partner. Tiles of a face too large for the masks never wait.
  ready_.assign(g.faces(), 0);
  waiting_.assign(g.faces(), 0);
  uint64_t* ready = ready_.data();
  uint64_t* waiting = waiting_.data();
  auto markReady = [ready, face, slot](int i) {
    if (slot[i] < 64) ready[face[i]] |= uint64_t{1} << slot[i];
  };
  // A tile goes on the queue when it is free at the start, when it comes free, and when a tile it
  // waits for leaves: at most twice, and once more per tile of its face.
  const size_t most = static_cast<size_t>(n) * 66;
  if (queue_.size() < most) queue_.resize(most);
  int* queue = queue_.data();
  size_t top = 0;
  for (int i = 0; i < n; ++i) {
    const bool free = Free(cells[i]);
    if (free || cells[i].gone) markReady(i);
    if (free) queue[top++] = i;
  }
  auto leave = [&](int i) __attribute__((always_inline)) {
    cells[i].gone = true;
    markReady(i);
    --remaining;
    // Only the count that drops can free a tile.
    for (const int *e = blocked + blockedStart[i], *end = blocked + blockedStart[i + 1]; e != end; ++e) {
      const int j = *e >> 2;
      Cell& c = cells[j];
      bool freed;
      switch (*e & 3) {
        // If the right side was already open, the tile was free before this drop and has been
        // queued, so only a closed right side makes it newly free. With left 1 and right 2, the
        // drop to left 0 frees it; with right 0 nothing changes.
        case 0: freed = --c.left == 0 && c.cover == 0 && c.right != 0; break;
        case 1: freed = --c.right == 0 && c.cover == 0 && c.left != 0; break;
        default: freed = --c.cover == 0 && (c.left == 0 || c.right == 0); break;
      }
      if (freed) {
        markReady(j);
        if (!c.gone) queue[top++] = j;
      }
    }
  };
  while (top > 0) {
    const int t = queue[--top];
    const Cell& c = cells[t];
    // A tile can be on the stack more than once; a copy popped after it has left is dropped here.
    if (!Free(c)) continue;
    if (c.partner != kUndecided) {
      // When the partner is still blocked, t is simply dropped: the partner is pushed once it
      // comes free and then finds t free.
      if (Free(cells[c.partner])) leave(t), leave(c.partner);
      continue;
    }
    const uint64_t partners = c.partners;
    if (partners == kAnyPartner) {
      leave(t);
      continue;
    }
    const int f = face[t];
    // Ready bits are never cleared during a run, so a partner that has already left still counts.
    if ((partners & ready[f]) == 0) {
      waiting[f] |= uint64_t{1} << slot[t];
      continue;
    }
    leave(t);
    // Tiles of the face that were waiting for a partner may go now.
    const int* tiles = g.FaceBegin(f);
    // Only waiting tiles that t may pair with are woken, and their waiting bits are cleared so
    // that each is pushed once for this wait.
    const uint64_t wake = partners & waiting[f];
    waiting[f] &= ~wake;
    for (uint64_t bits = wake; bits; bits &= bits - 1) queue[top++] = tiles[__builtin_ctzll(bits)];
  }
  return remaining == 0;
}

}  // namespace solver_detail
