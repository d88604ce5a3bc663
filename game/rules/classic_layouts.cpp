/*
 * Builds a fixed board by centring each ground row and each upper square on a field 14 tiles wide
 * and 8 deep, two grid cells to a tile.
 */
#include "game/rules/classic_layouts.h"

BoardModel TurtleLayout() {
  BoardModel b(30, 17, 5);
  const int widths[8] = {12, 8, 10, 12, 12, 10, 8, 12};
  for (int j = 0; j < 8; ++j) {
    // A row of 8 starts at tile 3, so its columns run from 6 to 20.
    const int first = (14 - widths[j]) / 2;
    for (int i = 0; i < widths[j]; ++i) b.Place({0, 2 * (first + i), 2 * j + 2});
  }
  for (int c : {0, 26, 28}) b.Place({0, c, 9});  // head and tail, between rows 3 and 4
  for (int size = 6, f = 1; size >= 2; size -= 2, ++f) {
    const int first = (14 - size) / 2, top = (8 - size) / 2;
    for (int i = 0; i < size; ++i)
      for (int j = 0; j < size; ++j) b.Place({f, 2 * (first + i), 2 * (top + j) + 2});
  }
  b.Place({4, 13, 9});
  return b;
}
