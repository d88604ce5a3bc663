#pragma once
// A dealt board as the game holds it: tiles at grid origins (floor, column, row) with a face each.
// A tile at column c, row r covers columns c, c + 1 and rows r - 1, r.
#include <string>
#include <vector>

namespace solver {

inline constexpr int kFaceCount = 42;

struct Tile {
  int f = 0;
  int c = 0;
  int r = 0;
  int face = 0;
};

struct Board {
  int width = 0;   // grid columns (_X_tiles)
  int height = 0;  // grid rows (_Y_tiles)
  int floors = 0;  // _Floors
  std::vector<Tile> tiles;
};

// Everything that keeps the game from holding this board: origins outside the grid (columns 0 to width - 2,
// rows 1 to height - 1, floors 0 to floors - 1), two tiles on one origin, faces outside 0 to 41.
// Empty when the board is sound.
std::vector<std::string> CheckBoard(const Board& board);

}  // namespace solver
