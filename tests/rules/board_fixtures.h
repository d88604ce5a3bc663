#pragma once
// Small boards for the rule tests, written as tiles at grid origins.
#include <vector>

#include "game/rules/board_model.h"
#include "game/rules/classic_layouts.h"

struct TileAt {
  int f, c, r, face = 0;
};

inline BoardModel MakeBoard(int width, int height, int floors, const std::vector<TileAt>& tiles) {
  BoardModel b(width, height, floors);
  for (const TileAt& t : tiles) b.Place({t.f, t.c, t.r}, t.face);
  return b;
}

// 144 tiles: a 12 × 8 ground, 6 × 6 on it, 3 × 4 on that, each floor shifted half a tile.
inline BoardModel Stack144() {
  BoardModel b(26, 18, 3);
  auto rect = [&](int f, int columns, int rows, int c0, int r0) {
    for (int i = 0; i < columns; ++i)
      for (int j = 0; j < rows; ++j) b.Place({f, c0 + 2 * i, r0 + 2 * j});
  };
  rect(0, 12, 8, 0, 1);
  rect(1, 6, 6, 7, 4);
  rect(2, 3, 4, 10, 6);
  return b;
}
