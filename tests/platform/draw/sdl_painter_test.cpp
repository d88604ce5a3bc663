#include "platform/draw/sdl_painter.h"

#include "draw_fixture.h"

namespace eng::testing {
namespace {

ScreenQuad Box(float x, float y, float w, float h) { return {{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}}; }

class SdlPainterDrawing : public ::testing::Test {
 protected:
  void SetUp() override {
    p = SdlPainter::CreateHeadless(100, 80);
    ASSERT_NE(p, nullptr);
    p->BeginFrame();
    p->Clear(Color::Black());
  }
  Rgba Px(int x, int y) { return At(*p->ReadFrame(), x, y); }
  std::unique_ptr<SdlPainter> p;
};

TEST_F(SdlPainterDrawing, ReadFrameRowsRunTopToBottom) {
  p->FillQuad(Box(0, 0, 10, 5), {1, 0, 0, 1});
  auto f = p->ReadFrame();
  ASSERT_EQ(f->width, 100);
  ASSERT_EQ(f->height, 80);
  EXPECT_EQ(At(*f, 0, 0), kRed);
  EXPECT_EQ(At(*f, 9, 4), kRed);
  EXPECT_EQ(At(*f, 10, 4), kBlack);
  EXPECT_EQ(At(*f, 9, 5), kBlack);
}

TEST_F(SdlPainterDrawing, ClipsNestAndAnEmptyOneHidesEverything) {
  p->PushClip({10, 10, 50, 50});
  p->PushClip({40, 0, 50, 30});  // cut to x 40..60, y 10..30
  p->FillQuad(Box(0, 0, 100, 80), {1, 0, 0, 1});
  p->PopClip();
  p->PushClip({0, 0, 5, 5});  // outside the first: nothing
  p->FillQuad(Box(0, 0, 100, 80), {0, 0, 1, 1});
  p->Clear({0, 0, 1, 1});
  p->PopClip();
  p->PopClip();
  EXPECT_EQ(Px(50, 20), kRed);
  EXPECT_EQ(Px(39, 20), kBlack);
  EXPECT_EQ(Px(60, 20), kBlack);
  EXPECT_EQ(Px(50, 9), kBlack);
  EXPECT_EQ(Px(50, 30), kBlack);
  EXPECT_EQ(Px(2, 2), kBlack);
  p->PopClip();  // one too many is harmless
  p->FillQuad(Box(0, 0, 100, 80), {0, 1, 0, 1});
  EXPECT_EQ(Px(2, 2), kGreen);
}

TEST_F(SdlPainterDrawing, ClearInsideAClipFillsOnlyTheClipAndDoesNotBlend) {
  p->PushClip({0, 0, 10, 10});
  p->Clear({1, 0, 0, 0.5f});
  p->PopClip();
  EXPECT_EQ(Px(5, 5), (Rgba{255, 0, 0, 128}));
  EXPECT_EQ(Px(15, 5), kBlack);
}

TEST_F(SdlPainterDrawing, TexturesFollowThePicture) {
  auto pic = Solid(4, 4, kRed);
  p->DrawPicture(*pic, {}, Box(0, 0, 20, 20), Color::White());
  EXPECT_EQ(Px(10, 10), kRed);

  // Changed and touched: the next draw shows the new pixels.
  pic->rgba = Solid(4, 4, kBlue)->rgba;
  pic->Touch();
  p->DrawPicture(*pic, {}, Box(0, 0, 20, 20), Color::White());
  EXPECT_EQ(Px(10, 10), kBlue);

  // Changed without a touch, as a new picture at a freed one's address would look: a picture
  // drawn by reference is compared by its pixels once a frame.
  pic->rgba = Solid(4, 4, kGreen)->rgba;
  p->BeginFrame();
  p->DrawPicture(*pic, {}, Box(0, 0, 20, 20), Color::White());
  EXPECT_EQ(Px(10, 10), kGreen);

  // A resized picture gets a texture of its new size.
  *pic = *Solid(8, 2, kWhite);
  pic->Touch();
  p->DrawPicture(*pic, {}, Box(0, 0, 20, 20), Color::White());
  EXPECT_EQ(Px(10, 10), kWhite);
}

TEST_F(SdlPainterDrawing, SharedPicturesAreHeldWhileCachedThenLetGo) {
  std::weak_ptr<Picture> watch;
  {
    auto pic = Solid(4, 4, kRed);
    watch = pic;
    p->DrawSharedPicture(pic, {}, Box(0, 0, 20, 20), Color::White());
  }
  EXPECT_FALSE(watch.expired());
  EXPECT_EQ(p->cachedTextures(), 1u);
  for (long long i = 0; i <= TextureCache::kUnusedFramesKept; ++i) p->BeginFrame();
  EXPECT_TRUE(watch.expired());
  EXPECT_EQ(p->cachedTextures(), 0u);
}

TEST_F(SdlPainterDrawing, ScaledAndTintedCopiesLookLikeTheDirectDraw) {
  // Left red, right half-transparent blue, drawn shrunk and tinted: the first draw goes the
  // ordinary way, the second from a ready-made copy; both must agree away from the edges.
  auto pic = Picture::Make(40, 40);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      uint8_t* px = &pic->rgba[(y * 40 + x) * 4];
      px[0] = x < 20 ? 255 : 0;
      px[2] = x < 20 ? 0 : 255;
      px[3] = x < 20 ? 255 : 128;
    }
  Color tint{0.5f, 1, 1, 1};
  auto drawOnce = [&] {
    p->BeginFrame();
    p->Clear({0, 1, 0, 1});
    p->DrawPicture(*pic, {}, Box(10, 10, 20, 20), tint);
    return p->ReadFrame();
  };
  auto direct = drawOnce();
  EXPECT_EQ(p->scaledCopies(), 1u);  // asked for once: remembered, not made
  auto copied = drawOnce();
  ASSERT_EQ(p->scaledCopies(), 1u);
  for (auto [x, y] : {std::pair{13, 20}, std::pair{26, 20}}) {
    Rgba a = At(*direct, x, y), b = At(*copied, x, y);
    EXPECT_NEAR(a.r, b.r, 3) << x;
    EXPECT_NEAR(a.g, b.g, 3) << x;
    EXPECT_NEAR(a.b, b.b, 3) << x;
  }
  EXPECT_NEAR(At(*copied, 13, 20).r, 128, 2);
  EXPECT_NEAR(At(*copied, 26, 20).b, 128, 3);
  EXPECT_NEAR(At(*copied, 26, 20).g, 127, 3);

  // New pixels make a new copy.
  pic->rgba = Solid(40, 40, kWhite)->rgba;
  pic->Touch();
  drawOnce();
  auto after = drawOnce();
  EXPECT_EQ(At(*after, 20, 20), (Rgba{128, 255, 255, 255}));
}

TEST(SdlPainterBackdrop, AScreenSizedBackdropIsDrawnFromACopyEitherWayUp) {
  // The scaled blit of a screen-sized picture costs most of a frame; the copy of it must be made.
  for (auto [w, h] : {std::pair{360, 640}, std::pair{1920, 1080}, std::pair{1080, 1920}}) {
    auto p = SdlPainter::CreateHeadless(w, h);
    ASSERT_NE(p, nullptr);
    auto backdrop = TopBottom(512, 512, kRed, kBlue);
    // Not in the first frame, however often it is drawn there: a first frame pays no copy it cannot use again.
    for (int frame = 0; frame < 2; ++frame) {
      p->BeginFrame();
      for (int i = 0; i < 3; ++i)
        p->DrawPicture(*backdrop, {}, Box(0, 0, static_cast<float>(w), static_cast<float>(h)), Color::White());
      EXPECT_EQ(p->scaledCopyBytes(), frame == 0 ? 0 : static_cast<size_t>(w) * h * 4) << w << " x " << h;
    }
    auto f = p->ReadFrame();
    EXPECT_EQ(At(*f, w / 2, h / 4), kRed);
    EXPECT_EQ(At(*f, w / 2, 3 * h / 4), kBlue);
  }
}

TEST_F(SdlPainterDrawing, SourceRectPicksPartOfThePicture) {
  auto pic = TopBottom(4, 4, kBlue, kRed);
  p->DrawPicture(*pic, {0, 2, 4, 2}, Box(0, 0, 20, 20), Color::White());  // top-left origin: the red half
  EXPECT_EQ(Px(10, 2), kRed);
  EXPECT_EQ(Px(10, 18), kRed);
}

TEST_F(SdlPainterDrawing, RotatedFillAndPictureCoverTheirDiamond) {
  ScreenQuad diamond{{{50, 10}, {80, 40}, {50, 70}, {20, 40}}};
  p->FillQuad(diamond, {0, 1, 0, 1});
  EXPECT_EQ(Px(50, 40), kGreen);
  EXPECT_EQ(Px(25, 15), kBlack);
  p->DrawPicture(*Solid(2, 2, kWhite), {}, diamond, {1, 0, 0, 1});
  EXPECT_EQ(Px(50, 40), kRed);
  EXPECT_EQ(Px(75, 15), kBlack);
}

TEST_F(SdlPainterDrawing, BrokenPicturesAreSkipped) {
  Picture empty;
  p->DrawPicture(empty, {}, Box(0, 0, 20, 20), Color::White());
  auto bad = Solid(4, 4, kRed);
  bad->rgba.resize(7);
  p->DrawPicture(*bad, {}, Box(0, 0, 20, 20), Color::White());
  p->DrawSharedPicture(nullptr, {}, Box(0, 0, 20, 20), Color::White());
  EXPECT_EQ(Px(10, 10), kBlack);
}

TEST_F(SdlPainterDrawing, HeadlessResizeMakesANewSurface) {
  ASSERT_TRUE(p->Resize(30, 20));
  EXPECT_EQ(p->width(), 30);
  EXPECT_EQ(p->height(), 20);
  p->DrawPicture(*Solid(2, 2, kRed), {}, Box(0, 0, 30, 20), Color::White());
  EXPECT_EQ(Px(29, 19), kRed);
  EXPECT_EQ(SdlPainter::CreateHeadless(0, 10), nullptr);
}

}  // namespace
}  // namespace eng::testing
