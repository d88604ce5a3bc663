#pragma once
// Ways to build the next floor of a layout from the floor below. Each maps tiles by one fixed shift, so a
// floor without overlaps gives a floor without overlaps, and a mirror-symmetric floor a symmetric one.
#include <vector>

#include "tools/levelgen/shape.h"

namespace levelgen {

enum class Stack {
  kErode,    // directly on every tile whose four neighbours (left, right, up, down) are there
  kErodeX,   // directly on every tile with a left and a right neighbour
  kPyramid,  // half a tile in from each side, on every block of 2 x 2 tiles
  kBrick,    // half a tile to the right, on every two side-by-side tiles
  kSame,     // directly on every tile
  kHex,      // directly on every tile of a brick pattern whose six neighbours are there
};

Floor NextFloor(const Floor& below, Stack how);

// Builds floors on top of the shape's highest floor, one per entry, stopping at the first empty one.
void StackUp(Shape& shape, const std::vector<Stack>& plan);

}  // namespace levelgen
