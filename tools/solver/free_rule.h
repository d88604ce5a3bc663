#pragma once
// The game's free-tile rule as a graph over a board's tiles: which tiles close a tile's left side, its right
// side, and which lie on it. A tile is free when nothing lies on it and its left or its right side is open.
#include <vector>

#include "tools/solver/board.h"

namespace solver {

struct BlockGraph {
  // Indexes into Board::tiles.
  std::vector<std::vector<int>> left;   // tiles at (f, c - 2, r - 1 .. r + 1)
  std::vector<std::vector<int>> right;  // tiles at (f, c + 2, r - 1 .. r + 1)
  std::vector<std::vector<int>> above;  // tiles at (f + 1, c - 1 .. c + 1, r - 1 .. r + 1)
  std::vector<char> left_edge;          // c < 2: the left side is open whatever lies there
  std::vector<char> right_edge;         // c >= width - 3: the right side is open
};

BlockGraph BuildBlockGraph(const Board& board);

// Free with the tiles whose present[i] is true still on the board.
bool IsFree(const BlockGraph& graph, const std::vector<char>& present, int tile);

// Indexes of the tiles free on the full board, in the board's order.
std::vector<int> FreeTiles(const Board& board);

}  // namespace solver
