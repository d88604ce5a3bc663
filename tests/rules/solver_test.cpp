// The board solver: its verdicts on small boards built to test them, the orders it gives, its
// budget, and full-size deals from the game's dealer.
#include "game/rules/solver.h"

#include <gtest/gtest.h>

#include "board_fixtures.h"
#include "game/rules/dealer.h"
#include "game/rules/dealer_random.h"

namespace {

struct VerdictCase {
  const char* name;
  BoardModel board;
  Verdict verdict;
};

TEST(Solve, SmallBoards) {
  const std::vector<VerdictCase> cases = {
      {"a tower of two of one face: only the top is free", MakeBoard(4, 2, 2, {{0, 0, 1, 5}, {1, 0, 1, 5}}),
       Verdict::Unsolvable},
      {"two side by side", MakeBoard(4, 2, 1, {{0, 0, 1, 5}, {0, 2, 1, 5}}), Verdict::Solvable},
      // Face 1 lies on face 2 here and face 2 on face 1 there: each pair waits for the other. The free
      // pair of face 3 can be taken, and then nothing.
      {"every order loses",
       MakeBoard(16, 2, 2, {{0, 2, 1, 2}, {1, 2, 1, 1}, {0, 6, 1, 1}, {1, 6, 1, 2}, {0, 10, 1, 3}, {0, 14, 1, 3}}),
       Verdict::Unsolvable},
      // In one row A B A B, the ends show different faces and each pair waits for the other's tile.
      {"a row whose ends never match", MakeBoard(10, 2, 1, {{0, 0, 1, 1}, {0, 2, 1, 2}, {0, 4, 1, 1}, {0, 6, 1, 2}}),
       Verdict::Unsolvable},
      {"the same row as A B B A", MakeBoard(10, 2, 1, {{0, 0, 1, 1}, {0, 2, 1, 2}, {0, 4, 1, 2}, {0, 6, 1, 1}}),
       Verdict::Solvable},
      {"no tiles at all", MakeBoard(4, 2, 1, {}), Verdict::Solvable},
      {"an odd count of a face", MakeBoard(8, 2, 1, {{0, 0, 1, 5}, {0, 3, 1, 5}, {0, 6, 1, 5}}), Verdict::Unsolvable},
  };
  for (const VerdictCase& c : cases) {
    const auto solution = Solve(c.board, 100000);
    EXPECT_EQ(solution.verdict, c.verdict) << c.name;
    if (c.verdict == Verdict::Solvable) {
      EXPECT_TRUE(IsWinningOrder(c.board, solution.order)) << c.name;
    }
  }
}

// Face 0 has three free tiles; its fourth (P) lies under Q, whose partner lies under one of the three.
// Taking the first two free ones in board order keeps the wrong one and loses; keeping another wins.
TEST(Solve, AvoidsTheGreedyTrap) {
  const BoardModel board = MakeBoard(
      18, 2, 2, {{0, 2, 1, 0} /* P */, {1, 2, 1, 1} /* Q on P */, {0, 6, 1, 1} /* Q's partner */,
                 {1, 6, 1, 0} /* on the partner */, {0, 10, 1, 0}, {0, 14, 1, 0}});
  const auto solution = Solve(board, 100000);
  ASSERT_EQ(solution.verdict, Verdict::Solvable);
  EXPECT_TRUE(IsWinningOrder(board, solution.order));

  BoardModel greedy = board;  // the two lone tiles taken first
  greedy.Remove({0, 10, 1});
  greedy.Remove({0, 14, 1});
  EXPECT_EQ(Solve(greedy, 100000).verdict, Verdict::Unsolvable);
}

TEST(Solve, NeverPairsTilesOnOneColumnAndRow) {
  // Floors 0 and 2 at the same spot, nothing between: both free, but the game's move search skips them.
  const BoardModel board = MakeBoard(4, 2, 3, {{0, 0, 1, 7}, {2, 0, 1, 7}});
  EXPECT_EQ(Solve(board, 1000).verdict, Verdict::Unsolvable);
  EXPECT_FALSE(IsWinningOrder(board, {{{0, 0, 1}, {2, 0, 1}}}));
}

TEST(Solve, RunsOutOfBudget) {
  // A full deal needs more than one position to decide.
  BoardModel board = TurtleLayout();
  SeededDealerRandom random(3);
  AssignTiles(board, BuildFaceList(board.TileCount(), random), random);
  const auto solution = Solve(board, 1);
  EXPECT_EQ(solution.verdict, Verdict::Unknown);
  EXPECT_TRUE(solution.order.empty());
}

TEST(IsWinningOrder, RefusesEveryKindOfBadStep) {
  const BoardModel board = MakeBoard(12, 2, 2, {{0, 0, 1, 1}, {0, 4, 1, 1}, {0, 8, 1, 2}, {1, 8, 1, 2}});
  const TilePair ones{{0, 0, 1}, {0, 4, 1}};
  EXPECT_FALSE(IsWinningOrder(board, {ones}));                                   // tiles left over
  EXPECT_FALSE(IsWinningOrder(board, {ones, {{0, 8, 1}, {1, 8, 1}}}));           // one lies on the other
  EXPECT_FALSE(IsWinningOrder(board, {{{0, 0, 1}, {0, 8, 1}}}));                 // two faces
  EXPECT_FALSE(IsWinningOrder(board, {ones, ones}));                             // taken twice
  EXPECT_FALSE(IsWinningOrder(board, {{{0, 0, 1}, {0, 6, 1}}}));                 // no tile there
  EXPECT_TRUE(IsWinningOrder(MakeBoard(12, 2, 1, {{0, 0, 1, 1}, {0, 4, 1, 1}}), {ones}));
}

TEST(Solve, ClearsFullSizeDealsTheDealerCouldPlayThrough) {
  // Deals the dealer did not have to touch up are clearable by construction, so the solver must say so.
  int checked = 0;
  for (uint64_t seed = 1; checked < 3 && seed < 100; ++seed) {
    BoardModel board = Stack144();
    SeededDealerRandom random(seed);
    const auto report = AssignTiles(board, BuildFaceList(board.TileCount(), random), random);
    if (report.outcome != DealOutcome::Dealt || report.swaps != 0) continue;
    ASSERT_TRUE(IsWinningOrder(board, report.order)) << "seed " << seed;
    const auto solution = Solve(board, 1'000'000);
    ASSERT_EQ(solution.verdict, Verdict::Solvable) << "seed " << seed;
    EXPECT_TRUE(IsWinningOrder(board, solution.order)) << "seed " << seed;
    ++checked;
  }
  EXPECT_EQ(checked, 3);
}

}  // namespace
