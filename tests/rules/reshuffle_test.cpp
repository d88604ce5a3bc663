// The reshuffle: the faces left, collected and shuffled in pairs for a re-deal.
#include "game/rules/reshuffle.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "board_fixtures.h"

namespace {

TEST(Reshuffle, CollectsFromTheTopFloorDown) {
  const BoardModel b = MakeBoard(10, 6, 2, {{0, 0, 1}, {0, 4, 3}, {0, 4, 1}, {1, 2, 2}});
  // Within a floor the order is by x, then by y. The board lists (4, 3) before (4, 1), so the
  // expected order can't come from the input.
  EXPECT_EQ(TilesToCollect(b), (std::vector<GridPos>{{1, 2, 2}, {0, 0, 1}, {0, 4, 1}, {0, 4, 3}}));
}

TEST(Reshuffle, ShufflesWholePairsAndKeepsTheFaces) {
  // Each face occurs exactly twice, with partners mostly apart, so the pairs checked below must
  // come from ShufflePairs.
  const std::vector<int> collected = {9, 3, 3, 1, 9, 5, 1, 5, 7, 7};
  std::vector<int> sorted = collected;
  std::sort(sorted.begin(), sorted.end());
  bool moved = false;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    std::vector<int> faces = collected;
    SeededDealerRandom random(seed);
    ShufflePairs(faces, static_cast<int>(faces.size()), random);
    for (size_t j = 0; j < faces.size(); j += 2) EXPECT_EQ(faces[j], faces[j + 1]) << "seed " << seed;
    std::vector<int> again = faces;
    std::sort(again.begin(), again.end());
    EXPECT_EQ(again, sorted);
    // A single seed may happen to give the sorted order, so one differing result among the twenty
    // is enough.
    moved = moved || faces != sorted;
  }
  EXPECT_TRUE(moved);
}

}  // namespace
