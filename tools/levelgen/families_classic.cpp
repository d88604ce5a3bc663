// The traditional 144-tile boards, in a form that fits each screen.
#include "tools/levelgen/draw.h"
#include "tools/levelgen/families.h"

namespace levelgen {

namespace {

// Rows of the given widths, centred, one tile apart.
Floor CentredRows(const std::vector<int>& widths, int first_row) {
  Floor floor;
  for (size_t j = 0; j < widths.size(); ++j) {
    for (int i = 0; i < widths[j]; ++i) floor.insert({2 * i - widths[j], 2 * (first_row + int(j))});
  }
  return floor;
}

// The turtle: a 12-wide body with its head and tail, a 6 x 6, 4 x 4 and 2 x 2 stack and one tile on top.
Shape Turtle() {
  Shape s;
  Floor ground;
  const int widths[8] = {12, 8, 10, 12, 12, 10, 8, 12};
  for (int j = 0; j < 8; ++j) {
    const int first = (14 - widths[j]) / 2;  // body columns 1..12 of 0..13
    for (int i = 0; i < widths[j]; ++i) ground.insert({2 * (first + i), 2 * j});
  }
  // Head on the left, tail of two on the right, half a row down so they sit between rows 3 and 4.
  ground.insert({0, 7});
  ground.insert({26, 7});
  ground.insert({28, 7});
  // The head closes the left sides of the two middle rows, the tail their right sides.
  s.AddFloor(ground);
  for (int size = 6, f = 1; size >= 2; size -= 2, ++f) {
    Floor floor;
    const int first = (14 - size) / 2;
    const int top = (8 - size) / 2;
    for (int i = 0; i < size; ++i) {
      for (int j = 0; j < size; ++j) floor.insert({2 * (first + i), 2 * (top + j)});
    }
    s.AddFloor(floor);
  }
  s.AddFloor({{13, 7}});
  return s;
}

// The turtle stood up for a tall screen: a ten-wide body, 6 x 6, 4 x 4 and 2 x 2 on it.
Shape TallTurtle() {
  Shape s;
  s.AddFloor(CentredRows({8, 6, 10, 10, 10, 10, 10, 10, 6, 8}, 0));
  s.AddFloor(CentredRows({6, 6, 6, 6, 6, 6}, 2));
  s.AddFloor(CentredRows({4, 4, 4, 4}, 3));
  s.AddFloor(CentredRows({2, 2}, 4));
  return s;
}

// A wide fortress of 144: an 8-row body with four corner towers and a central stack.
Shape Fortress144() {
  Shape s;
  s.AddFloor(CentredRows({14, 14, 10, 10, 10, 10, 14, 14}, 0));     // 96
  Floor towers;
  for (int x : {-14, -12, 10, 12}) {
    for (int y : {0, 2, 12, 14}) towers.insert({x, y});
  }
  s.AddFloor(Union(towers, CentredRows({4, 4, 4, 4}, 2)));          // 16 + 16
  s.AddFloor(CentredRows({4, 4, 4, 4}, 2));                          // 16
  return s;
}

}  // namespace

void AddClassicFamilies(const Canvas& canvas, std::vector<Candidate>& out) {
  if (canvas.portrait) {
    out.push_back({"classic", "tall turtle", "classic", TallTurtle()});
  } else {
    out.push_back({"classic", "turtle", "classic", Turtle()});
    out.push_back({"classic", "fortress", "classic", Fortress144()});
  }
}

}  // namespace levelgen
