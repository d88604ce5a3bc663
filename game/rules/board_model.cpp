/*
 * Stores the board in three flat arrays of equal length, where one index reaches a cell's state,
 * its face and its free mark. Place and Remove change them together.
 */
#include "game/rules/board_model.h"

// A negative size becomes 0, which leaves the arrays empty and InGrid false everywhere.
BoardModel::BoardModel(int width, int height, int floors)
    : width_(width > 0 ? width : 0), height_(height > 0 ? height : 0), floors_(floors > 0 ? floors : 0) {
  const size_t n = static_cast<size_t>(floors_) * width_ * height_;
  cells_.assign(n, kEmptyCell);
  faces_.assign(n, 0);
  moveable_.assign(n, 0);
}

BoardModel BoardModel::FromLayout(const BoardLayout& layout) {
  BoardModel b(layout.width, layout.height, layout.floors);
  for (const GridPos& p : layout.positions) b.Place(p);
  return b;
}

// Does not check the range. The free mark is cleared, so it has to be worked out again after a
// tile is laid.
void BoardModel::Place(GridPos p, int face) {
  cell(p) = kTileCell;
  set_face(p, face);
  set_moveable(p, false);
}

void BoardModel::Remove(GridPos p) {
  cell(p) = kEmptyCell;
  set_moveable(p, false);
}

// Cells marked kDealtCell are listed too, since only empty ones are skipped.
std::vector<GridPos> BoardModel::Tiles() const {
  std::vector<GridPos> tiles;
  for (int f = 0; f < floors_; ++f)
    for (int c = 0; c < width_; ++c)
      for (int r = 0; r < height_; ++r)
        if (cell(f, c, r) != kEmptyCell) tiles.push_back({f, c, r});
  return tiles;
}

int BoardModel::TileCount() const {
  int n = 0;
  for (int v : cells_) n += v != kEmptyCell;
  return n;
}
