// The board solver: the free-tile rule it plays by, its verdicts on small boards built to test them, and a
// full-size deal from the game's dealer.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "tools/solver/free_rule.h"
#include "tools/solver/game_dealer.h"
#include "tools/solver/solve.h"

namespace {

using solver::Board;
using solver::Tile;
using solver::Verdict;

Board Make(int width, int height, int floors, std::vector<Tile> tiles) { return {width, height, floors, std::move(tiles)}; }

bool FreeAt(const Board& board, int index) {
  const auto free = solver::FreeTiles(board);
  return std::find(free.begin(), free.end(), index) != free.end();
}

// Tile 0 is the one tested in each case.
struct FreeCase {
  const char* name;
  Board board;
  bool free;
};

TEST(FreeRule, MatchesTheGame) {
  const std::vector<FreeCase> cases = {
      {"columns 0 and 1 are open on the left", Make(12, 4, 1, {{0, 1, 2}, {0, 3, 2}}), true},
      {"column X - 3 is open on the right", Make(12, 4, 1, {{0, 9, 2}, {0, 7, 2}}), true},
      {"neighbours half a row off on each side block", Make(12, 6, 1, {{0, 4, 2}, {0, 2, 3}, {0, 6, 1}}), false},
      {"a neighbour two rows off does not block", Make(12, 6, 1, {{0, 4, 2}, {0, 2, 4}, {0, 6, 2}}), true},
      {"a gap of one column leaves the side open", Make(12, 4, 1, {{0, 4, 2}, {0, 1, 2}, {0, 6, 2}}), true},
      {"a quarter overlap on the floor above covers", Make(12, 6, 2, {{0, 4, 2}, {1, 5, 3}}), false},
      {"two floors up does not cover", Make(12, 4, 3, {{0, 4, 2}, {2, 4, 2}}), true},
  };
  for (const FreeCase& c : cases) EXPECT_EQ(FreeAt(c.board, 0), c.free) << c.name;
}

struct VerdictCase {
  const char* name;
  Board board;
  Verdict verdict;
};

TEST(Solve, SmallBoards) {
  const std::vector<VerdictCase> cases = {
      {"a tower of two of one face: only the top is free", Make(4, 2, 2, {{0, 0, 1, 5}, {1, 0, 1, 5}}),
       Verdict::Unsolvable},
      {"two side by side", Make(4, 2, 1, {{0, 0, 1, 5}, {0, 2, 1, 5}}), Verdict::Solvable},
      // Face 1 lies on face 2 here and face 2 on face 1 there: each pair waits for the other. The free
      // pair of face 3 can be taken, and then nothing.
      {"every order loses",
       Make(16, 2, 2, {{0, 2, 1, 2}, {1, 2, 1, 1}, {0, 6, 1, 1}, {1, 6, 1, 2}, {0, 10, 1, 3}, {0, 14, 1, 3}}),
       Verdict::Unsolvable},
      {"no tiles at all", Make(4, 2, 1, {}), Verdict::Solvable},
      {"an odd count of a face", Make(8, 2, 1, {{0, 0, 1, 5}, {0, 3, 1, 5}, {0, 6, 1, 5}}), Verdict::Unsolvable},
  };
  for (const VerdictCase& c : cases) {
    const auto solution = solver::Solve(c.board, 100000);
    EXPECT_EQ(solution.verdict, c.verdict) << c.name;
    if (c.verdict == Verdict::Solvable) {
      EXPECT_TRUE(solver::IsWinningOrder(c.board, solution.order)) << c.name;
    }
  }
}

// Face 0 has three free tiles; its fourth (P) lies under Q, whose partner lies under one of the three.
// Taking the first two free ones in board order keeps the wrong one and loses; keeping another wins.
TEST(Solve, AvoidsTheGreedyTrap) {
  const Board board = Make(18, 2, 2,
                           {{0, 2, 1, 0} /* P */, {1, 2, 1, 1} /* Q on P */, {0, 6, 1, 1} /* Q's partner */,
                            {1, 6, 1, 0} /* on the partner */, {0, 10, 1, 0}, {0, 14, 1, 0}});
  const auto solution = solver::Solve(board, 100000);
  ASSERT_EQ(solution.verdict, Verdict::Solvable);
  EXPECT_TRUE(solver::IsWinningOrder(board, solution.order));

  Board greedy = board;
  greedy.tiles.erase(greedy.tiles.begin() + 4, greedy.tiles.end());  // the two lone tiles taken first
  EXPECT_EQ(solver::Solve(greedy, 100000).verdict, Verdict::Unsolvable);
}

TEST(Solve, NeverPairsTilesOnOneColumnAndRow) {
  // Floors 0 and 2 at the same spot, nothing between: both free, but the game's move search skips them.
  const Board board = Make(4, 2, 3, {{0, 0, 1, 7}, {2, 0, 1, 7}});
  EXPECT_EQ(solver::Solve(board, 1000).verdict, Verdict::Unsolvable);
  EXPECT_FALSE(solver::IsWinningOrder(board, {{0, 1}}));
}

TEST(Solve, RunsOutOfBudget) {
  // The trap board needs a choice, so one position is not enough to decide it.
  const Board board = Make(18, 2, 2, {{0, 2, 1, 0}, {1, 2, 1, 1}, {0, 6, 1, 1}, {1, 6, 1, 0}, {0, 10, 1, 0}, {0, 14, 1, 0}});
  const auto solution = solver::Solve(board, 1);
  EXPECT_EQ(solution.verdict, Verdict::Unknown);
  EXPECT_TRUE(solution.order.empty());
}

// 144 tiles: a 12 x 8 ground, 6 x 6 on it, 3 x 4 on that, each floor shifted half a tile.
Board Classic144() {
  Board board{26, 18, 3, {}};
  auto rect = [&](int f, int columns, int rows, int c0, int r0) {
    for (int i = 0; i < columns; ++i) {
      for (int j = 0; j < rows; ++j) board.tiles.push_back({f, c0 + 2 * i, r0 + 2 * j, 0});
    }
  };
  rect(0, 12, 8, 0, 1);
  rect(1, 6, 6, 7, 4);
  rect(2, 3, 4, 10, 6);
  return board;
}

TEST(GameDealer, DealsLikeTheGame) {
  Board board = Classic144();
  solver::DealRandom random(7);
  const auto report = solver::DealLikeGame(board, random);
  EXPECT_EQ(report.outcome, solver::DealOutcome::kDealt);
  // 72 pairs over 42 faces: 30 faces in two pairs, 12 in one.
  std::map<int, int> per_face;
  for (const Tile& t : board.tiles) ++per_face[t.face];
  std::map<int, int> sizes;
  for (const auto& [face, count] : per_face) ++sizes[count];
  EXPECT_EQ(sizes, (std::map<int, int>{{2, 12}, {4, 30}}));

  Board tower = Make(4, 2, 2, {{0, 0, 1}, {1, 0, 1}});
  EXPECT_EQ(solver::DealLikeGame(tower, random).outcome, solver::DealOutcome::kUndealt);
}

TEST(Solve, ClearsFullSizeDealsWithinBudget) {
  // Deals the dealer did not have to touch up are clearable by construction, so the solver must say so.
  int checked = 0;
  for (uint64_t seed = 1; checked < 3 && seed < 100; ++seed) {
    Board board = Classic144();
    solver::DealRandom random(seed);
    const auto report = solver::DealLikeGame(board, random);
    if (report.outcome != solver::DealOutcome::kDealt || report.swaps != 0) continue;
    ASSERT_TRUE(solver::IsWinningOrder(board, report.order)) << "seed " << seed;
    const auto solution = solver::Solve(board, 1'000'000);
    ASSERT_EQ(solution.verdict, Verdict::Solvable) << "seed " << seed;
    EXPECT_TRUE(solver::IsWinningOrder(board, solution.order)) << "seed " << seed;
    ++checked;
  }
  EXPECT_EQ(checked, 3);
}

TEST(CheckBoard, NamesWhatTheGameCannotHold) {
  EXPECT_TRUE(solver::CheckBoard(Make(4, 2, 1, {{0, 0, 1, 5}, {0, 2, 1, 5}})).empty());
  const std::vector<Board> bad = {
      Make(4, 2, 1, {{0, 3, 1, 5}}),                // column past width - 2
      Make(4, 2, 1, {{0, 0, 0, 5}}),                // row 0 holds no origin
      Make(4, 2, 1, {{1, 0, 1, 5}}),                // floor past the last
      Make(4, 2, 1, {{0, 0, 1, 42}}),               // no such face
      Make(4, 2, 1, {{0, 0, 1, 5}, {0, 0, 1, 6}}),  // one origin twice
  };
  for (const Board& board : bad) EXPECT_EQ(solver::CheckBoard(board).size(), 1u);
}

}  // namespace
