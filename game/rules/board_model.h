#pragma once
// The board as the rules see it: a grid of tile origins by floor, column and row, each tile's face
// and whether it has been found free. The game screen keeps one and mirrors it into its tile
// objects; the dealer, the move search and the solver work on it directly.
#include <cstddef>
#include <vector>

#include "game/rules/board_layout.h"

// Faces 0 to 41: the pictures of a tile style.
inline constexpr int kFaceCount = 42;

// Cell values of the grid.
inline constexpr int kEmptyCell = 0;
inline constexpr int kTileCell = 1;
// A tile the dealer has already given a face: it counts as gone while the dealer runs.
inline constexpr int kDealtCell = 2;

class BoardModel {
 public:
  BoardModel() = default;
  BoardModel(int width, int height, int floors);
  // The tiles a layout document places, all with face 0.
  static BoardModel FromLayout(const BoardLayout& layout);

  int width() const { return width_; }
  int height() const { return height_; }
  int floors() const { return floors_; }

  bool InGrid(int f, int c, int r) const {
    return f >= 0 && f < floors_ && c >= 0 && c < width_ && r >= 0 && r < height_;
  }
  bool InGrid(GridPos p) const { return InGrid(p.f, p.c, p.r); }

  // The cell at an origin inside the grid.
  int& cell(int f, int c, int r) { return cells_[Index(f, c, r)]; }
  int cell(int f, int c, int r) const { return cells_[Index(f, c, r)]; }
  int& cell(GridPos p) { return cell(p.f, p.c, p.r); }
  int cell(GridPos p) const { return cell(p.f, p.c, p.r); }
  // The cell anywhere: 0 outside the grid.
  int CellAt(int f, int c, int r) const { return InGrid(f, c, r) ? cell(f, c, r) : kEmptyCell; }
  bool HoldsTile(GridPos p) const { return InGrid(p) && cell(p) != kEmptyCell; }

  int face(GridPos p) const { return faces_[Index(p.f, p.c, p.r)]; }
  void set_face(GridPos p, int face) { faces_[Index(p.f, p.c, p.r)] = face; }
  bool moveable(GridPos p) const { return moveable_[Index(p.f, p.c, p.r)] != 0; }
  void set_moveable(GridPos p, bool free) { moveable_[Index(p.f, p.c, p.r)] = free ? 1 : 0; }

  // Lays a tile at an origin inside the grid.
  void Place(GridPos p, int face = 0);
  // Takes a matched tile off the board.
  void Remove(GridPos p);

  // Origins holding a tile, floor by floor from 0, then columns from 0, then rows from 0.
  std::vector<GridPos> Tiles() const;
  int TileCount() const;

 private:
  size_t Index(int f, int c, int r) const { return (static_cast<size_t>(f) * width_ + c) * height_ + r; }

  int width_ = 0, height_ = 0, floors_ = 0;
  std::vector<int> cells_;
  std::vector<int> faces_;
  std::vector<unsigned char> moveable_;
};

// Every origin a tile can have, in the order the board's own passes use: floors from 0 up, columns
// from 0 to width − 2, rows from 1 to height − 1.
template <class Visit>
void ForEachOrigin(const BoardModel& b, Visit&& visit) {
  for (int f = 0; f < b.floors(); ++f)
    for (int c = 0; c <= b.width() - 2; ++c)
      for (int r = 1; r <= b.height() - 1; ++r) visit(GridPos{f, c, r});
}
