#include "server/thumbnail.h"

#include <gtest/gtest.h>

#include "platform/res/picture_codec.h"
#include "platform/res/resources.h"

namespace {

using server::ThumbnailPainter;

const ThumbnailPainter& Painter() {
  static const ThumbnailPainter painter(eng::Resources::DefaultAssetDir());
  return painter;
}

BoardLayout Layout(std::vector<GridPos> positions) {
  BoardLayout b;
  b.positions = std::move(positions);
  b.total = static_cast<int>(b.positions.size());
  return b;
}

int AlphaAt(const eng::Picture& p, float fx, float fy) {
  int x = static_cast<int>(fx * (p.width - 1)), y = static_cast<int>(fy * (p.height - 1));
  return p.rgba[(static_cast<size_t>(y) * p.width + x) * 4 + 3];
}

// Two tiles on a diagonal: one at the lower left of the grid, one at the upper right (grid rows count upwards, as
// the game screen shows them). The picture is decoded as the game would decode it.
TEST(ThumbnailTest, ShowsTheBoardFromAboveWithRowsGoingUp) {
  std::string png = Painter().DrawPng(Layout({{0, 0, 1}, {0, 6, 7}}));
  std::string error;
  auto p = eng::DecodePicture(png, &error);
  ASSERT_TRUE(p) << error;
  EXPECT_LE(p->width, ThumbnailPainter::kMaxWidth);
  EXPECT_LE(p->height, ThumbnailPainter::kMaxHeight);
  EXPECT_TRUE(p->width == ThumbnailPainter::kMaxWidth || p->height == ThumbnailPainter::kMaxHeight);
  EXPECT_GT(AlphaAt(*p, 0.15f, 0.8f), 200);  // lower left: a tile
  EXPECT_GT(AlphaAt(*p, 0.85f, 0.2f), 200);  // upper right: a tile
  EXPECT_EQ(AlphaAt(*p, 0.1f, 0.1f), 0);     // the other corners are the table
  EXPECT_EQ(AlphaAt(*p, 0.95f, 0.95f), 0);
}

TEST(ThumbnailTest, KeepsTheBoardsProportionsAndIsTheSameEveryTime) {
  auto wide = Layout({});
  for (int c = 0; c < 40; c += 2) wide.positions.push_back({0, c, 1});
  auto p = Painter().Draw(wide);
  EXPECT_EQ(p->width, ThumbnailPainter::kMaxWidth);
  EXPECT_LT(p->height, p->width / 4);
  EXPECT_EQ(Painter().DrawPng(wide), Painter().DrawPng(wide));
}

TEST(ThumbnailTest, AHigherFloorLiesUpAndToTheRight) {
  auto flat = Painter().Draw(Layout({{0, 0, 1}, {0, 2, 1}}));
  auto stacked = Painter().Draw(Layout({{0, 0, 1}, {1, 0, 1}}));
  // The stacked pair covers one tile's place plus the floor's shift, so it is narrower but not much shorter.
  EXPECT_LT(static_cast<float>(stacked->width) / stacked->height, static_cast<float>(flat->width) / flat->height);
  EXPECT_GT(AlphaAt(*stacked, 0.98f, 0.02f), 0);  // the top tile reaches the upper right corner
  EXPECT_EQ(AlphaAt(*stacked, 0.02f, 0.02f), 0);
}

}  // namespace
