// The solver's pairing search against a search over every order of moves, on small stacked boards
// dealt at random: the same verdict on each, a winning order whenever it says solvable. With the
// look two choices deep at the root taking part from the start, and without it.
#include "game/rules/pairing_search.h"

#include <gtest/gtest.h>

#include <unordered_set>

#include "board_fixtures.h"
#include "game/rules/dealer_random.h"
#include "game/rules/free_rule.h"

namespace {

struct Rect {
  int f, columns, rows, c0, r0;  // tiles side by side from origin (c0, r0) on floor f
};
struct SmallLayout {
  const char* name;
  std::vector<Rect> rects;
};

// 20 tiles, five faces four times each, shuffled uniformly.
BoardModel SmallDeal(const SmallLayout& layout, uint64_t seed) {
  BoardModel b(18, 8, 3);
  for (const Rect& r : layout.rects)
    for (int i = 0; i < r.columns; ++i)
      for (int j = 0; j < r.rows; ++j) b.Place({r.f, r.c0 + 2 * i, r.r0 + 2 * j});
  std::vector<int> faces;
  for (int f = 0; f < 5; ++f) faces.insert(faces.end(), 4, f);
  SeededDealerRandom random(seed);
  for (size_t i = faces.size() - 1; i > 0; --i)
    std::swap(faces[i], faces[static_cast<size_t>(random.Below(static_cast<int>(i) + 1))]);
  const auto tiles = b.Tiles();
  for (size_t i = 0; i < tiles.size(); ++i) b.set_face(tiles[i], faces[i]);
  return b;
}

// Every order of moves, remembering the sets of tiles left that were already found lost.
class EveryOrder {
 public:
  explicit EveryOrder(const BoardModel& b) : board_(b), tiles_(b.Tiles()) {}
  bool Clears() { return Clears((uint32_t{1} << tiles_.size()) - 1); }

 private:
  bool Clears(uint32_t left) {
    if (left == 0) return true;
    if (lost_.count(left)) return false;
    std::vector<size_t> free;
    for (size_t i = 0; i < tiles_.size(); ++i)
      if ((left >> i) & 1 && IsFree(board_, tiles_[i])) free.push_back(i);
    for (size_t x = 0; x < free.size(); ++x)
      for (size_t y = x + 1; y < free.size(); ++y) {
        const GridPos a = tiles_[free[x]], c = tiles_[free[y]];
        if (board_.face(a) != board_.face(c) || !CanPair(a, c)) continue;
        const int face = board_.face(a);
        board_.Remove(a);
        board_.Remove(c);
        const bool won = Clears(left & ~(uint32_t{1} << free[x]) & ~(uint32_t{1} << free[y]));
        board_.Place(a, face);
        board_.Place(c, face);
        if (won) return true;
      }
    lost_.insert(left);
    return false;
  }
  BoardModel board_;
  std::vector<GridPos> tiles_;
  std::unordered_set<uint32_t> lost_;
};

TEST(PairingSearch, AgreesWithEveryOrderOnSmallStackedDeals) {
  // Most deals of the pyramid are lost, about a quarter of the long rows'.
  const std::vector<SmallLayout> layouts = {
      {"a pyramid of three floors", {{0, 4, 3, 0, 1}, {1, 3, 2, 1, 2}, {2, 2, 1, 2, 3}}},
      {"two long rows and a row on them", {{0, 8, 2, 0, 1}, {1, 4, 1, 4, 2}}},
  };
  for (const SmallLayout& layout : layouts) {
    int lost = 0;
    for (uint64_t seed = 1; seed <= 60; ++seed) {
      const BoardModel board = SmallDeal(layout, seed);
      const bool clears = EveryOrder(board).Clears();
      lost += !clears;
      const solver_detail::TileGraph g = solver_detail::BuildGraph(board);
      for (const uint64_t learnAfter : {uint64_t{0}, solver_detail::PairingSearch::kLearnAfter}) {
        solver_detail::PairingSearch search(g, learnAfter);
        const Verdict verdict = search.Run(1'000'000);
        const auto where = ::testing::Message() << layout.name << ", seed " << seed << ", learning after " << learnAfter;
        ASSERT_EQ(verdict, clears ? Verdict::Solvable : Verdict::Unsolvable) << where;
        if (!clears) continue;
        std::vector<TilePair> order;
        for (auto [x, y] : search.order()) order.push_back({g.pos[x], g.pos[y]});
        EXPECT_TRUE(IsWinningOrder(board, order)) << where;
      }
    }
    // Both kinds of deal must be there, or the comparison shows little.
    EXPECT_GT(lost, 3) << layout.name;
    EXPECT_LT(lost, 57) << layout.name;
  }
}

}  // namespace
