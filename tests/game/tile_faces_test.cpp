// The shipped faces pictures: every style's one picture holds, cell by cell, the same pixels as its 42 face
// files, with each face's edge repeated around it (what tools/art/gen_tiles.py writes and the board reads).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "platform/res/resources.h"
#include "scenes/tile_pictures.h"

namespace {

const char* const kStyles[] = {"classic", "gold", "egypt", "usa", "maya", "numbers",
                               "casino", "pirates", "emerald", "emoji", "flags"};

TEST(TileFaces, EveryStylesFacesPictureHoldsItsFaceFiles) {
  eng::Resources res;
  for (const char* style : kStyles) {
    SCOPED_TRACE(style);
    auto sheet = res.Picture(scenes::FacesPicturePath(style));
    ASSERT_NE(sheet, nullptr);
    sheet->EnsurePixels();
    constexpr int b = scenes::kFaceBorder, w = scenes::kFaceWidth, h = scenes::kFaceHeight;
    ASSERT_EQ(sheet->width, scenes::kFaceColumns * (w + 2 * b));
    ASSERT_EQ(sheet->height, scenes::kFaceRows * (h + 2 * b));
    auto sheetPixel = [&](int x, int y) { return &sheet->rgba[(static_cast<size_t>(y) * sheet->width + x) * 4]; };
    for (int face = 0; face < scenes::kFaceCount; ++face) {
      auto file = res.Picture(std::string("tiles/") + style + "/" + std::to_string(face) + ".png");
      ASSERT_NE(file, nullptr) << face;
      file->EnsurePixels();
      ASSERT_EQ(file->width, w);
      ASSERT_EQ(file->height, h);
      // The region a sprite shows, counted from the lower-left corner, back to the top-left one.
      const eng::Rect region = scenes::FaceRegion(face);
      const int left = static_cast<int>(region.x), top = sheet->height - static_cast<int>(region.y) - h;
      int wrong = 0;
      for (int y = -b; y < h + b; ++y)
        for (int x = -b; x < w + b; ++x) {
          const int fx = std::clamp(x, 0, w - 1), fy = std::clamp(y, 0, h - 1);
          wrong += std::memcmp(sheetPixel(left + x, top + y), &file->rgba[(static_cast<size_t>(fy) * w + fx) * 4], 4) != 0;
        }
      EXPECT_EQ(wrong, 0) << "face " << face;
    }
  }
}

}  // namespace
