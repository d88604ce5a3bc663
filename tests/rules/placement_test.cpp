// The editor's placement tests on grids of tile origins: what carries a tile, what overlaps, what can
// be picked up, which floor a touch points at, and where created and dropped tiles end up.
#include "game/rules/placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Origins = std::vector<GridPos>;

// An 18 × 14 grid (a 320 × 500 canvas) holding these tiles.
BoardModel Grid(const Origins& tiles, int rows = 14) {
  // The argument order is columns, rows, floors, while every GridPos in this file reads floor, x,
  // y.
  BoardModel g(kEditorColumns, rows, kEditorFloors);
  // Each entry marks only a tile's origin. The tile itself covers two by two cells, from (x, y) to
  // (x + 1, y + 1), as the overlap cases below show.
  for (auto [f, x, y] : tiles) SetOrigin(g, f, x, y, true);
  return g;
}

// A tower of tiles at one origin, floors 0 .. n − 1.
Origins Tower(int x, int y, int n) {
  Origins t;
  for (int f = 0; f < n; ++f) t.push_back({f, x, y});
  return t;
}

struct SupportCase {
  std::string what;
  Origins below;  // tiles of floor 0
  int x, y;       // origin asked for on floor 1
  bool carried;
};

// A tile asked for at (5, 4) needs all four of its cells, (5, 4), (6, 4), (5, 5) and (6, 5),
// covered by tiles of the floor below, no matter how many tiles share the work. With three corners
// of four, (4, 3), (6, 3) and (4, 5) cover the first three cells but leave (6, 5) in the air, so
// the answer is no.
TEST(PlacementTest, WhatCarriesATileOnTheFloorAbove) {
  const SupportCase cases[] = {
      {"on one tile", {{0, 5, 4}}, 5, 4, true},
      {"bridging two side by side", {{0, 4, 4}, {0, 6, 4}}, 5, 4, true},
      {"bridging two one above the other", {{0, 5, 3}, {0, 5, 5}}, 5, 4, true},
      {"two below, one above", {{0, 4, 3}, {0, 6, 3}, {0, 5, 5}}, 5, 4, true},
      {"one below, two above", {{0, 5, 3}, {0, 4, 5}, {0, 6, 5}}, 5, 4, true},
      {"two left, one right", {{0, 4, 3}, {0, 4, 5}, {0, 6, 4}}, 5, 4, true},
      {"one left, two right", {{0, 4, 4}, {0, 6, 3}, {0, 6, 5}}, 5, 4, true},
      {"on four", {{0, 4, 3}, {0, 6, 3}, {0, 4, 5}, {0, 6, 5}}, 5, 4, true},
      {"half of a bridge", {{0, 4, 4}}, 5, 4, false},
      {"three corners of four", {{0, 4, 3}, {0, 6, 3}, {0, 4, 5}}, 5, 4, false},
      {"a tile one step aside", {{0, 6, 4}}, 5, 4, false},
      {"nothing below", {}, 5, 4, false},
      {"a bridge needing column -1", {{0, 1, 4}}, 0, 4, false},
      {"the last column is no origin", {{0, 16, 4}}, 17, 4, false},
      {"the last row is no origin", {{0, 5, 12}}, 5, 13, false},
  };
  for (const auto& c : cases) {
    // CanLayOneFloorAboveHere takes the floor that carries, Placeable the floor the tile goes to,
    // hence 0 and 1 for the same question. Floor 1 is empty in every case, so only the support
    // below can decide and both must agree.
    BoardModel g = Grid(c.below);
    EXPECT_EQ(CanLayOneFloorAboveHere(g, 0, c.x, c.y), c.carried) << c.what;
    EXPECT_EQ(Placeable(g, 1, c.x, c.y), c.carried) << c.what;
  }
  EXPECT_TRUE(CanLayOneFloorAboveHere(Grid({}), -1, 5, 4)) << "the table carries floor 0";
  EXPECT_FALSE(CanLayOneFloorAboveHere(Grid({}), kEditorFloors, 5, 4)) << "no floor above the grid";
}

TEST(PlacementTest, TilesOfOneFloorNeverOverlap) {
  BoardModel g = Grid({{0, 5, 4}});
  // All nine origins at most one step away share a cell with the tile at (5, 4), the origin itself
  // included.
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy) EXPECT_FALSE(LayPossibleHereOnThisFloor(g, 0, 5 + dx, 4 + dy)) << dx << "," << dy;
  // Two steps along either axis are enough to clear a tile two cells wide and high, even if the
  // other coordinate is the same.
  for (auto [x, y] : {std::pair{7, 4}, {3, 4}, {5, 6}, {5, 2}, {7, 6}, {3, 2}}) EXPECT_TRUE(LayPossibleHereOnThisFloor(g, 0, x, y));
  EXPECT_TRUE(LayPossibleHereOnThisFloor(g, 1, 5, 4)) << "another floor";
  // The whole tile must lie inside the grid.
  EXPECT_TRUE(LayPossibleHereOnThisFloor(g, 0, 16, 12));
  // Columns run 0 to 17, so an origin at 17 would need column 18. In the same way row 13 would
  // need row 14 on this grid of 14 rows.
  EXPECT_FALSE(LayPossibleHereOnThisFloor(g, 0, 17, 4));
  EXPECT_FALSE(LayPossibleHereOnThisFloor(g, 0, 5, 13));
  EXPECT_FALSE(LayPossibleHereOnThisFloor(g, 0, -1, 4));
  EXPECT_FALSE(LayPossibleHereOnThisFloor(g, kEditorFloors, 5, 8));
}

TEST(PlacementTest, ATileThatCarriesAnotherCannotBePickedUp) {
  // The tile at (5, 4) on floor 1 rests half on each of the first two tiles, so both are held down
  // though neither has a tile at its own origin above it. The tile at (10, 4) carries nothing.
  BoardModel g = Grid({{0, 4, 4}, {0, 6, 4}, {1, 5, 4}, {0, 10, 4}});
  EXPECT_FALSE(CanSelectThisTile(g, 0, 4, 4)) << "half of the bridge";
  EXPECT_FALSE(CanSelectThisTile(g, 0, 6, 4));
  EXPECT_TRUE(CanSelectThisTile(g, 1, 5, 4));
  EXPECT_TRUE(CanSelectThisTile(g, 0, 10, 4));
  BoardModel tower = Grid(Tower(5, 4, kEditorFloors));
  EXPECT_TRUE(CanSelectThisTile(tower, 9, 5, 4)) << "the top floor always can";
  EXPECT_FALSE(CanSelectThisTile(tower, 8, 5, 4));
}

// Over a bridge the answer is floor 1 although floor 0 has no tile with its origin at (5, 4): what
// counts is whether the floor carries a tile there. Over a full tower the answer stays at floor 9,
// which is already taken, so a caller can't read the result as a free place.
TEST(PlacementTest, ATouchPointsAtTheLowestFloorThatCarriesNothingThere) {
  EXPECT_EQ(HoverFloor(Grid({}), 5, 4), 0);
  EXPECT_EQ(HoverFloor(Grid(Tower(5, 4, 3)), 5, 4), 3);
  EXPECT_EQ(HoverFloor(Grid({{0, 4, 4}, {0, 6, 4}}), 5, 4), 1) << "over a bridge";
  EXPECT_EQ(HoverFloor(Grid(Tower(5, 4, kEditorFloors)), 5, 4), 9) << "never above the top floor";
}

struct CreateCase {
  std::string what;
  Origins tiles;
  GridPos target;
  // Empty when no place is found and no tile may be laid.
  std::optional<GridPos> placed;
};

// The target is tried first, then its neighbours one step away: left, right, then the one below,
// where y is one less because rows count upwards. With a tile at (6, 5), the target (6, 4), left
// (5, 4) and right (7, 4) all touch row 5, and (6, 3) is the first that fits. If a floor offers
// nothing, the search goes on one floor up.
TEST(PlacementTest, ADoubleTapLaysTheTileOnTheTargetOrTheFirstFreeNeighbour) {
  const CreateCase cases[] = {
      {"an empty board", {}, {0, 5, 4}, GridPos{0, 5, 4}},
      {"left neighbour taken, right one free", {{0, 5, 4}}, {0, 6, 4}, GridPos{0, 7, 4}},
      {"left one first", {{0, 7, 4}}, {0, 6, 4}, GridPos{0, 5, 4}},
      {"left and right overlap, the one below is next", {{0, 6, 5}}, {0, 6, 4}, GridPos{0, 6, 3}},
      {"a bridge", {{0, 4, 4}, {0, 6, 4}}, {1, 5, 4}, GridPos{1, 5, 4}},
      // Floor 0 is full around (5, 4); on floor 1 the target itself is not tried again.
      {"one floor up, on a neighbour", {{0, 4, 4}, {0, 6, 4}}, {0, 5, 4}, GridPos{1, 4, 4}},
      {"on a tile of floor 9", Tower(5, 4, kEditorFloors), {10, 5, 4}, std::nullopt},
      {"nothing free up to floor 9", Tower(5, 4, kEditorFloors), {9, 5, 4}, std::nullopt},
      {"outside the grid, nothing near", {}, {0, 40, 4}, std::nullopt},
  };
  for (const auto& c : cases) {
    auto placed = PlaceForNewTile(Grid(c.tiles), c.target);
    // ASSERT leaves the test at a mismatch, so c.placed is sure to hold a value when it is
    // dereferenced below.
    ASSERT_EQ(placed.has_value(), c.placed.has_value()) << c.what;
    if (placed) {
      EXPECT_EQ(*placed, *c.placed) << c.what;
    }
  }
}

// Clamping brings x into 0 to 16 and y into 0 to 12, the origins whose whole tile fits: (25, 4)
// becomes (16, 4). A drop at (21, 5) becomes (16, 5), whose tile would share cell (16, 6) with the
// one at (15, 6). It is refused, not moved to a neighbour.
TEST(PlacementTest, ATileReleasedOutsideTheGridIsClampedOntoTheLowestFreeFloor) {
  struct DropCase {
    std::string what;
    Origins tiles;
    int x, y;
    std::optional<GridPos> placed;
  };
  const DropCase cases[] = {
      {"past the right edge", {}, 25, 4, GridPos{0, 16, 4}},
      {"below the grid, left of it", {}, -3, -7, GridPos{0, 0, 0}},
      {"above the top row", {}, 5, 30, GridPos{0, 5, 12}},
      {"on the tile already there", {{0, 16, 4}}, 20, 4, GridPos{1, 16, 4}},
      // The clamped origin is free on floor 0 but its tile would overlap the one at (15, 6).
      {"overlapping a neighbour: refused", {{0, 15, 6}}, 21, 5, std::nullopt},
      {"taken on every floor", Tower(16, 4, kEditorFloors), 18, 4, std::nullopt},
  };
  for (const auto& c : cases) {
    auto placed = PlaceForDropOutside(Grid(c.tiles), c.x, c.y);
    ASSERT_EQ(placed.has_value(), c.placed.has_value()) << c.what;
    if (placed) {
      EXPECT_EQ(*placed, *c.placed) << c.what;
    }
  }
}

TEST(PlacementTest, RoundingAndTheGridShape) {
  // Halves go to the even neighbour: 2.5 gives 2 but 3.5 gives 4, and 0.5 gives 0. The values just
  // beside a half show that everything else goes to the nearest number.
  const std::pair<double, int> rounding[] = {{2.5, 2}, {3.5, 4}, {-2.5, -2}, {2.49, 2}, {2.51, 3}, {-0.6, -1}, {0.5, 0}};
  for (auto [v, want] : rounding) EXPECT_EQ(RoundHalfEven(v), want) << v;
  EXPECT_EQ(EditorRowsForCanvas(320, 500), 14) << "15.9 rounded down to even";
  // 281.25 is 500 × 360 / 640, the width that gives a canvas 500 high the shape of that screen.
  EXPECT_EQ(EditorRowsForCanvas(281.25f, 500), 18) << "a 360 × 640 screen";
  EXPECT_EQ(EditorRowsForCanvas(888, 500), 10) << "landscape: never fewer than ten";
  EXPECT_EQ(EditorRowsForCanvas(320, 50), 10);
}

}  // namespace
