// The dealer: its face list, the two modes of picking pairs, what it leaves on the board, and the
// level-1 fixed deal.
#include "game/rules/dealer.h"

#include <gtest/gtest.h>

#include <map>

#include "board_fixtures.h"
#include "game/rules/dealer_picks.h"
#include "game/rules/free_rule.h"
#include "game/rules/tutorial_deal.h"

namespace {

TEST(FaceList, ShufflesTheFacesAndReusesThemInOrderPastEightyFourTiles) {
  SeededDealerRandom random(5);
  const std::vector<int> faces = BuildFaceList(144, random);
  // 72 pairs over 42 faces: 30 faces in two pairs, 12 in one; pair k and pair k + 42 share a face.
  std::map<int, int> perFace;
  for (int f : faces) ++perFace[f];
  std::map<int, int> sizes;
  for (auto [face, n] : perFace) ++sizes[n];
  EXPECT_EQ(sizes, (std::map<int, int>{{2, 12}, {4, 30}}));
  for (int k = 0; k < 72; ++k) {
    EXPECT_EQ(faces[2 * k], faces[2 * k + 1]);
    if (k + 42 < 72) {
      EXPECT_EQ(faces[2 * k], faces[2 * (k + 42)]);
    }
  }
}

TEST(DealerPicks, FinalModeTakesTheHighestFloorsFirst) {
  struct Case {
    std::vector<GridPos> availables;
    std::pair<int, int> picked;
  };
  const Case cases[] = {
      // Entries on floors 0, 2, 1, 2: a = 3 (index 1 is never a), b = 1.
      {{{0, 0, 1}, {2, 0, 1}, {1, 0, 1}, {2, 4, 1}}, {3, 1}},
      // Two entries: 0 and 1.
      {{{0, 0, 1}, {0, 2, 1}}, {0, 1}},
      // Equal floors everywhere: a stays 0 and entry 1 wins the tie for b.
      {{{1, 0, 1}, {1, 2, 1}, {1, 4, 1}}, {0, 1}},
      // The first of the highest floor is a; of the rest, the first of the highest floor after entry 1
      // loses to entry 1 only on a tie.
      {{{0, 0, 1}, {0, 2, 1}, {3, 4, 1}, {3, 6, 1}, {2, 8, 1}}, {2, 3}},
      {{{0, 0, 1}, {3, 2, 1}, {3, 4, 1}, {3, 6, 1}}, {2, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(FinalModePair(c.availables), c.picked);
}

TEST(AssignTiles, TwoTilesSideBySideAreDealtAsOnePair) {
  BoardModel b = MakeBoard(6, 4, 1, {{0, 0, 1}, {0, 2, 1}});
  SeededDealerRandom random(1);
  const auto report = AssignTiles(b, {7, 7}, random);
  EXPECT_EQ(report.outcome, DealOutcome::Dealt);
  EXPECT_EQ(report.order, (std::vector<TilePair>{{{0, 0, 1}, {0, 2, 1}}}));
  EXPECT_EQ(b.face({0, 0, 1}), 7);
  EXPECT_TRUE(b.moveable({0, 0, 1}) && b.moveable({0, 2, 1}));
}

TEST(AssignTiles, ATowerOfTwoCannotBeDealt) {
  BoardModel b = MakeBoard(6, 4, 2, {{0, 0, 1}, {1, 0, 1}});
  SeededDealerRandom random(1);
  const auto report = AssignTiles(b, {7, 7}, random);
  // Only the top is free: stuck at the first pair, no faces given, no second attempt.
  EXPECT_EQ(report.outcome, DealOutcome::Undealt);
  EXPECT_EQ(b.face({0, 0, 1}), 0);
  EXPECT_EQ(b.face({1, 0, 1}), 0);
  EXPECT_TRUE(b.moveable({1, 0, 1}));
  EXPECT_FALSE(b.moveable({0, 0, 1}));
}

// Whatever the random choices, a deal leaves every cell at 1, flags exactly the free tiles and gives
// faces in pairs. On a small pyramid no tile ends under one of its own face: a swap always helps
// there (on larger boards a swap can bring a tile under its new face; the clearable check deals
// such boards again).
TEST(AssignTiles, LeavesTheBoardAsTheRulesSee) {
  struct Layout {
    const char* name;
    BoardModel board;
    bool noTwinAbove;
  };
  BoardModel pyramid(10, 8, 2);
  for (int y = 0; y < 6; y += 2)
    for (int x = 0; x < 8; x += 2) pyramid.Place({0, x, y + 1});
  pyramid.Place({1, 2, 3});
  pyramid.Place({1, 4, 3});
  const Layout layouts[] = {{"pyramid", pyramid, true}, {"stack of 144", Stack144(), false}, {"turtle", TurtleLayout(), false}};
  for (const Layout& l : layouts)
    for (uint64_t seed = 1; seed <= 10; ++seed) {
      BoardModel b = l.board;
      SeededDealerRandom random(seed);
      const auto faces = BuildFaceList(b.TileCount(), random);
      AssignTiles(b, faces, random);
      std::map<int, int> perFace;
      for (const GridPos& p : b.Tiles()) {
        EXPECT_EQ(b.cell(p), kTileCell);
        EXPECT_EQ(b.moveable(p), IsFree(b, p)) << l.name << " seed " << seed;
        if (l.noTwinAbove) {
          EXPECT_FALSE(CheckIfSameTypeAbove(b, p, b.face(p))) << l.name << " seed " << seed;
        }
        ++perFace[b.face(p)];
      }
      for (auto [face, n] : perFace) EXPECT_EQ(n % 2, 0) << l.name << " face " << face;
    }
}

// A layout whose random picks can run into a dead end: a tall tower beside a short row. Some seeds
// need the second attempt, some the fallback in board order; every one still gives faces in pairs.
TEST(AssignTiles, StuckAttemptsTryAgainAndThenFallBackToBoardOrder) {
  BoardModel layout(20, 4, 6);
  for (int f = 0; f < 6; ++f) layout.Place({f, 0, 1});
  for (int c = 4; c <= 16; c += 4) layout.Place({0, c, 1});
  layout.Place({1, 8, 1});
  layout.Place({1, 12, 1});
  std::map<DealOutcome, int> seen;
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    BoardModel b = layout;
    SeededDealerRandom random(seed);
    const auto faces = BuildFaceList(b.TileCount(), random);
    const auto report = AssignTiles(b, faces, random);
    ++seen[report.outcome];
    std::map<int, int> perFace;
    for (const GridPos& p : b.Tiles()) ++perFace[b.face(p)];
    for (auto [face, n] : perFace) EXPECT_EQ(n % 2, 0) << "seed " << seed;
  }
  EXPECT_GT(seen[DealOutcome::Dealt], 0);
  EXPECT_GT(seen[DealOutcome::SecondTry] + seen[DealOutcome::Fallback], 0);
}

TEST(TutorialDeal, GivesTheFixedFacesRowByRow) {
  // Two rows of three on the ground and a pair on top; rows are visited before columns.
  BoardModel b = MakeBoard(8, 6, 2, {{0, 0, 3}, {0, 2, 3}, {0, 4, 3}, {0, 0, 1}, {0, 2, 1}, {0, 4, 1}, {1, 1, 2}, {1, 3, 2}});
  std::vector<int> faces(8, 0);
  const auto order = DealTutorial(b, faces);
  const std::vector<GridPos> expected = {{0, 0, 1}, {0, 2, 1}, {0, 4, 1}, {0, 0, 3}, {0, 2, 3}, {0, 4, 3}, {1, 1, 2}, {1, 3, 2}};
  EXPECT_EQ(order, expected);
  for (size_t i = 0; i < order.size(); ++i) {
    EXPECT_EQ(b.face(order[i]), kTutorialFaces[i]);
    EXPECT_FALSE(b.moveable(order[i]));
  }
}

}  // namespace
