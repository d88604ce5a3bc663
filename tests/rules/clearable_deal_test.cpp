// Deals that can be cleared: the game's first deal and its re-deals are checked and dealt again.
#include "game/rules/clearable_deal.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixtures.h"
#include "game/rules/reshuffle.h"
#include "game/rules/solver.h"

namespace {

// On this stack of 144 the same-face swap often breaks the dealer's order: one plain deal in ten
// cannot be cleared (seed 12's, among these).
TEST(ClearableDeal, AFirstDealThatCannotBeClearedIsDealtAgain) {
  int unclearable = 0;
  for (uint64_t seed : {2u, 4u, 7u, 10u, 12u}) {
    BoardModel plain = Stack144();
    SeededDealerRandom plainRandom(seed);
    AssignTiles(plain, BuildFaceList(plain.TileCount(), plainRandom), plainRandom);
    const bool plainClears = Solve(plain, 1'000'000).verdict == Verdict::Solvable;
    unclearable += !plainClears;

    BoardModel checked = Stack144();
    SeededDealerRandom random(seed);
    std::vector<int> faces;
    const CheckedDeal deal = DealFirstBoard(checked, faces, random, ClearableDealLimits{});
    EXPECT_TRUE(deal.clearable) << "seed " << seed;
    if (!plainClears) {
      EXPECT_GE(deal.deals, 2) << "seed " << seed;
    }
    // The same seed deals the same first board: the check only adds deals after it.
    if (deal.deals == 1) {
      for (const GridPos& p : plain.Tiles()) EXPECT_EQ(checked.face(p), plain.face(p)) << "seed " << seed;
    }
    std::vector<int> sorted = faces;
    std::sort(sorted.begin(), sorted.end());
    std::vector<int> onBoard;
    for (const GridPos& p : checked.Tiles()) onBoard.push_back(checked.face(p));
    std::sort(onBoard.begin(), onBoard.end());
    EXPECT_EQ(onBoard, sorted);
  }
  EXPECT_GT(unclearable, 0);
}

TEST(ClearableDeal, GivesUpAfterItsTriesAndKeepsTheLastDeal) {
  // A tile on floor 2 over one on the ground with nothing between: the dealer pairs those two last,
  // and the game never takes two tiles on one spot, so no deal of this board can be cleared.
  BoardModel b = MakeBoard(8, 2, 4, {{0, 0, 1}, {0, 4, 1}, {2, 0, 1}, {3, 0, 1}});
  SeededDealerRandom random(1);
  std::vector<int> faces;
  const ClearableDealLimits limits{.tries = 5, .budget = 1000};
  const CheckedDeal deal = DealFirstBoard(b, faces, random, limits);
  EXPECT_FALSE(deal.clearable);
  EXPECT_EQ(deal.deals, 5);
  EXPECT_EQ(b.face({0, 0, 1}), b.face({2, 0, 1}));
  EXPECT_EQ(b.face({0, 4, 1}), b.face({3, 0, 1}));
}

TEST(ClearableDeal, ABoardThatCannotBeDealtIsNotDealtAgain) {
  BoardModel tower = MakeBoard(6, 4, 2, {{0, 0, 1}, {1, 0, 1}});
  SeededDealerRandom random(1);
  std::vector<int> faces;
  const CheckedDeal deal = DealFirstBoard(tower, faces, random, ClearableDealLimits{});
  EXPECT_EQ(deal.report.outcome, DealOutcome::Undealt);
  EXPECT_EQ(deal.deals, 1);
  EXPECT_FALSE(deal.clearable);
}

TEST(ClearableDeal, AReshuffleRedealsTheFacesLeftIntoAClearableBoard) {
  // Half a stack of 144 taken away from the top, the faces left collected as a reshuffle does.
  BoardModel b = Stack144();
  SeededDealerRandom random(8);
  std::vector<int> faces;
  DealFirstBoard(b, faces, random, ClearableDealLimits{});
  const auto solution = Solve(b, 1'000'000);
  ASSERT_EQ(solution.verdict, Verdict::Solvable);
  for (size_t i = 0; i < solution.order.size() / 2; ++i) b.Remove(solution.order[i].first), b.Remove(solution.order[i].second);
  std::vector<int> collected;
  for (const GridPos& p : TilesToCollect(b)) collected.push_back(b.face(p));
  std::vector<int> before = collected;
  std::sort(before.begin(), before.end());

  const CheckedDeal redeal = RedealBoard(b, collected, random, ClearableDealLimits{});
  EXPECT_TRUE(redeal.clearable);
  EXPECT_EQ(Solve(b, 1'000'000).verdict, Verdict::Solvable);
  std::vector<int> after;
  for (const GridPos& p : b.Tiles()) after.push_back(b.face(p));
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before);
}

}  // namespace
