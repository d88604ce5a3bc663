/*
 * Finds the tiles that can be taken, using a precomputed list of possible blockers for each tile.
 * BuildBlockGraph looks the neighbours up once by origin; IsFree then only tests those lists
 * against the present flags, so a caller can take tiles off by clearing flags without building the
 * graph again.
 */
#include "tools/solver/free_rule.h"

#include <cstdint>
#include <unordered_map>

namespace solver {

namespace {

struct Cell {
  int f, c, r;
  bool operator==(const Cell&) const = default;
};

struct CellHash {
  size_t operator()(const Cell& k) const {
    // The cast to uint32_t gives negative coordinates a defined value; lookups at the border
    // produce them, such as c - 2 at c = 0.
    uint64_t h = uint64_t(uint32_t(k.f)) * 0x9E3779B97F4A7C15ull;
    h ^= uint64_t(uint32_t(k.c)) * 0xC2B2AE3D27D4EB4Full + (h << 6) + (h >> 2);
    h ^= uint64_t(uint32_t(k.r)) * 0x165667B19E3779F9ull + (h << 6) + (h >> 2);
    return size_t(h);
  }
};

}  // namespace

BlockGraph BuildBlockGraph(const Board& board) {
  const size_t n = board.tiles.size();
  std::unordered_map<Cell, int, CellHash> at;
  at.reserve(n * 2);
  for (size_t i = 0; i < n; ++i) {
    const Tile& t = board.tiles[i];
    // emplace keeps the first index if two tiles share an origin.
    at.emplace(Cell{t.f, t.c, t.r}, int(i));
  }
  auto find = [&](int f, int c, int r) {
    auto it = at.find(Cell{f, c, r});
    return it == at.end() ? -1 : it->second;
  };

  BlockGraph g;
  g.left.resize(n);
  g.right.resize(n);
  g.above.resize(n);
  g.left_edge.resize(n);
  g.right_edge.resize(n);
  for (size_t i = 0; i < n; ++i) {
    const Tile& t = board.tiles[i];
    g.left_edge[i] = t.c < 2;
    // With a width of 10, origins run from 0 to 8. A right neighbour of column 7 would start at 9,
    // so columns 7 and 8 count as the edge.
    g.right_edge[i] = t.c >= board.width - 3;
    for (int dr = -1; dr <= 1; ++dr) {
      if (int j = find(t.f, t.c - 2, t.r + dr); j >= 0) g.left[i].push_back(j);
      if (int j = find(t.f, t.c + 2, t.r + dr); j >= 0) g.right[i].push_back(j);
    }
    // Nothing lies on the highest floor, and only the floor directly above counts.
    if (t.f + 1 < board.floors) {
      for (int dc = -1; dc <= 1; ++dc) {
        for (int dr = -1; dr <= 1; ++dr) {
          if (int j = find(t.f + 1, t.c + dc, t.r + dr); j >= 0) g.above[i].push_back(j);
        }
      }
    }
  }
  return g;
}

// present needs one entry per tile of the board, and tile must be a valid index; neither is
// checked.
bool IsFree(const BlockGraph& graph, const std::vector<char>& present, int tile) {
  if (!present[tile]) return false;
  auto any_present = [&](const std::vector<int>& tiles) {
    for (int j : tiles) {
      if (present[j]) return true;
    }
    return false;
  };
  if (any_present(graph.above[tile])) return false;
  const bool left_open = graph.left_edge[tile] || !any_present(graph.left[tile]);
  const bool right_open = graph.right_edge[tile] || !any_present(graph.right[tile]);
  return left_open || right_open;
}

std::vector<int> FreeTiles(const Board& board) {
  const BlockGraph graph = BuildBlockGraph(board);
  const std::vector<char> present(board.tiles.size(), 1);
  std::vector<int> free;
  for (size_t i = 0; i < board.tiles.size(); ++i) {
    if (IsFree(graph, present, int(i))) free.push_back(int(i));
  }
  return free;
}

}  // namespace solver
