/*
 * Derives each new floor from the one below by asking which neighbours a tile has at exact
 * offsets. A neighbour shifted by a single step does not count, except in kHex, which expects the
 * rows above and below to be shifted that way.
 */
#include "tools/levelgen/stacking.h"

namespace levelgen {

Floor NextFloor(const Floor& below, Stack how) {
  Floor next;
  auto has = [&](int x, int y) { return below.count({x, y}) > 0; };
  for (const auto& [x, y] : below) {
    switch (how) {
      case Stack::kErode:
        if (has(x - 2, y) && has(x + 2, y) && has(x, y - 2) && has(x, y + 2)) next.insert({x, y});
        break;
      case Stack::kErodeX:
        if (has(x - 2, y) && has(x + 2, y)) next.insert({x, y});
        break;
      case Stack::kPyramid:
        if (has(x + 2, y) && has(x, y + 2) && has(x + 2, y + 2)) next.insert({x + 1, y + 1});
        break;
      // Tiles at x = 0, 2 and 4 of one row give tiles at 1 and 3.
      case Stack::kBrick:
        if (has(x + 2, y)) next.insert({x + 1, y});
        break;
      case Stack::kHex:
        if (has(x - 2, y) && has(x + 2, y) && has(x - 1, y - 2) && has(x + 1, y - 2) && has(x - 1, y + 2) &&
            has(x + 1, y + 2)) {
          next.insert({x, y});
        }
        break;
      case Stack::kSame:
        next.insert({x, y});
        break;
    }
  }
  return next;
}

void StackUp(Shape& shape, const std::vector<Stack>& plan) {
  for (Stack how : plan) {
    if (shape.Floors() == 0) return;
    // A copy of its own, so AddFloor can grow the floor list while reading it.
    const Floor next = NextFloor(shape.At(shape.Floors() - 1), how);
    if (next.empty()) return;
    shape.AddFloor(next);
  }
}

}  // namespace levelgen
