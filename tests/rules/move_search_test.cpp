// The move search (the hint's pair) and what a dead end leads to.
#include "game/rules/move_search.h"

#include <gtest/gtest.h>

#include "board_fixtures.h"
#include "game/rules/free_rule.h"

namespace {

BoardModel Swept(BoardModel b) {
  SweepBoard(b);
  return b;
}

TEST(FindPossibleMove, TakesTheFirstPairFromTheTopFloorDown) {
  // Face 1 twice on the ground, face 2 twice with one of them on floor 1: the upper pair comes first.
  const BoardModel b = Swept(MakeBoard(20, 4, 2, {{0, 0, 1, 1}, {0, 4, 1, 2}, {0, 8, 1, 1}, {1, 12, 1, 2}, {0, 16, 1, 3}}));
  const auto move = FindPossibleMove(b);
  ASSERT_TRUE(move);
  EXPECT_EQ(*move, (TilePair{{1, 12, 1}, {0, 4, 1}}));
}

TEST(FindPossibleMove, OnlyFreeTilesAndNeverTwoOnOneSpot) {
  // The same face at one column and row on floors 0 and 2 (nothing between): both free, no move.
  EXPECT_FALSE(FindPossibleMove(Swept(MakeBoard(4, 2, 3, {{0, 0, 1, 7}, {2, 0, 1, 7}}))));
  // A matching tile that is blocked does not count.
  EXPECT_FALSE(FindPossibleMove(Swept(MakeBoard(10, 2, 1, {{0, 0, 1, 1}, {0, 2, 1, 1}, {0, 4, 1, 2}, {0, 6, 1, 2}}))));
}

TEST(DeadEnd, ReshuffleWithTwoFreeTilesLostWithFewer) {
  struct Case {
    const char* name;
    BoardModel board;
    DeadEnd expected;
  };
  const Case cases[] = {
      // A row of four (its ends free) and a tower of two (its top free): three free, no two alike.
      {"three free tiles, none matching",
       Swept(MakeBoard(14, 2, 2, {{0, 0, 1, 1}, {0, 2, 1, 3}, {0, 4, 1, 1}, {0, 6, 1, 2}, {0, 10, 1, 2}, {1, 10, 1, 3}})),
       DeadEnd::Reshuffle},
      {"one free tile with others under it", Swept(MakeBoard(4, 2, 3, {{0, 0, 1, 1}, {1, 0, 1, 2}, {2, 0, 1, 1}})), DeadEnd::Lost},
  };
  for (const Case& c : cases) {
    EXPECT_FALSE(FindPossibleMove(c.board)) << c.name;
    EXPECT_EQ(DeadEndOutcome(c.board), c.expected) << c.name;
  }
}

}  // namespace
