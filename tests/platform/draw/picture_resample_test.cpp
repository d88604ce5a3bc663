#include "platform/draw/picture_resample.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

uint32_t Argb(int a, int r, int g, int b) {
  return static_cast<uint32_t>(a) << 24 | static_cast<uint32_t>(r) << 16 | static_cast<uint32_t>(g) << 8 |
         static_cast<uint32_t>(b);
}

TEST(PictureResample, TransparentPixelsLendNoColourWhenShrinking) {
  // Opaque red beside fully transparent black: the average is half-transparent red, not dark red.
  auto p = Picture::Make(2, 1);
  p->rgba = {255, 0, 0, 255, 0, 0, 0, 0};
  const uint8_t white[4] = {255, 255, 255, 255};
  auto out = ResampleTinted(*p, {0, 0, 2, 1}, 1, 1, white);
  ASSERT_EQ(out.size(), 1u);
  EXPECT_EQ(out[0], Argb(128, 255, 0, 0));
}

TEST(PictureResample, AreaAverageTintAndSourceRect) {
  // A 4 × 2 picture whose right half is green; shrinking the right half alone gives pure green,
  // the whole picture half green; the tint multiplies every channel.
  auto p = Picture::Make(4, 2);
  for (int i = 0; i < 8; ++i) {
    bool right = i % 4 >= 2;
    p->rgba[i * 4 + 0] = right ? 0 : 200;
    p->rgba[i * 4 + 1] = right ? 200 : 0;
    p->rgba[i * 4 + 3] = 255;
  }
  const uint8_t white[4] = {255, 255, 255, 255}, half[4] = {255, 128, 255, 128};
  EXPECT_EQ(ResampleTinted(*p, {2, 0, 2, 2}, 1, 1, white)[0], Argb(255, 0, 200, 0));
  EXPECT_EQ(ResampleTinted(*p, {0, 0, 4, 2}, 1, 1, white)[0], Argb(255, 100, 100, 0));
  EXPECT_EQ(ResampleTinted(*p, {2, 0, 2, 2}, 1, 1, half)[0], Argb(128, 0, 100, 0));
}

TEST(PictureResample, GrowingKeepsTheCornersAndBlendsBetween) {
  auto p = Picture::Make(2, 1);
  p->rgba = {0, 0, 0, 255, 200, 0, 0, 255};
  const uint8_t white[4] = {255, 255, 255, 255};
  auto out = ResampleTinted(*p, {0, 0, 2, 1}, 8, 1, white);
  EXPECT_EQ(out.front(), Argb(255, 0, 0, 0));
  EXPECT_EQ(out.back(), Argb(255, 200, 0, 0));
  EXPECT_GT((out[4] >> 16) & 0xff, (out[3] >> 16) & 0xff);
}

}  // namespace
}  // namespace eng
