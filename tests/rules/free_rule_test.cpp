// The free-tile rule, its test of one tile, and the two sweeps.
#include "game/rules/free_rule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixtures.h"

namespace {

// Tile 0 of each board is the one tested.
struct FreeCase {
  const char* name;
  BoardModel board;
  GridPos tested;
  bool free;
};

TEST(FreeRule, SidesEdgesAndTheFloorAbove) {
  const std::vector<FreeCase> cases = {
      {"columns 0 and 1 are open on the left", MakeBoard(12, 4, 1, {{0, 1, 2}, {0, 3, 2}}), {0, 1, 2}, true},
      {"column X − 3 is open on the right", MakeBoard(12, 4, 1, {{0, 9, 2}, {0, 7, 2}}), {0, 9, 2}, true},
      {"one open side is enough", MakeBoard(12, 4, 1, {{0, 4, 2}, {0, 2, 2}}), {0, 4, 2}, true},
      {"neighbours half a row off on each side block", MakeBoard(12, 6, 1, {{0, 4, 2}, {0, 2, 3}, {0, 6, 1}}), {0, 4, 2}, false},
      {"a neighbour two rows off does not block", MakeBoard(12, 6, 1, {{0, 4, 2}, {0, 2, 4}, {0, 6, 2}}), {0, 4, 2}, true},
      {"a gap of one column leaves the side open", MakeBoard(12, 4, 1, {{0, 4, 2}, {0, 1, 2}, {0, 6, 2}}), {0, 4, 2}, true},
      {"a quarter overlap on the floor above covers", MakeBoard(12, 6, 2, {{0, 4, 2}, {1, 5, 3}}), {0, 4, 2}, false},
      {"two floors up does not cover", MakeBoard(12, 4, 3, {{0, 4, 2}, {2, 4, 2}}), {0, 4, 2}, true},
      {"nothing lies on the top floor", MakeBoard(12, 4, 2, {{1, 4, 2}, {1, 2, 2}, {1, 6, 2}}), {1, 4, 2}, false},
  };
  for (const FreeCase& c : cases) EXPECT_EQ(IsFree(c.board, c.tested), c.free) << c.name;
}

TEST(FreeRule, ATileTheDealerHasDealtCountsAsGone) {
  BoardModel b = MakeBoard(12, 4, 2, {{0, 4, 2}, {0, 2, 2}, {0, 6, 2}, {1, 4, 2}});
  EXPECT_FALSE(IsFree(b, {0, 4, 2}));
  b.cell(1, 4, 2) = kDealtCell;
  b.cell(0, 2, 2) = kDealtCell;
  EXPECT_TRUE(IsFree(b, {0, 4, 2}));
}

TEST(TestTile, AnswersNewlyFreeOnceAndSkipsWhatItCannotTest) {
  BoardModel b = MakeBoard(10, 6, 1, {{0, 0, 2}, {0, 2, 2}, {0, 4, 2}});
  EXPECT_EQ(TestTile(b, {0, 2, 2}), FreeTest::Blocked);
  EXPECT_FALSE(b.moveable({0, 2, 2}));
  EXPECT_EQ(TestTile(b, {0, 0, 2}), FreeTest::Free);
  EXPECT_TRUE(b.moveable({0, 0, 2}));
  // Already free: not tested again, flag kept.
  EXPECT_EQ(TestTile(b, {0, 0, 2}), FreeTest::Skipped);
  EXPECT_TRUE(b.moveable({0, 0, 2}));
  // An empty cell, and positions outside the origin range (column X − 1, row 0, floors beyond).
  for (GridPos p : {GridPos{0, 6, 2}, GridPos{0, 9, 2}, GridPos{0, 2, 0}, GridPos{1, 2, 2}, GridPos{-1, 2, 2}})
    EXPECT_EQ(TestTile(b, p), FreeTest::Skipped) << p.f << "," << p.c << "," << p.r;
}

TEST(Sweeps, TheLocalSweepTestsOnlyWhatTheRemovedTileCouldHaveBlocked) {
  // A row of three on the ground, a tile on the middle one, and one far away.
  BoardModel b = MakeBoard(16, 6, 2, {{0, 0, 2}, {0, 2, 2}, {0, 4, 2}, {1, 2, 2}, {0, 12, 2}});
  std::vector<std::pair<GridPos, bool>> tested;
  SweepBoard(b, [&](GridPos p, bool free) { tested.push_back({p, free}); });
  EXPECT_EQ(tested.size(), 5u);
  EXPECT_EQ(FreeTiles(b), (std::vector<GridPos>{{0, 0, 2}, {0, 4, 2}, {0, 12, 2}, {1, 2, 2}}));
  for (const GridPos& p : b.Tiles()) EXPECT_EQ(b.moveable(p), IsFree(b, p));

  // The middle ground tile frees once the tile above it is gone: the sweep finds it, and leaves
  // the far tile alone.
  b.Remove({1, 2, 2});
  tested.clear();
  SweepAround(b, {1, 2, 2}, [&](GridPos p, bool free) { tested.push_back({p, free}); });
  ASSERT_EQ(tested.size(), 1u);
  EXPECT_EQ(tested[0].first, (GridPos{0, 2, 2}));
  EXPECT_FALSE(tested[0].second);  // still closed on both sides

  b.Remove({0, 0, 2});
  tested.clear();
  SweepAround(b, {0, 0, 2}, [&](GridPos p, bool free) { tested.push_back({p, free}); });
  ASSERT_EQ(tested.size(), 1u);
  EXPECT_TRUE(tested[0].second);
  EXPECT_TRUE(b.moveable({0, 2, 2}));
}

TEST(Sweeps, VisitTheFifteenPositionsInTheirOrder) {
  std::vector<GridPos> visited;
  ForEachAroundRemoved({2, 5, 4}, [&](GridPos p) { visited.push_back(p); });
  const std::vector<GridPos> expected = {{2, 3, 3}, {2, 3, 4}, {2, 3, 5}, {2, 7, 3}, {2, 7, 4}, {2, 7, 5},
                                         {1, 4, 3}, {1, 4, 4}, {1, 4, 5}, {1, 5, 3}, {1, 5, 4}, {1, 5, 5},
                                         {1, 6, 3}, {1, 6, 4}, {1, 6, 5}};
  EXPECT_EQ(visited, expected);
}

}  // namespace
